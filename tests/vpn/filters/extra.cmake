# The filter state and rules, the local filter tunnel and traffic totals on
# the VPN manager (a Qt library), and a chain through the VPN service: one
# service and one manager driver per network namespace, on the stand-in core.
target_link_libraries(${TEST_TARGET} PRIVATE mirelk_vpn Qt6::Core Qt6::Network)
add_dependencies(${TEST_TARGET} mirelk_vpn_manager_driver mirelk_vpn_core_driver tarvel-vpn-core TarvelVpnService)
mirelk_build_paths(${TEST_TARGET}
  MIRELK_VPN_CORE "$<TARGET_FILE:tarvel-vpn-core>"
  MIRELK_VPN_CORE_DRIVER "$<TARGET_FILE:mirelk_vpn_core_driver>"
  MIRELK_VPN_MANAGER_DRIVER "$<TARGET_FILE:mirelk_vpn_manager_driver>"
  MIRELK_SERVICE_PROGRAM "$<TARGET_FILE:TarvelVpnService>")
