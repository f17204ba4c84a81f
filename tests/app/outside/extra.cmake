# The outside-service clients against HTTP servers of the test on loopback;
# test artefacts are signed with libsodium.
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::SODIUM)
