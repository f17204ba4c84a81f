# The root controller's operations with a real node, offscreen; the test CA
# and the TLS server's certificate of tests/support/tls.
target_link_libraries(${TEST_TARGET} PRIVATE mirelk_client Qt6::Test Qt6::Qml)
target_compile_definitions(${TEST_TARGET} PRIVATE MIRELK_TEST_TLS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/support/tls")
