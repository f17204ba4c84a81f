#pragma once

// A self-contained QR Code (model 2) encoder: byte mode only, versions 1-40,
// the four error-correction levels, mask chosen by the standard's penalty.
// Stateless; its tables are constant, so it may run on any thread.

#include <cstdint>
#include <vector>

#include <QString>

// The modules of one symbol, row-major (row * size + column).
struct QrMatrix {
    std::int32_t size = 0;                   // modules per side, 4 * version + 17; 0: no symbol
    std::vector<std::uint8_t> modules;       // 1 dark, 0 light
    std::vector<std::uint8_t> functionModules; // 1 where a function pattern lies

    bool isEmpty() const { return size == 0; }
    bool dark(int row, int column) const { return modules[static_cast<std::size_t>(row * size + column)] != 0; }
    bool isFunction(int row, int column) const {
        return functionModules[static_cast<std::size_t>(row * size + column)] != 0;
    }
};

// Levels index the tables directly: 0 L, 1 M, 2 Q, 3 H. A value outside is
// taken as the nearest level.
QrMatrix encodeQr(const QString& text, int level, int version = 0);

int qrByteCapacity(int version, int level);
int qrDataCodewords(int version, int level);

// The penalty of a finished symbol (all modules, function modules included).
int qrPenaltyScore(const QrMatrix& matrix);

namespace qr_detail {

// Run and finder-like penalty of one line of `count` modules read from
// `line` with `step` between them.
int linePenalty(const std::uint8_t* line, int count, int step);

// The symbol with the given mask (0-7) instead of the chosen one; empty when
// the text does not fit. Lets the mask choice be checked from outside.
QrMatrix encodeQrWithMask(const QString& text, int level, int version, int mask);

// The condition of data mask `mask` at (row, column).
bool maskCondition(int mask, int row, int column);

} // namespace qr_detail
