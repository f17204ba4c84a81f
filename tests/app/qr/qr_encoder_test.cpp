/*
 * Checks the QR encoder against measures from outside it: capacities of the standard, a separate
 * decoder and the modules libqrencode produces. The format information read back from a finished
 * symbol tells which mask the encoder took. With it the comparison can lift the masks off both
 * symbols, and the penalty test can set the chosen mask against the other seven. Sample texts come
 * from a seeded generator, so a failing case can be repeated.
 */
#include <array>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <qrencode.h>

#include "SRC/qr/qr_encoder.h"
#include "support/qr_decode.h"

namespace {

// Indexed by the encoder's level number, 0 to 3. The same numbers are cast to QRecLevel for
// libqrencode.
constexpr std::array<const char*, 4> kLevelNames{"L", "M", "Q", "H"};

// The format information's mask and level field (first copy).
struct FormatInfo {
    int mask;
    int levelBits;
};

// Takes any callable dark(row, column), so the same code reads our matrix and libqrencode's data.
template <typename DarkAt>
FormatInfo readFormat(DarkAt dark) {
    int bits = 0;
    const auto put = [&](int i, int row, int column) { bits |= (dark(row, column) ? 1 : 0) << i; };
    // Bits 0 to 7 run down column 8 and the rest run left along row 8. Row 6 and column 6 are
    // stepped over because the timing patterns lie there, hence the single calls between the
    // loops.
    for (int i = 0; i <= 5; ++i) put(i, i, 8);
    put(6, 7, 8);
    put(7, 8, 8);
    put(8, 8, 7);
    for (int i = 9; i < 15; ++i) put(i, 8, 14 - i);
    // The standard stores the 15 bits XORed with this pattern, so it has to come off before any
    // field is read.
    bits ^= 0x5412;
    // The top two bits are the level and the next three the mask; the ten below are their error
    // correction and are not needed.
    return {(bits >> 10) & 7, (bits >> 13) & 3};
}

FormatInfo formatOf(const QrMatrix& m) {
    return readFormat([&](int row, int column) { return m.dark(row, column); });
}

// A text of `length` printable ASCII bytes, the same for the same seed.
QString sampleText(int length, unsigned seed) {
    std::mt19937 random(seed);
    // Every character in this range is one byte in UTF-8, so a text of a given length fills
    // exactly that many bytes of capacity.
    std::uniform_int_distribution<int> letter(0x20, 0x7E);
    QString text;
    for (int i = 0; i < length; ++i) text.append(QChar(letter(random)));
    return text;
}

// Works on its own copy. XOR with the same mask a second time gives the unmasked data; function
// modules were never masked and stay as they are, the format information among them.
QrMatrix unmasked(QrMatrix m) {
    const int mask = formatOf(m).mask;
    for (int row = 0; row < m.size; ++row)
        for (int column = 0; column < m.size; ++column)
            if (!m.isFunction(row, column) && qr_detail::maskCondition(mask, row, column))
                m.modules[static_cast<std::size_t>(row * m.size + column)] ^= 1;
    return m;
}

} // namespace

TEST(QrEncoder, CapacitiesOfTheStandard) {
    const std::array<int, 4> v1{17, 14, 11, 7};
    const std::array<int, 4> v40{2953, 2331, 1663, 1273};
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(qrByteCapacity(1, level), v1[static_cast<std::size_t>(level)]) << kLevelNames[static_cast<std::size_t>(level)];
        EXPECT_EQ(qrByteCapacity(40, level), v40[static_cast<std::size_t>(level)]) << kLevelNames[static_cast<std::size_t>(level)];
    }
    // The byte capacity follows from this: 19 codewords are 152 bits, less 4 for the mode and 8
    // for the length leaves 140, which is 17 whole bytes. Version 40 has a 16-bit length: 1276 * 8
    // - 20 = 10188 bits, or 1273 bytes.
    EXPECT_EQ(qrDataCodewords(1, 0), 19);
    EXPECT_EQ(qrDataCodewords(40, 3), 1276);
    // A version outside 1 to 40 holds nothing; unlike the level it is not clamped.
    EXPECT_EQ(qrByteCapacity(0, 0), 0);
    EXPECT_EQ(qrByteCapacity(41, 0), 0);
}

TEST(QrEncoder, VersionFollowsLengthAndFixedVersions) {
    struct Case {
        int length;
        int level;
        int version;
        int size;
    };
    // Version 0 or below asks for the smallest version that fits, and size 0 stands for an empty
    // matrix. A fixed version is never raised: 18 bytes at version 1 give nothing, though version
    // 2 would hold them.
    const Case cases[] = {
        {17, 0, 0, 21}, {18, 0, 0, 25}, {7, 3, 0, 21},   {8, 3, 0, 25},     {0, 0, 0, 21},
        {2953, 0, 0, 177}, {2954, 0, 0, 0}, {1273, 3, 0, 177}, {1274, 3, 0, 0},
        {18, 0, 1, 0},   {10, 0, 5, 37},   {10, 0, 41, 0},  {10, 0, -3, 21},
    };
    for (const Case& c : cases) {
        const QrMatrix m = encodeQr(QString(c.length, QLatin1Char('a')), c.level, c.version);
        EXPECT_EQ(m.size, c.size) << c.length << " bytes, level " << c.level << ", version " << c.version;
        EXPECT_EQ(m.modules.size(), static_cast<std::size_t>(c.size * c.size));
        EXPECT_EQ(m.functionModules.size(), static_cast<std::size_t>(c.size * c.size));
    }
}

TEST(QrEncoder, LevelOutsideTheTablesIsClamped) {
    const QString text = QStringLiteral("clamped");
    EXPECT_EQ(encodeQr(text, 7).modules, encodeQr(text, 3).modules);
    EXPECT_EQ(encodeQr(text, -2).modules, encodeQr(text, 0).modules);
    // Level 9 counts as 3, which holds 7 bytes in version 1.
    EXPECT_EQ(qrByteCapacity(1, 9), 7);
}

TEST(QrEncoder, TextIsUtf8BytesWithoutEci) {
    // Eight accented letters are 16 bytes (version 1 at L), nine are 18.
    EXPECT_EQ(encodeQr(QString(8, QChar(0xE9)), 0).size, 21);
    EXPECT_EQ(encodeQr(QString(9, QChar(0xE9)), 0).size, 25);
    const auto decoded = test_support::decodeMatrix(encodeQr(QStringLiteral("\u00e9"), 1), 4);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->bytes, "\xc3\xa9");
    EXPECT_FALSE(decoded->hasEci);
}

// Every version at every level, filled to its capacity, reads back with an
// independent decoder, and its codewords are those of libqrencode.
TEST(QrEncoder, AllVersionsAndLevelsDecodeAndMatchTheReference) {
    for (int version = 1; version <= 40; ++version) {
        for (int level = 0; level < 4; ++level) {
            SCOPED_TRACE(testing::Message() << "version " << version << " level " << kLevelNames[static_cast<std::size_t>(level)]);
            // Filled to the last byte. The seed differs for each pair, from 4 for version 1 at L
            // to 163 for version 40 at H.
            const QString text = sampleText(qrByteCapacity(version, level), static_cast<unsigned>(version * 4 + level));
            const QrMatrix ours = encodeQr(text, level, version);
            ASSERT_EQ(ours.size, 4 * version + 17);

            const int scale = 3;
            const auto decoded = test_support::decodeMatrix(ours, scale);
            ASSERT_TRUE(decoded);
            EXPECT_EQ(decoded->bytes, text.toStdString());
            EXPECT_EQ(decoded->ecLevel, kLevelNames[static_cast<std::size_t>(level)]);
            EXPECT_NEAR(decoded->widthPx / double(scale), ours.size, 1.5);

            // Version information only from version 7 on, in both copies.
            EXPECT_EQ(ours.isFunction(0, ours.size - 11) != 0, version >= 7);
            EXPECT_EQ(ours.isFunction(ours.size - 11, 0) != 0, version >= 7);

            const QByteArray utf8 = text.toUtf8();
            QRcode* reference = QRcode_encodeString8bit(utf8.constData(), version,
                                                        static_cast<QRecLevel>(level));
            ASSERT_NE(reference, nullptr);
            ASSERT_EQ(reference->width, ours.size);
            const int size = ours.size;
            // One byte a module, row by row: bit 0 is dark, 0x80 marks a function module and 0x04
            // the format information.
            const auto refAt = [&](int row, int column) { return reference->data[row * size + column]; };
            const int refMask = readFormat([&](int row, int column) { return (refAt(row, column) & 1) != 0; }).mask;
            // The two encoders may choose different masks, so each symbol is unmasked with its own
            // before they are compared.
            const QrMatrix plain = unmasked(ours);
            int differences = 0;
            for (int row = 0; row < size; ++row)
                for (int column = 0; column < size; ++column) {
                    const unsigned char cell = refAt(row, column);
                    const bool refFunction = (cell & 0x80) != 0;
                    EXPECT_EQ(ours.isFunction(row, column) != 0, refFunction) << row << "," << column;
                    bool refDark = (cell & 1) != 0;
                    if (!refFunction && qr_detail::maskCondition(refMask, row, column)) refDark = !refDark;
                    // Format modules are left out, since they hold the mask number and may rightly
                    // differ.
                    const bool formatCell = (cell & 0x04) != 0;
                    if (!formatCell && plain.dark(row, column) != refDark) ++differences;
                }
            EXPECT_EQ(differences, 0);
            QRcode_free(reference);
        }
    }
}

TEST(QrEncoder, FinderLikeRunsAtLineStartAndEnd) {
    // dark-light-dark(3)-light-dark at the first module, then light: no
    // light area is counted before the first run, so only the run of 14
    // light modules scores (3 + 9).
    std::vector<std::uint8_t> start{1, 0, 1, 1, 1, 0, 1};
    start.resize(21, 0);
    // Five equal modules in a row score 3 and each further one adds 1, so 14 light modules give 3
    // + (14 - 5) = 12.
    EXPECT_EQ(qr_detail::linePenalty(start.data(), 21, 1), 12);

    // The mirror image ends at the last module: the edge counts as light,
    // so both finder terms add 40.
    std::vector<std::uint8_t> end(14, 0);
    end.insert(end.end(), {1, 0, 1, 1, 1, 0, 1});
    EXPECT_EQ(qr_detail::linePenalty(end.data(), 21, 1), 12 + 80);

    // Read as a column (step = line length) the score is the same.
    std::vector<std::uint8_t> column(21 * 3, 0);
    for (int i = 0; i < 21; ++i) column[static_cast<std::size_t>(i * 3)] = end[static_cast<std::size_t>(i)];
    EXPECT_EQ(qr_detail::linePenalty(column.data(), 21, 3), 92);
}

TEST(QrEncoder, PenaltyOfBlocksAndBalance) {
    QrMatrix m;
    m.size = 21;
    m.modules.assign(21 * 21, 0);
    m.functionModules.assign(21 * 21, 0);
    // All light: each of 42 lines scores 3 + 16; 400 blocks of 3; k = 9.
    EXPECT_EQ(qrPenaltyScore(m), 42 * 19 + 400 * 3 + 9 * 10);
}

// The chosen mask has the lowest penalty, and no lower-numbered mask ties it.
TEST(QrEncoder, MaskWithLowestPenaltyLowerOnTies) {
    int ties = 0;
    for (unsigned seed = 0; seed < 120; ++seed) {
        // Lengths run from 0 to 16, but version 1 holds only 7 bytes at the highest level; texts
        // that do not fit come back empty and are skipped.
        const QString text = sampleText(static_cast<int>(seed % 17), seed);
        const int level = static_cast<int>(seed % 4);
        const QrMatrix chosen = encodeQr(text, level, 1);
        if (chosen.isEmpty()) continue;
        const int mask = formatOf(chosen).mask;
        const int best = qrPenaltyScore(chosen);
        for (int other = 0; other < 8; ++other) {
            const int score = qrPenaltyScore(qr_detail::encodeQrWithMask(text, level, 1, other));
            // A lower mask must be strictly worse, or it should have been chosen; a higher one may
            // score the same.
            if (other < mask) {
                EXPECT_GT(score, best) << "seed " << seed << " mask " << other;
            } else if (other > mask) {
                EXPECT_GE(score, best) << "seed " << seed << " mask " << other;
            }
            if (other > mask && score == best) ++ties;
        }
    }
    // Without a single tie the rule that the lower mask wins would go untested, so that counts as
    // a failure.
    EXPECT_GT(ties, 0) << "the sample holds no tie; widen it";
}
