# The client layer's QML objects; payment links are read back with zxing-cpp.
# The media players' bus watches are sources of GLib's main loop.
target_link_libraries(${TEST_TARGET} PRIVATE mirelk_client Qt6::Test PkgConfig::ZXING PkgConfig::GLIB)
# A media player case loads Qt Multimedia, whose platform layer keeps its
# PulseAudio context to the end: the QR scanner's suppressions name it.
set(TEST_EXTRA_PROPERTIES
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/../qr/multimedia_teardown.supp")
