# The REST channel's tests speak HTTP over Qt's sockets; the IP-to-country
# reader is checked against libmaxminddb on the same files.
set_target_properties(${TEST_TARGET} PROPERTIES AUTOMOC ON)
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Core Qt6::Network PkgConfig::MAXMINDDB)
add_dependencies(${TEST_TARGET} mirelk_test_rest)
target_compile_definitions(${TEST_TARGET} PRIVATE MIRELK_MMDBLOOKUP="/usr/bin/mmdblookup")
mirelk_build_paths(${TEST_TARGET} MIRELK_TEST_REST "$<TARGET_FILE:mirelk_test_rest>")
# The seed test shares the fuzz targets' table of VPN record decoders.
target_include_directories(${TEST_TARGET} PRIVATE "${PROJECT_SOURCE_DIR}/tests/fuzz")
# The resource of the IP-to-country database is made at run time with Qt's
# resource compiler.
mirelk_build_paths(${TEST_TARGET} MIRELK_RCC "$<TARGET_FILE:Qt6::rcc>")
# The IP-to-country file the program ships, and the data set it is made from.
add_dependencies(${TEST_TARGET} mirelk_geoip_file)
mirelk_build_paths(${TEST_TARGET} MIRELK_GEOIP_SHIPPED "${MIRELK_GEOIP_FILE}" MIRELK_GEOIP_SOURCE "${MIRELK_GEOIP_SOURCE}")
