# End to end: a founding console node pays the client test node, each in a
# network namespace of its own.
add_dependencies(${TEST_TARGET} mirelk mirelk_found_network mirelk_test_client_node)
mirelk_build_paths(${TEST_TARGET}
  MIRELK_PROGRAM "$<TARGET_FILE:mirelk>"
  MIRELK_FOUND_NETWORK "$<TARGET_FILE:mirelk_found_network>"
  MIRELK_TEST_CLIENT_NODE "$<TARGET_FILE:mirelk_test_client_node>")
