# The tests run the real program.
add_dependencies(${TEST_TARGET} mirelk)
target_compile_definitions(${TEST_TARGET} PRIVATE MIRELK_PROGRAM="$<TARGET_FILE:mirelk>")
