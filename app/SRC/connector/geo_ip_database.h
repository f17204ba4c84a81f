#pragma once

// The country of an IP address, from a local database file in the MaxMind
// DB format ("ip-to-country.mmdb" in the data directory), whose records are
// maps holding "country_code" and "country_name". The file is mapped once
// and read in place; every read is bounds-checked, so a truncated or
// corrupt file gives no results rather than a fault. After opening the
// object is only read, so lookups from several threads need no lock.

#include <cstdint>
#include <optional>
#include <string_view>

#include <QFile>
#include <QString>

struct GeoIpCountry {
    QString country_code;
    QString country_name;
};

class GeoIpDatabase {
public:
    // The start of the metadata section.
    static const QByteArray& metadataMarker();
    // Whether this program carries a database in its resources (the
    // program does; the tests' binaries do not).
    static bool shipped();

    GeoIpDatabase() = default;
    ~GeoIpDatabase();
    GeoIpDatabase(const GeoIpDatabase&) = delete;
    GeoIpDatabase& operator=(const GeoIpDatabase&) = delete;

    // Maps the file and reads its metadata (whatever was mapped before is
    // released first). True when the database is usable.
    bool open(const QString& path);
    bool loaded() const { return m_loaded; }
    // The record of an IPv4 or IPv6 address in text form.
    std::optional<GeoIpCountry> lookup(const QString& address) const;

    std::uint32_t nodeCount() const { return m_nodeCount; }
    std::uint32_t recordSize() const { return m_recordSize; }
    std::uint32_t ipVersion() const { return m_ipVersion; }

private:
    // A decoding position over the mapping; reads past size fail.
    struct Cursor {
        const unsigned char* data = nullptr;
        std::int64_t size = 0;
        std::int64_t position = 0;
    };
    struct Control {
        std::uint32_t type = 0;
        std::uint32_t size = 0;
    };

    static bool readControl(Cursor& cursor, Control& control);
    std::optional<std::int64_t> decodePointer(Cursor& cursor, std::uint32_t sizeField) const;
    static bool skipValue(Cursor& cursor, const Control& control, int depth);
    // The node (or record) reached from `node` by the key's first bits.
    std::uint64_t walk(std::uint64_t node, const unsigned char* key, int bitCount) const;
    std::int64_t findDataOffset(const unsigned char* key, int bitCount) const;
    std::optional<GeoIpCountry> readCountryRecord(std::int64_t offset, int depth) const;
    // A string's bytes in the mapping, following pointers; empty for any
    // other value.
    std::string_view readString(Cursor& cursor, int depth) const;
    bool readMetadataPair(Cursor& cursor);
    void unmap();

    QFile m_file;
    const unsigned char* m_data = nullptr;
    std::int64_t m_size = 0;
    bool m_loaded = false;
    std::uint32_t m_nodeCount = 0;
    std::uint32_t m_recordSize = 0;
    std::uint32_t m_ipVersion = 0;
    std::uint64_t m_searchTreeSize = 0;
    std::uint64_t m_ipv4StartNode = 0; // where ::a.b.c.d keys continue after their 96 zero bits
    QString m_databaseType;
};

// The process-wide database. The first call puts the file in place (from
// the program's resources when the data directory has none) and opens it,
// once for the life of the process; concurrent first callers wait for that.
GeoIpDatabase& geoIpDatabase();
