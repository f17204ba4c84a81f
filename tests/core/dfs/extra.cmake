# File-store tests: a node with Qt's event loop, libsodium keys, SQLite files.
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Core Qt6::Network Qt6::WebSockets PkgConfig::SODIUM SQLite::SQLite3)
