# The server runs in process against a recording backend and, for the owner
# watch's real stops, the stand-in core.
add_dependencies(${TEST_TARGET} tarvel-vpn-core)
mirelk_build_paths(${TEST_TARGET} MIRELK_VPN_CORE "$<TARGET_FILE:tarvel-vpn-core>")
