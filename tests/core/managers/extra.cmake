# Node tests: Qt's event loop and threads, and libsodium for sealed test data.
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Core PkgConfig::SODIUM SQLite::SQLite3)
# The token and reward tests take peers of the network tests' harness.
set_target_properties(${TEST_TARGET} PROPERTIES AUTOMOC ON)
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Network Qt6::WebSockets Qt6::Test)
