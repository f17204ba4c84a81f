/*
 * Finds the country of an IP address in a memory-mapped MaxMind DB file. Opening maps the file,
 * reads the tree's layout from the metadata near its end and checks that the tree fits; until that
 * succeeds, lookups return nothing. A lookup turns the address into bits, walks the binary tree
 * with them to a file offset and decodes the map stored there. Decoding goes through cursors that
 * carry the file's bounds, while the tree walk relies on the check made at opening. One shared
 * instance is unpacked and opened on first use.
 */
#include "SRC/connector/geo_ip_database.h"

#include "utils/logs_manager.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "SRC/data_path_config.h"

namespace {

std::string text(const QString& s) { return s.toStdString(); }

// The metadata marker is sought only this far from the end of the file.
constexpr std::int64_t kMetadataSearchBytes = 131072;
// Pointer chains followed, and containers nested when values are skipped.
constexpr int kMaxPointerDepth = 8;
constexpr int kMaxSkipDepth = 32;

// Type numbers of the MaxMind DB format. Those from 8 up do not fit the control byte's three type
// bits and are stored in a second byte, less 7: an array (11) is stored as 4.
constexpr std::uint32_t kPointer = 1;
constexpr std::uint32_t kString = 2;
constexpr std::uint32_t kUint16 = 5;
constexpr std::uint32_t kUint32 = 6;
constexpr std::uint32_t kMap = 7;
constexpr std::uint32_t kUint64 = 9;
constexpr std::uint32_t kArray = 11;

const char* const kDatabaseFileName = "/ip-to-country.mmdb";
const char* const kDatabaseResource = ":/geo/ip-to-country.mmdb";

// Copies the build's database into the data directory when none is there.
// The copy is written whole or not at all, since an existing file is never
// replaced.
void placeDatabaseFile(const QString& path) {
    if (QFileInfo::exists(path)) return;
    QFile resource(kDatabaseResource);
    if (!resource.exists()) {
        LOG_MESSAGE(LogLevel::Critical, "[GeoIP] The database is missing from the resources of this build");
        return;
    }
    if (!resource.open(QIODevice::ReadOnly)) return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly)) {
        LOG_MESSAGE(LogLevel::Critical, "[GeoIP] Cannot write {}: {}", text(path), text(target.errorString()));
        return;
    }
    // The result needs no check here: QSaveFile remembers a failed write, and commit() then
    // returns false.
    target.write(resource.readAll());
    if (!target.commit()) {
        LOG_MESSAGE(LogLevel::Critical, "[GeoIP] Cannot write {}: {}", text(path), text(target.errorString()));
        return;
    }
    LOG_MESSAGE(LogLevel::None, "[GeoIP] Unpacked the database to {}", text(path));
}

} // namespace

const QByteArray& GeoIpDatabase::metadataMarker() {
    // The length is 3 bytes plus the 11 characters of the name. The last hex escape ends at "M",
    // which is no hex digit.
    static const QByteArray marker("\xAB\xCD\xEFMaxMind.com", 14);
    return marker;
}

bool GeoIpDatabase::shipped() { return QFile::exists(QLatin1String(kDatabaseResource)); }

GeoIpDatabase::~GeoIpDatabase() { unmap(); }

void GeoIpDatabase::unmap() {
    // A null m_data means nothing is mapped, so this may be called repeatedly. The mapping must be
    // released through the same QFile that made it.
    if (m_data) m_file.unmap(const_cast<uchar*>(m_data));
    m_data = nullptr;
    m_size = 0;
}

// Reads the header before each value: the top three bits give the type, the low five the size. The
// byte 0x42 is type 2, size 2, a string of two bytes. Returns false when the data ends inside the
// header.
bool GeoIpDatabase::readControl(Cursor& cursor, Control& control) {
    const auto take = [&cursor](std::uint32_t& out) {
        if (cursor.position >= cursor.size) return false;
        out = cursor.data[cursor.position++];
        return true;
    };
    std::uint32_t first = 0;
    if (!take(first)) return false;
    control.type = first >> 5;
    if (control.type == 0) {
        std::uint32_t extended = 0;
        if (!take(extended)) return false;
        control.type = extended + 7;
    }
    control.size = first & 31;
    // A pointer's size bits are its own encoding, never a size extension.
    if (control.type == kPointer || control.size < 29) return true;
    // Sizes 29, 30 and 31 mean that one, two or three more bytes hold the size.
    const int extra = static_cast<int>(control.size) - 28;
    std::uint32_t value = 0;
    for (int i = 0; i < extra; ++i) {
        std::uint32_t byte = 0;
        if (!take(byte)) return false;
        value = (value << 8) | byte;
    }
    // Each base continues where the shorter form ends: one byte reaches 29 + 255 = 284, so two
    // bytes start at 285. Size 30 followed by 0x01 0x00 gives 285 + 256 = 541.
    static constexpr std::array<std::uint32_t, 3> kBase{29, 285, 65821};
    control.size = kBase[static_cast<std::size_t>(extra - 1)] + value;
    return true;
}

// The upper two bits of the size field give the pointer's length, 1 to 4 bytes, and the lower
// three are the value's top bits in the forms up to three bytes. Field 9 with bytes 0x00 0x10 has
// length 2 and top bits 1, so the value is 65536 + 16 + 2048 = 67600.
std::optional<std::int64_t> GeoIpDatabase::decodePointer(Cursor& cursor, std::uint32_t sizeField) const {
    const std::uint32_t length = (sizeField >> 3) + 1;
    if (cursor.size - cursor.position < length) {
        // Parking the cursor at the end makes later reads through it fail too.
        cursor.position = cursor.size;
        return std::nullopt;
    }
    std::uint64_t v = 0;
    for (std::uint32_t i = 0; i < length; ++i) v = (v << 8) | cursor.data[cursor.position++];
    const std::uint64_t high = sizeField & 7;
    std::uint64_t value = 0;
    switch (length) {
    case 1: value = (high << 8) | v; break;
    // The one-byte form has 11 bits and covers 0 to 2047, so this one starts at 2048. The next
    // starts at 2048 + 2^19 = 526336.
    case 2: value = ((high << 16) | v) + 2048; break;
    case 3: value = ((high << 24) | v) + 526336; break;
    default: value = v; break;
    }
    if (value == 0) return std::nullopt;
    // Pointers count from the start of the data section, which follows the tree and its 16 closing
    // bytes.
    return static_cast<std::int64_t>(m_searchTreeSize + 16 + value);
}

// Moves the cursor past a value whose header has already been read. The depth limit bounds the
// recursion that nested containers in a damaged file could cause.
bool GeoIpDatabase::skipValue(Cursor& cursor, const Control& control, int depth) {
    if (depth > kMaxSkipDepth) return false;
    const auto advance = [&cursor](std::int64_t bytes) {
        if (cursor.size - cursor.position < bytes) return false;
        cursor.position += bytes;
        return true;
    };
    switch (control.type) {
    // Only the pointer's own bytes are stepped over; its target lies elsewhere.
    case kPointer: return advance((control.size >> 3) + 1);
    case kMap:
    case kArray: {
        // A map of n entries holds 2n values, since keys and values alternate.
        const std::uint64_t items = control.type == kMap ? 2ull * control.size : control.size;
        for (std::uint64_t i = 0; i < items; ++i) {
            Control inner;
            if (!readControl(cursor, inner) || !skipValue(cursor, inner, depth + 1)) return false;
        }
        return true;
    }
    case 12: // data cache container
    case 13: // end marker
    case 14: // boolean: the size bits are the value
        return true;
    // For strings, bytes and numbers the size is the length in bytes.
    case 2: case 3: case 4: case 5: case 6: case 8: case 9: case 10: case 15:
        return advance(control.size);
    default: return false;
    }
}

// May be called again to change files. m_loaded is cleared first and set last, and each failure
// leaves nothing mapped, so lookups never see a half-opened database.
bool GeoIpDatabase::open(const QString& path) {
    m_loaded = false;
    unmap();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        LOG_MESSAGE(LogLevel::None, "[GeoIP] Cannot open {}", text(path));
        return false;
    }
    const qint64 size = m_file.size();
    uchar* mapped = size > 0 ? m_file.map(0, size) : nullptr;
    m_file.close(); // the mapping stays valid
    if (!mapped) {
        LOG_MESSAGE(LogLevel::None, "[GeoIP] Cannot map {}", text(path));
        return false;
    }
    m_data = mapped;
    m_size = size;

    const QByteArray& marker = metadataMarker();
    const unsigned char* tail = m_data + (m_size - std::min(m_size, kMetadataSearchBytes));
    const unsigned char* end = m_data + m_size;
    // The last occurrence counts, because the same bytes could also turn up in the data before it.
    // Both sides are compared as unsigned, since the marker has bytes above 127 and char may be
    // signed.
    const unsigned char* found = std::find_end(tail, end, marker.cbegin(), marker.cend(),
                                               [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); });
    if (found == end) {
        LOG_MESSAGE(LogLevel::None, "[GeoIP] {} is not a MaxMind database: metadata marker missing", text(path));
        unmap();
        return false;
    }
    const std::int64_t markerAt = found - m_data;

    // Clears the values of an earlier file, so a key missing from this one cannot keep its old
    // number. A missing node count or record size stays 0 and fails the layout check.
    m_nodeCount = 0;
    m_recordSize = 0;
    m_ipVersion = 0;
    m_databaseType.clear();
    Cursor cursor{m_data, m_size, markerAt + marker.size()};
    Control metadata;
    if (!readControl(cursor, metadata) || metadata.type != kMap) {
        LOG_MESSAGE(LogLevel::None, "[GeoIP] Malformed metadata in {}", text(path));
        unmap();
        return false;
    }
    for (std::uint32_t i = 0; i < metadata.size; ++i) {
        if (!readMetadataPair(cursor)) {
            unmap();
            return false;
        }
    }

    const bool layout = m_nodeCount != 0 && (m_recordSize == 24 || m_recordSize == 28 || m_recordSize == 32);
    if (!layout) {
        LOG_MESSAGE(LogLevel::None, "[GeoIP] Unsupported database layout: nodes={}, record_size={}", m_nodeCount,
                    m_recordSize);
        unmap();
        return false;
    }
    // A node is two records, so its bytes are 2 * bits / 8: 6, 7 or 8 for records of 24, 28 or 32
    // bits.
    m_searchTreeSize = static_cast<std::uint64_t>(m_nodeCount) * (m_recordSize / 4);
    // The tree and the 16 bytes that end it must lie before the metadata, so
    // that walking the tree never reads past the file.
    if (m_searchTreeSize + 16 > static_cast<std::uint64_t>(markerAt)) {
        LOG_MESSAGE(LogLevel::None, "[GeoIP] Search tree of {} bytes does not fit in {}", m_searchTreeSize,
                    text(path));
        unmap();
        return false;
    }
    const std::array<unsigned char, 12> zeros{};
    // Remembers where 96 zero bits lead, the root of the IPv4 addresses in an IPv6 tree. If the
    // path ends earlier, the end value is kept and later walks return it unchanged. An IPv4 tree
    // does not use it.
    m_ipv4StartNode = walk(0, zeros.data(), 96);
    m_loaded = true;
    LOG_MESSAGE(LogLevel::None, "[GeoIP] Loaded {} ({}), nodes={}, record={} bits, ipv{}", text(path),
                text(m_databaseType), m_nodeCount, m_recordSize, m_ipVersion);
    return true;
}

// Takes one key and its value, keeps the few that opening needs and steps over the rest. False
// means damaged metadata and ends the opening.
bool GeoIpDatabase::readMetadataPair(Cursor& cursor) {
    Control key;
    if (!readControl(cursor, key) || key.type != kString || cursor.size - cursor.position < key.size) return false;
    const QByteArrayView name(reinterpret_cast<const char*>(cursor.data + cursor.position), key.size);
    cursor.position += key.size;

    Control value;
    if (!readControl(cursor, value)) return false;
    if (value.type == kString) {
        if (cursor.size - cursor.position < value.size) return false;
        if (name == "database_type")
            m_databaseType = QString::fromUtf8(reinterpret_cast<const char*>(cursor.data + cursor.position),
                                               static_cast<qsizetype>(value.size));
        cursor.position += value.size;
        return true;
    }
    if (value.type == kUint16 || value.type == kUint32 || value.type == kUint64) {
        if (cursor.size - cursor.position < value.size) return false;
        std::uint64_t number = 0;
        // Numbers are big-endian and may drop leading zero bytes, so a record size of 24 can be
        // the single byte 0x18.
        for (std::uint32_t i = 0; i < value.size; ++i) number = (number << 8) | cursor.data[cursor.position++];
        const auto low = static_cast<std::uint32_t>(number);
        if (name == "node_count") m_nodeCount = low;
        if (name == "record_size") m_recordSize = low;
        if (name == "ip_version") m_ipVersion = low;
        return true;
    }
    return skipValue(cursor, value, 0);
}

// Follows the key from the given node, one bit per level. A result below the node count is an
// inner node, one equal to it means no entry, and a larger one refers to data; the last two end
// the walk early.
std::uint64_t GeoIpDatabase::walk(std::uint64_t node, const unsigned char* key, int bitCount) const {
    const std::uint64_t bytesPerNode = m_recordSize / 4;
    for (int i = 0; i < bitCount && node < m_nodeCount; ++i) {
        // Bits go from the highest of each byte down: bit 10 is in key[1], shifted right by 5.
        const int bit = (key[i >> 3] >> (7 - (i & 7))) & 1;
        const unsigned char* p = m_data + node * bytesPerNode;
        const auto be24 = [](const unsigned char* b) {
            return (std::uint64_t{b[0]} << 16) | (std::uint64_t{b[1]} << 8) | b[2];
        };
        if (m_recordSize == 24) {
            node = bit ? be24(p + 3) : be24(p);
        } else if (m_recordSize == 28) {
            // The two 28-bit records share the middle byte: its high half tops the left record,
            // its low half the right. With 0x12 there, the left gets 0x1000000 and the right
            // 0x2000000.
            node = bit ? ((std::uint64_t{p[3]} & 0x0F) << 24) | be24(p + 4)
                       : ((std::uint64_t{p[3]} & 0xF0) << 20) | be24(p);
        } else {
            node = bit ? (be24(p + 4) << 8) | p[7] : (be24(p) << 8) | p[3];
        }
    }
    return node;
}

std::int64_t GeoIpDatabase::findDataOffset(const unsigned char* key, int bitCount) const {
    // An IPv4 key of an IPv6 tree starts with 96 zero bits, walked once at
    // opening.
    const bool ipv4InIpv6 = m_ipVersion == 6 && bitCount == 128 &&
                            std::all_of(key, key + 12, [](unsigned char b) { return b == 0; });
    const std::uint64_t node = ipv4InIpv6 ? walk(m_ipv4StartNode, key + 12, 32) : walk(0, key, bitCount);
    // Record values count from the node count, with the 16 closing bytes included. With 100 nodes
    // of 6 bytes, value 120 gives 20 + 600 = 620, four bytes into the data section at 616. Zero
    // can stand for no entry, since the tree occupies the start of the file.
    if (node > m_nodeCount) return static_cast<std::int64_t>(node - m_nodeCount + m_searchTreeSize);
    return 0;
}

std::optional<GeoIpCountry> GeoIpDatabase::lookup(const QString& address) const {
    if (!m_loaded) return std::nullopt;
    // Numeric text only, in its standard forms (inet_pton); names and
    // shortened IPv4 forms such as "1.2.3" are no address.
    // Longest text form: an IPv6 address with an embedded IPv4 part.
    char text[INET6_ADDRSTRLEN] = {};
    // Leaves room for the terminating zero that inet_pton needs.
    if (address.size() >= static_cast<qsizetype>(sizeof text)) return std::nullopt;
    for (qsizetype i = 0; i < address.size(); ++i) {
        const char16_t c = address[i].unicode();
        if (c == 0 || c > 127) return std::nullopt;
        text[i] = static_cast<char>(c);
    }
    std::array<unsigned char, 16> key{};
    int bits = 0;
    if (unsigned char v4[4]; ::inet_pton(AF_INET, text, v4) == 1) {
        // In an IPv6 tree an IPv4 address lies under ::a.b.c.d.
        const std::size_t at = m_ipVersion == 6 ? 12 : 0;
        std::copy(std::begin(v4), std::end(v4), key.begin() + static_cast<std::ptrdiff_t>(at));
        bits = m_ipVersion == 6 ? 128 : 32;
    } else if (::inet_pton(AF_INET6, text, key.data()) == 1) {
        // A tree of 32-bit keys has no answer for an IPv6 address.
        if (m_ipVersion == 4) return std::nullopt;
        bits = 128;
    } else {
        return std::nullopt;
    }
    const std::int64_t offset = findDataOffset(key.data(), bits);
    // A damaged record can lead past the end of the file.
    if (offset == 0 || offset >= m_size) return std::nullopt;
    return readCountryRecord(offset, 0);
}

// Reads the country map at a file offset, which may be reached through pointers. Damage inside the
// map ends the loop, and the fields read until then are still returned.
std::optional<GeoIpCountry> GeoIpDatabase::readCountryRecord(std::int64_t offset, int depth) const {
    Cursor cursor{m_data, m_size, offset};
    Control control;
    if (!readControl(cursor, control)) return std::nullopt;
    if (control.type == kPointer) {
        // Stops pointers that lead back to one another.
        if (depth >= kMaxPointerDepth) return std::nullopt;
        const auto target = decodePointer(cursor, control.size);
        if (!target || *target >= m_size) return std::nullopt;
        return readCountryRecord(*target, depth + 1);
    }
    if (control.type != kMap) return std::nullopt;

    GeoIpCountry country;
    for (std::uint32_t i = 0; i < control.size; ++i) {
        const std::string_view key = readString(cursor, 1);
        if (key.empty()) break;
        // The type decides how to go on, but readString reads the header itself, so the look ahead
        // uses a copy.
        Cursor peek = cursor;
        Control value;
        if (!readControl(peek, value)) break;
        if (value.type == kString || value.type == kPointer) {
            const std::string_view read = readString(cursor, 1);
            // Copies the text out of the mapping, so the result stays valid after the file is
            // unmapped.
            const auto text = [read] { return QString::fromUtf8(read.data(), static_cast<qsizetype>(read.size())); };
            if (key == "country_code") country.country_code = text();
            else if (key == "country_name") country.country_name = text();
        } else {
            // skipValue expects the cursor behind the header.
            cursor = peek;
            if (!skipValue(cursor, value, 0)) break;
        }
    }
    if (country.country_code.isEmpty() && country.country_name.isEmpty()) return std::nullopt;
    return country;
}

// Returns a view into the mapping, valid only until unmap(). Empty stands for a failure as well as
// for an empty string.
std::string_view GeoIpDatabase::readString(Cursor& cursor, int depth) const {
    if (depth > kMaxPointerDepth) return {};
    Control control;
    if (!readControl(cursor, control)) {
        cursor.position = cursor.size;
        return {};
    }
    if (control.type == kPointer) {
        const auto target = decodePointer(cursor, control.size);
        if (!target || *target >= m_size) return {};
        // The target gets its own cursor, so the caller's stays just behind the pointer, ready for
        // the next value.
        Cursor next{m_data, m_size, *target};
        return readString(next, depth + 1);
    }
    if (control.type != kString) return {};
    if (cursor.size - cursor.position < control.size) {
        cursor.position = cursor.size;
        return {};
    }
    const std::string_view value(reinterpret_cast<const char*>(cursor.data + cursor.position), control.size);
    cursor.position += control.size;
    return value;
}

GeoIpDatabase& geoIpDatabase() {
    static GeoIpDatabase database;
    // Magic statics: the first caller opens, concurrent first callers wait.
    [[maybe_unused]] static const bool opened = [] {
        // The path is settled on the first call; a data directory changed later has no effect
        // here.
        const QString path = DataPathConfig::dataDir() + kDatabaseFileName;
        placeDatabaseFile(path);
        // A failed opening is remembered as well: later calls do not retry, and lookups find
        // nothing.
        return database.open(path);
    }();
    return database;
}
