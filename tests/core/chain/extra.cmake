# Chain tests: the synchronisation cases run nodes of their own as processes.
target_compile_definitions(${TEST_TARGET} PRIVATE MIRELK_DAG_SYNC_NODE="$<TARGET_FILE:mirelk_dag_sync_node>")
add_dependencies(${TEST_TARGET} mirelk_dag_sync_node)
