# The root controller with a real node, its QML engine offscreen.
target_link_libraries(${TEST_TARGET} PRIVATE mirelk_client Qt6::Test Qt6::Qml)
