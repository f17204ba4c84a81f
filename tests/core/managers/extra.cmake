# Node tests: Qt's event loop and threads, and libsodium for sealed test data.
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Core PkgConfig::SODIUM SQLite::SQLite3)
