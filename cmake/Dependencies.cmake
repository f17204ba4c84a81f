# Third-party libraries, all from Debian's packages (scripts/install-deps.sh).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
find_package(SQLite3 REQUIRED)
find_package(fmt REQUIRED)
find_package(Boost 1.81 REQUIRED CONFIG COMPONENTS json system)
find_package(Threads REQUIRED)
# The build reads the IP-to-country data set with libmaxminddb, and the
# reader's tests and benchmark compare the program's own reader with it.
pkg_check_modules(MAXMINDDB REQUIRED IMPORTED_TARGET libmaxminddb)

# msgpack-cxx is header-only and unpacked from its Debian package into the
# build tree, since installing it would pull in a conflicting Boost.
set(MIRELK_THIRD_PARTY_DIR "${CMAKE_SOURCE_DIR}/build/third_party" CACHE PATH
    "Folder holding the unpacked header-only packages")
find_path(MSGPACK_INCLUDE_DIR msgpack.hpp
  PATHS "${MIRELK_THIRD_PARTY_DIR}/msgpack/usr/include" NO_DEFAULT_PATH REQUIRED)
add_library(msgpack_cxx INTERFACE)
target_include_directories(msgpack_cxx SYSTEM INTERFACE "${MSGPACK_INCLUDE_DIR}")
target_compile_definitions(msgpack_cxx INTERFACE MSGPACK_NO_BOOST)

include(Blake3)

set(CMAKE_AUTOMOC OFF)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Network WebSockets)
# The desktop's services on the session bus (the folder portal, the file manager).
find_package(Qt6 6.4 REQUIRED COMPONENTS DBus)
# The client layer and its tests: the QML-facing models, controllers and image providers.
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Qml Quick Svg Test)
# The QR scanner's camera frames and video sink.
find_package(Qt6 6.4 REQUIRED COMPONENTS Multimedia)
# GLib's main loop, on which Qt's GStreamer media backend watches its pipelines.
pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET glib-2.0)
# The credential store of the client layer (the Secret Service through libsecret).
find_package(Qt6Keychain REQUIRED)
# zxing-cpp decodes the QR scanner's frames and checks the program's codes
# in tests; libqrencode gives reference symbols.
pkg_check_modules(ZXING REQUIRED IMPORTED_TARGET zxing)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
