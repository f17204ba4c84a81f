# Chains of real processes, each node in a network namespace of its own with
# its VPN service and the stand-in core: the console program as proxy and
# exit, the VPN test node as client.
add_dependencies(${TEST_TARGET} mirelk mirelk_test_vpn_node mirelk_vpn_core_driver tarvel-vpn-core TarvelVpnService)
mirelk_build_paths(${TEST_TARGET}
  MIRELK_PROGRAM "$<TARGET_FILE:mirelk>"
  MIRELK_TEST_VPN_NODE "$<TARGET_FILE:mirelk_test_vpn_node>"
  MIRELK_VPN_CORE "$<TARGET_FILE:tarvel-vpn-core>"
  MIRELK_VPN_CORE_DRIVER "$<TARGET_FILE:mirelk_vpn_core_driver>"
  MIRELK_SERVICE_PROGRAM "$<TARGET_FILE:TarvelVpnService>")
# An exit left idle is watched for three idle limits (450 s). A high cost
# starts these cases first in a parallel run that has no times of its own yet,
# so that the longest of them does not end the run alone.
set(TEST_EXTRA_PROPERTIES TIMEOUT 900 COST 500)
# The VPN page's window case: the program window on an X server of the
# case's own, its pictures kept in gui_output below the build tree.
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Gui)
mirelk_build_paths(${TEST_TARGET} MIRELK_GUI_OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/gui_output")
file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/gui_output")
# Hellos of the stand-in's own protocol, sent by the test itself to a hop.
target_link_libraries(${TEST_TARGET} PRIVATE tarvel_vpn_standin)
# The IP-to-country file the program ships, compared with what an exit
# without a file of its own unpacked.
add_dependencies(${TEST_TARGET} mirelk_geoip_file)
mirelk_build_paths(${TEST_TARGET} MIRELK_GEOIP_SHIPPED "${MIRELK_GEOIP_FILE}")
