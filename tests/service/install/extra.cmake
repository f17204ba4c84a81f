# The installer runs against a unit folder of the test's and a recording
# systemctl; systemd-analyze, when present, checks the units it writes.
find_program(MIRELK_SYSTEMD_ANALYZE systemd-analyze)
if(MIRELK_SYSTEMD_ANALYZE)
  target_compile_definitions(${TEST_TARGET} PRIVATE MIRELK_SYSTEMD_ANALYZE="${MIRELK_SYSTEMD_ANALYZE}")
endif()
