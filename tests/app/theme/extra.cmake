# The theme's assets and fonts, offscreen. The build test runs the font
# scripts again with the same inputs as the build.
target_link_libraries(${TEST_TARGET} PRIVATE mirelk_client Qt6::Qml Qt6::Quick)
target_compile_definitions(${TEST_TARGET} PRIVATE
  MIRELK_FONT_PYTHON="${MIRELK_FONT_PYTHON}"
  MIRELK_MANROPE_DIR="${MIRELK_MANROPE_DIR}"
  MIRELK_MANROPE_LICENCE="${MIRELK_MANROPE_LICENCE}")
mirelk_build_paths(${TEST_TARGET} MIRELK_FONTSOURCE_DIR "${MIRELK_FONTSOURCE_DIR}")
