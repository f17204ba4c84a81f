# The interface catalogues against the texts of the source tree: lupdate
# collects the texts afresh into a temporary catalogue for each run.
find_program(MIRELK_LUPDATE lupdate PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH)
find_program(MIRELK_LUPDATE lupdate REQUIRED)
mirelk_build_paths(${TEST_TARGET} MIRELK_LUPDATE "${MIRELK_LUPDATE}")
