#pragma once

// State of an own transaction as the wallet shows it: 0 approved,
// 1 processing, 2 failed, -1 unknown.

namespace StatusTrx {
using StatusTrxType = int;
} // namespace StatusTrx
