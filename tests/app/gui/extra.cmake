# The windows under an Xvfb of each case's own (main.cpp), rendered by Mesa;
# grabbed images are kept in gui_output below the build tree. Leak checks are
# off here: Mesa unloads its driver at exit and its allocations can no longer
# be attributed (the root controller's own tests check leaks offscreen).
target_link_libraries(${TEST_TARGET} PRIVATE mirelk_client Qt6::Test Qt6::Qml Qt6::Quick PkgConfig::ZXING)
set(_gui_output "${CMAKE_CURRENT_BINARY_DIR}/gui_output")
mirelk_build_paths(${TEST_TARGET}
  MIRELK_PROGRAM "$<TARGET_FILE:mirelk>"
  MIRELK_FOUND_NETWORK "$<TARGET_FILE:mirelk_found_network>"
  MIRELK_TEST_CLIENT_NODE "$<TARGET_FILE:mirelk_test_client_node>"
  MIRELK_GUI_OUTPUT "${_gui_output}")
add_dependencies(${TEST_TARGET} mirelk)
# A case still running shortly before ctest's limit writes its stacks (main.cpp).
target_compile_definitions(${TEST_TARGET} PRIVATE MIRELK_CASE_TIMEOUT_S=${MIRELK_CASE_TIMEOUT})
# The storage page's and the send flow's cases run beside a founded console node.
add_dependencies(${TEST_TARGET} mirelk_found_network mirelk_test_client_node)
# Each case is a process with an X server (and a window manager where it
# needs one) and, as root, a network namespace of its own, so the cases run
# side by side. Each counts as two of ctest's jobs: its window is rendered in
# software, so it keeps a core busy where most other cases wait.
set(TEST_EXTRA_PROPERTIES LABELS window PROCESSORS 2 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
