# The storage page's objects with a real node in a temporary data folder,
# offscreen.
target_link_libraries(${TEST_TARGET} PRIVATE mirelk_client Qt6::Test Qt6::Gui Qt6::Qml)
