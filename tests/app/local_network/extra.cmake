# The tests run the real console program and found their network with the
# founding program.
add_dependencies(${TEST_TARGET} mirelk mirelk_found_network)
mirelk_build_paths(${TEST_TARGET}
  MIRELK_PROGRAM "$<TARGET_FILE:mirelk>"
  MIRELK_FOUND_NETWORK "$<TARGET_FILE:mirelk_found_network>")
# Founding thousands of sections and syncing them takes minutes on a loaded
# sanitizer run.
set(TEST_EXTRA_PROPERTIES TIMEOUT 900)
