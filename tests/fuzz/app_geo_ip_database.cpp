// Fuzz target: the IP-to-country reader on whole database files. Each input
// is written to a file of its own and opened; lookups of a fixed set of
// addresses must stay inside the mapping.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QFile>

#include "SRC/connector/geo_ip_database.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = [] {
        std::string pattern = "/tmp/mirelk-fuzz-geoip-XXXXXX";
        const int fd = ::mkstemp(pattern.data());
        if (fd >= 0) ::close(fd);
        return pattern;
    }();
    {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    GeoIpDatabase database;
    database.open(QString::fromStdString(path));
    for (const char* address : {"0.0.0.0", "1.2.3.4", "128.0.0.1", "255.255.255.255", "::", "2001:db8::1",
                                "::ffff:1.2.3.4", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"})
        (void)database.lookup(address);
    return 0;
}
