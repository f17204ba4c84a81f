# Network tests: Qt test helpers may declare QObjects of their own.
set_target_properties(${TEST_TARGET} PROPERTIES AUTOMOC ON)
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Core Qt6::Network Qt6::WebSockets)
# The seed test shares the fuzz targets' table of payload families.
target_include_directories(${TEST_TARGET} PRIVATE "${PROJECT_SOURCE_DIR}/tests/fuzz")
# The back-pressure case pushes 48 MiB through the sanitizer build.
set(TEST_EXTRA_PROPERTIES TIMEOUT 600)
# The stranger flood runs a founding node and a joiner of its own.
add_dependencies(${TEST_TARGET} mirelk_dag_sync_node)
mirelk_build_paths(${TEST_TARGET} MIRELK_DAG_SYNC_NODE "$<TARGET_FILE:mirelk_dag_sync_node>")
