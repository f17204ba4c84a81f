# The client layer's QML objects; payment links are read back with zxing-cpp.
target_link_libraries(${TEST_TARGET} PRIVATE mirelk_client Qt6::Test PkgConfig::ZXING)
