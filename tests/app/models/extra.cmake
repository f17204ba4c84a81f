# The QML-facing models under an offscreen QGuiApplication.
target_link_libraries(${TEST_TARGET} PRIVATE mirelk_client Qt6::Test Qt6::Gui Qt6::Qml)
