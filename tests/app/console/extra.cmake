# The tests run the real program.
add_dependencies(${TEST_TARGET} mirelk)
mirelk_build_paths(${TEST_TARGET} MIRELK_PROGRAM "$<TARGET_FILE:mirelk>")
