#pragma once

// Why the node could not build an own transaction. Printed as
// "TransactionError::" and the value's name.

#include <cstdint>

#include "utils/ostrel_magic.h"

enum class TransactionError : std::int32_t {
    Unknown = 0,
    NoSender = 1,
    EmptyTransaction = 2,
    NoLastSection = 3,
    InsufficientFunds = 4,
    NoCurrentUser = 5,
    ZeroAmount = 6,
};
OSTREL_REFLECT_ENUM(TransactionError, Unknown, NoSender, EmptyTransaction, NoLastSection, InsufficientFunds,
                    NoCurrentUser, ZeroAmount)
