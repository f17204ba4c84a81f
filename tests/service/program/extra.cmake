# The service program itself, run as a process with the stand-in core beside it.
add_dependencies(${TEST_TARGET} TarvelVpnService tarvel-vpn-core)
mirelk_build_paths(${TEST_TARGET}
  MIRELK_SERVICE_PROGRAM "$<TARGET_FILE:TarvelVpnService>"
  MIRELK_VPN_CORE "$<TARGET_FILE:tarvel-vpn-core>")
