# The VPN page controller headless: a real node, the real connector over a
# recording VPN manager, a ping responder on a Unix socket, TCP and HTTP
# responders for the network check and the look-up.
set_target_properties(${TEST_TARGET} PROPERTIES AUTOMOC ON)
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Core Qt6::Network Qt6::Test PkgConfig::SODIUM mirelk_vpn)
# The country search's proxy matches translated names: the QML tests' small
# translation of the country names, compiled here too.
set(_vpnpage_qm_dir "${CMAKE_CURRENT_BINARY_DIR}/vpnpage_translations")
add_custom_command(OUTPUT "${_vpnpage_qm_dir}/utils_fr.qm"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${_vpnpage_qm_dir}"
  COMMAND "${MIRELK_LRELEASE}" -silent "${CMAKE_CURRENT_SOURCE_DIR}/app/qml/data/utils_fr.ts"
          -qm "${_vpnpage_qm_dir}/utils_fr.qm"
  DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/app/qml/data/utils_fr.ts" VERBATIM)
qt_add_resources(${TEST_TARGET} "vpnpage_translations" PREFIX "/test_translations" BASE "${_vpnpage_qm_dir}"
  FILES "${_vpnpage_qm_dir}/utils_fr.qm")
