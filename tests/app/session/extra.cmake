# The client controller with a real node, offscreen; one small translation
# compiled here into ":/translations/" for the language cases.
target_link_libraries(${TEST_TARGET} PRIVATE mirelk_client Qt6::Test Qt6::Qml)
set(_session_qm_dir "${CMAKE_CURRENT_BINARY_DIR}/session_translations")
set(_session_qm "${_session_qm_dir}/Mirelk_de.qm")
add_custom_command(OUTPUT "${_session_qm}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${_session_qm_dir}"
  COMMAND "${MIRELK_LRELEASE}" -silent "${CMAKE_CURRENT_SOURCE_DIR}/app/session/data/Mirelk_de.ts" -qm "${_session_qm}"
  DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/app/session/data/Mirelk_de.ts" VERBATIM)
qt_add_resources(${TEST_TARGET} "session_translations" PREFIX "/translations" BASE "${_session_qm_dir}"
  FILES "${_session_qm}")
