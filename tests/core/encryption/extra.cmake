# The tests check results against libsodium called directly.
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::SODIUM)
