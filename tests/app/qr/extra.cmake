# QR symbols are checked against zxing-cpp (decoding) and libqrencode
# (reference codewords); the generator and provider need Qt Gui, Qml and Svg.
target_link_libraries(${TEST_TARGET} PRIVATE mirelk_client Qt6::Test PkgConfig::ZXING PkgConfig::QRENCODE)
# The scanner's frames need Qt Multimedia, whose platform layer keeps its
# PulseAudio context to the end: that teardown leak is suppressed by name.
set(TEST_EXTRA_PROPERTIES
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/multimedia_teardown.supp")
