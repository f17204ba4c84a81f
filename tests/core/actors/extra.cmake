# A node and a raw WebSocket peer in one test process.
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Core Qt6::Network Qt6::WebSockets PkgConfig::SODIUM)
