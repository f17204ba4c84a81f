import QtQuick

// Every third-party part the program ships, with its licence and the
// project's public page: the licence page lists these rows as they stand.
// Names and licences are not translated. The IP-to-country row is shown
// only while the program carries that database.
ListModel {
    ListElement { name: "Qt"; license: "LGPL-3.0"; url: "https://www.qt.io/" }
    ListElement { name: "ip-location-db geo-whois-asn-country"; license: "CC0 1.0; registry data CC BY 4.0 (NRO)"; url: "https://github.com/sapics/ip-location-db" }
    ListElement { name: "Boost"; license: "Boost Software License 1.0"; url: "https://www.boost.org/" }
    ListElement { name: "msgpack-c"; license: "Boost Software License 1.0"; url: "https://msgpack.org/" }
    ListElement { name: "SQLite"; license: "Public Domain"; url: "https://www.sqlite.org/" }
    ListElement { name: "BLAKE3"; license: "CC0 1.0 / Apache-2.0"; url: "https://github.com/BLAKE3-team/BLAKE3" }
    ListElement { name: "libsodium"; license: "ISC"; url: "https://libsodium.org/" }
    ListElement { name: "fmt"; license: "MIT"; url: "https://fmt.dev/" }
    ListElement { name: "QtKeychain"; license: "BSD-2-Clause"; url: "https://github.com/frankosterfeld/qtkeychain" }
    ListElement { name: "zxing-cpp"; license: "Apache-2.0"; url: "https://github.com/zxing-cpp/zxing-cpp" }
    ListElement { name: "libqrencode"; license: "LGPL-2.1"; url: "https://fukuchi.org/works/qrencode/" }
    ListElement { name: "BIP39 English word list (python-mnemonic)"; license: "MIT"; url: "https://github.com/trezor/python-mnemonic" }
    ListElement { name: "Manrope"; license: "SIL Open Font License 1.1"; url: "https://github.com/sharanda/manrope" }
    ListElement { name: "Montserrat"; license: "SIL Open Font License 1.1"; url: "https://github.com/JulietaUla/Montserrat" }
    ListElement { name: "DM Sans"; license: "SIL Open Font License 1.1"; url: "https://github.com/googlefonts/dm-fonts" }
    ListElement { name: "iso-flags-svg"; license: "Public Domain"; url: "https://github.com/linuxmint/flags" }
}
