#pragma once

// The multiprecision value behind BigNumber, for the implementation files
// only (BigNumber itself and the decimal type that converts from it).

#include <new>
#include <string>
#include <utility>

#include <boost/multiprecision/cpp_int.hpp>

#include "utils/bignumber.h"

using BigInt = boost::multiprecision::cpp_int;

namespace BigNumberDetail {
// The hex reading of BigNumber::from_hex without its log line and fallback
// value: false for a text that does not read.
bool read_hex(const std::string& text, BigInt& out);
// Lower-case hex without prefix, "-" in front of a negative value.
std::string hex_text(const BigInt& value);
} // namespace BigNumberDetail

struct BigNumberAccess {
    static_assert(sizeof(BigInt) <= BigNumber::kStorageSize, "grow BigNumber::kStorageSize");
    static_assert(alignof(BigInt) <= BigNumber::kStorageAlign, "raise BigNumber::kStorageAlign");

    static BigInt& value(BigNumber& number) { return *std::launder(reinterpret_cast<BigInt*>(number.m_storage)); }
    static const BigInt& value(const BigNumber& number) {
        return *std::launder(reinterpret_cast<const BigInt*>(number.m_storage));
    }
    static BigNumber make(BigInt v) {
        BigNumber number;
        value(number) = std::move(v);
        return number;
    }
};
