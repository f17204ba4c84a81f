# QR symbols are checked against zxing-cpp (decoding) and libqrencode
# (reference codewords); the generator and provider need Qt Gui, Qml and Svg.
target_link_libraries(${TEST_TARGET} PRIVATE mirelk_client Qt6::Test PkgConfig::ZXING PkgConfig::QRENCODE)
