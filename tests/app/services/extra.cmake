# The QML utility object, the platform services and the image provider under
# an offscreen QGuiApplication (with a QML engine where QML asks for them).
target_link_libraries(${TEST_TARGET} PRIVATE mirelk_client Qt6::Test Qt6::Gui Qt6::Qml Qt6::Quick)
