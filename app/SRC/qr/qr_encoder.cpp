#include "SRC/qr/qr_encoder.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr int kMinVersion = 1;
constexpr int kMaxVersion = 40;

// Error-correction codewords per block and number of blocks, by level (L, M,
// Q, H) and version (index 0 unused), as in ISO/IEC 18004.
constexpr std::array<std::array<std::int8_t, 41>, 4> kEccCodewordsPerBlock{{
    {-1, 7,  10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28,
     28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {-1, 10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
     26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {-1, 13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30,
     28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {-1, 17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28,
     30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
}};

constexpr std::array<std::array<std::int8_t, 41>, 4> kNumErrorCorrectionBlocks{{
    {-1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 4, 4, 4, 4, 4, 6, 6, 6, 6, 7, 8,
     8, 9, 9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25},
    {-1, 1, 1, 1, 2, 2, 4, 4, 4, 5, 5, 5, 8, 9, 9, 10, 10, 11, 13, 14, 16,
     17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49},
    {-1, 1, 1, 2, 2, 4, 4, 6, 6, 8, 8, 8, 10, 12, 16, 12, 17, 16, 18, 21, 20,
     23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68},
    {-1, 1, 1, 2, 4, 4, 4, 5, 6, 8, 8, 11, 11, 16, 16, 18, 16, 19, 21, 25, 25,
     25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81},
}};

// The 2-bit level field of the format information: L 01, M 00, Q 11, H 10.
constexpr std::array<int, 4> kFormatLevelBits{1, 0, 3, 2};

constexpr int kPenaltyRun = 3;
constexpr int kPenaltyBlock = 3;
constexpr int kPenaltyFinder = 40;
constexpr int kPenaltyBalance = 10;

int clampLevel(int level) { return std::clamp(level, 0, 3); }

int eccPerBlock(int version, int level) { return kEccCodewordsPerBlock[static_cast<std::size_t>(level)][static_cast<std::size_t>(version)]; }
int blockCount(int version, int level) { return kNumErrorCorrectionBlocks[static_cast<std::size_t>(level)][static_cast<std::size_t>(version)]; }

int rawDataModules(int version) {
    int result = (16 * version + 128) * version + 64;
    if (version >= 2) {
        const int align = version / 7 + 2;
        result -= (25 * align - 10) * align - 55;
        if (version >= 7) result -= 36;
    }
    return result;
}

int countBits(int version) { return version <= 9 ? 8 : 16; }

class BitBuffer {
public:
    void append(std::uint32_t value, int bits) {
        for (int i = bits - 1; i >= 0; --i) m_bits.push_back(static_cast<std::uint8_t>((value >> i) & 1U));
    }
    std::size_t size() const { return m_bits.size(); }
    std::vector<std::uint8_t> bytes() const {
        std::vector<std::uint8_t> out(m_bits.size() / 8, 0);
        for (std::size_t i = 0; i < m_bits.size(); ++i)
            out[i >> 3] = static_cast<std::uint8_t>(out[i >> 3] | (m_bits[i] << (7 - (i & 7))));
        return out;
    }

private:
    std::vector<std::uint8_t> m_bits;
};

std::uint8_t gfMultiply(std::uint8_t x, std::uint8_t y) {
    int z = 0;
    for (int i = 7; i >= 0; --i) {
        z = (z << 1) ^ ((z >> 7) * 0x11D);
        z ^= ((y >> i) & 1) * x;
    }
    return static_cast<std::uint8_t>(z);
}

// Generator polynomial with roots alpha^0 .. alpha^(degree-1), leading term
// dropped: `degree` coefficients, none for degree 0.
std::vector<std::uint8_t> rsDivisor(int degree) {
    if (degree <= 0) return {};
    std::vector<std::uint8_t> result(static_cast<std::size_t>(degree), 0);
    result.back() = 1;
    std::uint8_t root = 1;
    for (int i = 0; i < degree; ++i) {
        for (std::size_t j = 0; j < result.size(); ++j) {
            result[j] = gfMultiply(result[j], root);
            if (j + 1 < result.size()) result[j] ^= result[j + 1];
        }
        root = gfMultiply(root, 0x02);
    }
    return result;
}

std::vector<std::uint8_t> rsRemainder(const std::uint8_t* data, std::size_t length,
                                      const std::vector<std::uint8_t>& divisor) {
    // As many remainder bytes as the divisor has coefficients: none for none.
    std::vector<std::uint8_t> result(divisor.size(), 0);
    if (result.empty()) return result;
    for (std::size_t k = 0; k < length; ++k) {
        const std::uint8_t factor = data[k] ^ result.front();
        result.erase(result.begin());
        result.push_back(0);
        for (std::size_t i = 0; i < result.size(); ++i) result[i] ^= gfMultiply(divisor[i], factor);
    }
    return result;
}

std::vector<std::uint8_t> interleaveWithEcc(const std::vector<std::uint8_t>& data, int version, int level) {
    const int blocks = blockCount(version, level);
    const int ecc = eccPerBlock(version, level);
    const int raw = rawDataModules(version) / 8;
    const int shortBlocks = blocks - raw % blocks;
    const int shortLength = raw / blocks;
    const std::vector<std::uint8_t> divisor = rsDivisor(ecc);

    std::vector<std::vector<std::uint8_t>> dataBlocks;
    std::vector<std::vector<std::uint8_t>> eccBlocks;
    std::size_t offset = 0;
    for (int i = 0; i < blocks; ++i) {
        const std::size_t take = static_cast<std::size_t>(shortLength - ecc + (i < shortBlocks ? 0 : 1));
        dataBlocks.emplace_back(data.begin() + static_cast<std::ptrdiff_t>(offset),
                                data.begin() + static_cast<std::ptrdiff_t>(offset + take));
        eccBlocks.push_back(rsRemainder(data.data() + offset, take, divisor));
        offset += take;
    }

    std::vector<std::uint8_t> out;
    out.reserve(static_cast<std::size_t>(raw));
    for (int i = 0; i <= shortLength - ecc; ++i)
        for (const auto& block : dataBlocks)
            if (static_cast<std::size_t>(i) < block.size()) out.push_back(block[static_cast<std::size_t>(i)]);
    for (int i = 0; i < ecc; ++i)
        for (const auto& block : eccBlocks) out.push_back(block[static_cast<std::size_t>(i)]);
    return out;
}

std::vector<int> alignmentPositions(int version) {
    if (version == 1) return {};
    const int count = version / 7 + 2;
    const int size = version * 4 + 17;
    const int step = version == 32 ? 26 : (version * 4 + count * 2 + 1) / (count * 2 - 2) * 2;
    // 6, then count - 1 centres spaced by step, the last at size - 7.
    std::vector<int> result{6};
    for (int i = count - 2; i >= 0; --i) result.push_back(size - 7 - i * step);
    return result;
}

// Builds one symbol: function patterns, codewords, and the mask.
class SymbolBuilder {
public:
    SymbolBuilder(int version, int level) : m_version(version), m_level(level) {
        m_matrix.size = version * 4 + 17;
        const auto cells = static_cast<std::size_t>(m_matrix.size * m_matrix.size);
        m_matrix.modules.assign(cells, 0);
        m_matrix.functionModules.assign(cells, 0);
    }

    void drawFunctionPatterns() {
        const int size = m_matrix.size;
        for (int i = 0; i < size; ++i) {
            setFunction(6, i, i % 2 == 0);
            setFunction(i, 6, i % 2 == 0);
        }
        drawFinder(3, 3);
        drawFinder(3, size - 4);
        drawFinder(size - 4, 3);
        const std::vector<int> positions = alignmentPositions(m_version);
        const std::size_t n = positions.size();
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j) {
                if ((i == 0 && j == 0) || (i == 0 && j == n - 1) || (i == n - 1 && j == 0)) continue;
                drawAlignment(positions[i], positions[j]);
            }
        drawFormatBits(0);
        drawVersion();
    }

    void drawCodewords(const std::vector<std::uint8_t>& codewords) {
        const int size = m_matrix.size;
        const std::size_t totalBits = codewords.size() * 8;
        std::size_t bit = 0;
        for (int right = size - 1; right >= 1; right -= 2) {
            if (right == 6) right = 5;
            const bool upward = ((right + 1) & 2) == 0;
            for (int vert = 0; vert < size; ++vert) {
                const int row = upward ? size - 1 - vert : vert;
                for (int j = 0; j < 2; ++j) {
                    const int column = right - j;
                    if (m_matrix.isFunction(row, column) || bit >= totalBits) continue;
                    set(row, column, ((codewords[bit >> 3] >> (7 - (bit & 7))) & 1) != 0);
                    ++bit;
                }
            }
        }
    }

    void applyMask(int mask) {
        const int size = m_matrix.size;
        for (int row = 0; row < size; ++row)
            for (int column = 0; column < size; ++column)
                if (!m_matrix.isFunction(row, column) && qr_detail::maskCondition(mask, row, column))
                    index(row, column) ^= 1;
    }

    void drawFormatBits(int mask) {
        const int data = (kFormatLevelBits[static_cast<std::size_t>(m_level)] << 3) | mask;
        int rem = data;
        for (int i = 0; i < 10; ++i) rem = (rem << 1) ^ ((rem >> 9) * 0x537);
        const int bits = ((data << 10) | rem) ^ 0x5412;
        const auto bitAt = [bits](int i) { return ((bits >> i) & 1) != 0; };
        const int size = m_matrix.size;
        for (int i = 0; i <= 5; ++i) setFunction(i, 8, bitAt(i));
        setFunction(7, 8, bitAt(6));
        setFunction(8, 8, bitAt(7));
        setFunction(8, 7, bitAt(8));
        for (int i = 9; i < 15; ++i) setFunction(8, 14 - i, bitAt(i));
        for (int i = 0; i < 8; ++i) setFunction(8, size - 1 - i, bitAt(i));
        for (int i = 8; i < 15; ++i) setFunction(size - 15 + i, 8, bitAt(i));
        setFunction(size - 8, 8, true);
    }

    QrMatrix take() { return std::move(m_matrix); }
    const QrMatrix& matrix() const { return m_matrix; }

private:
    std::uint8_t& index(int row, int column) {
        return m_matrix.modules[static_cast<std::size_t>(row * m_matrix.size + column)];
    }
    void set(int row, int column, bool dark) { index(row, column) = dark ? 1 : 0; }
    void setFunction(int row, int column, bool dark) {
        set(row, column, dark);
        m_matrix.functionModules[static_cast<std::size_t>(row * m_matrix.size + column)] = 1;
    }

    void drawFinder(int centreRow, int centreColumn) {
        const int size = m_matrix.size;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                const int row = centreRow + dy;
                const int column = centreColumn + dx;
                if (row < 0 || row >= size || column < 0 || column >= size) continue;
                const int distance = std::max(std::abs(dx), std::abs(dy));
                setFunction(row, column, distance != 2 && distance != 4);
            }
    }

    void drawAlignment(int centreRow, int centreColumn) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                setFunction(centreRow + dy, centreColumn + dx, std::max(std::abs(dx), std::abs(dy)) != 1);
    }

    void drawVersion() {
        if (m_version < 7) return;
        int rem = m_version;
        for (int i = 0; i < 12; ++i) rem = (rem << 1) ^ ((rem >> 11) * 0x1F25);
        const long bits = (static_cast<long>(m_version) << 12) | rem;
        const int size = m_matrix.size;
        for (int i = 0; i < 18; ++i) {
            const bool dark = ((bits >> i) & 1) != 0;
            setFunction(i / 3, size - 11 + i % 3, dark);
            setFunction(size - 11 + i % 3, i / 3, dark);
        }
    }

    int m_version;
    int m_level;
    QrMatrix m_matrix;
};

int chooseVersion(std::size_t length, int level, int version) {
    if (version <= 0) {
        for (int v = kMinVersion; v <= kMaxVersion; ++v)
            if (length <= static_cast<std::size_t>(qrByteCapacity(v, level))) return v;
        return 0;
    }
    if (version > kMaxVersion || length > static_cast<std::size_t>(qrByteCapacity(version, level))) return 0;
    return version;
}

std::vector<std::uint8_t> dataCodewords(const QByteArray& bytes, int version, int level) {
    BitBuffer bits;
    bits.append(0x4, 4);
    bits.append(static_cast<std::uint32_t>(bytes.size()), countBits(version));
    for (const char c : bytes) bits.append(static_cast<std::uint8_t>(c), 8);
    const std::size_t capacity = static_cast<std::size_t>(qrDataCodewords(version, level)) * 8;
    bits.append(0, static_cast<int>(std::min<std::size_t>(4, capacity - bits.size())));
    bits.append(0, static_cast<int>((8 - bits.size() % 8) % 8));
    for (std::uint32_t pad = 0xEC; bits.size() < capacity; pad ^= 0xEC ^ 0x11) bits.append(pad, 8);
    return bits.bytes();
}

QrMatrix encode(const QString& text, int level, int version, int forcedMask) {
    level = clampLevel(level);
    const QByteArray bytes = text.toUtf8();
    const int chosen = chooseVersion(static_cast<std::size_t>(bytes.size()), level, version);
    if (chosen == 0) return {};
    const std::vector<std::uint8_t> codewords =
        interleaveWithEcc(dataCodewords(bytes, chosen, level), chosen, level);

    SymbolBuilder builder(chosen, level);
    builder.drawFunctionPatterns();
    builder.drawCodewords(codewords);

    int best = forcedMask;
    if (best < 0) {
        int bestScore = 0;
        for (int mask = 0; mask < 8; ++mask) {
            builder.applyMask(mask);
            builder.drawFormatBits(mask);
            const int score = qrPenaltyScore(builder.matrix());
            if (best < 0 || score < bestScore) {
                best = mask;
                bestScore = score;
            }
            builder.applyMask(mask);
        }
    }
    builder.applyMask(best);
    builder.drawFormatBits(best);
    return builder.take();
}

int finderLikeScore(const std::array<int, 7>& h) {
    const int n = h[1];
    const bool core = n > 0 && h[2] == n && h[3] == n * 3 && h[4] == n && h[5] == n;
    if (!core) return 0;
    return ((h[0] >= n * 4 && h[6] >= n) ? kPenaltyFinder : 0) + ((h[6] >= n * 4 && h[0] >= n) ? kPenaltyFinder : 0);
}

void pushRun(std::array<int, 7>& history, int length) {
    std::copy_backward(history.begin(), history.end() - 1, history.end());
    history[0] = length;
}

} // namespace

int qrDataCodewords(int version, int level) {
    if (version < kMinVersion || version > kMaxVersion) return 0;
    level = clampLevel(level);
    return rawDataModules(version) / 8 - eccPerBlock(version, level) * blockCount(version, level);
}

int qrByteCapacity(int version, int level) {
    if (version < kMinVersion || version > kMaxVersion) return 0;
    const int bits = 8 * qrDataCodewords(version, level) - 4 - countBits(version);
    return bits <= 0 ? 0 : bits / 8;
}

QrMatrix encodeQr(const QString& text, int level, int version) { return encode(text, level, version, -1); }

int qrPenaltyScore(const QrMatrix& matrix) {
    const int size = matrix.size;
    if (size == 0) return 0;
    const std::uint8_t* m = matrix.modules.data();
    int result = 0;
    for (int row = 0; row < size; ++row) result += qr_detail::linePenalty(m + row * size, size, 1);
    for (int column = 0; column < size; ++column) result += qr_detail::linePenalty(m + column, size, size);

    int dark = 0;
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column) {
            const std::uint8_t colour = m[row * size + column];
            dark += colour;
            if (row + 1 < size && column + 1 < size && colour == m[row * size + column + 1] &&
                colour == m[(row + 1) * size + column] && colour == m[(row + 1) * size + column + 1])
                result += kPenaltyBlock;
        }
    const int total = size * size;
    const int k = (std::abs(dark * 20 - total * 10) + total - 1) / total - 1;
    result += k * kPenaltyBalance;
    return result;
}

namespace qr_detail {

int linePenalty(const std::uint8_t* line, int count, int step) {
    int result = 0;
    std::array<int, 7> history{};
    bool runDark = false;
    int runLength = 0;
    for (int i = 0; i < count; ++i) {
        const bool dark = line[static_cast<std::ptrdiff_t>(i) * step] != 0;
        if (dark == runDark) {
            ++runLength;
            if (runLength == 5)
                result += kPenaltyRun;
            else if (runLength > 5)
                ++result;
        } else {
            pushRun(history, runLength);
            if (!runDark) result += finderLikeScore(history);
            runDark = dark;
            runLength = 1;
        }
    }
    if (runDark) {
        pushRun(history, runLength);
        runLength = 0;
    }
    pushRun(history, runLength + count);
    result += finderLikeScore(history);
    return result;
}

QrMatrix encodeQrWithMask(const QString& text, int level, int version, int mask) {
    return encode(text, level, version, std::clamp(mask, 0, 7));
}

bool maskCondition(int mask, int row, int column) {
    const int i = row;
    const int j = column;
    switch (mask) {
    case 0: return (i + j) % 2 == 0;
    case 1: return i % 2 == 0;
    case 2: return j % 3 == 0;
    case 3: return (i + j) % 3 == 0;
    case 4: return (i / 2 + j / 3) % 2 == 0;
    case 5: return i * j % 2 + i * j % 3 == 0;
    case 6: return (i * j % 2 + i * j % 3) % 2 == 0;
    case 7: return ((i + j) % 2 + i * j % 3) % 2 == 0;
    default: return false;
    }
}

} // namespace qr_detail
