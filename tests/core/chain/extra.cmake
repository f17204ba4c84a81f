# Chain tests: the synchronisation cases run nodes of their own as processes.
mirelk_build_paths(${TEST_TARGET} MIRELK_DAG_SYNC_NODE "$<TARGET_FILE:mirelk_dag_sync_node>")
add_dependencies(${TEST_TARGET} mirelk_dag_sync_node)
# The ledger model test shares the fuzz target's model and generator.
target_include_directories(${TEST_TARGET} PRIVATE "${PROJECT_SOURCE_DIR}/tests/fuzz/support")
