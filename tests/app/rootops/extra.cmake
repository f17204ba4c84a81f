# The root controller's operations with a real node, offscreen; the test CA
# and the TLS server's certificate of tests/support/tls.
target_link_libraries(${TEST_TARGET} PRIVATE mirelk_client Qt6::Test Qt6::Qml)
mirelk_build_paths(${TEST_TARGET} MIRELK_TEST_TLS_DIR "${CMAKE_CURRENT_SOURCE_DIR}/support/tls")
