#pragma once

// Enums of the DAG whose names appear in log lines and in the UI.

#include <cstdint>

#include "utils/ostrel_magic.h"

// How much of the DAG the node keeps; stored in ".settings" as a number.
enum class DagMode : std::int32_t {
    Full = 0,  // every section from section 0 on
    Light = 1, // sections cleared at each start, balances from a light package
};
OSTREL_REFLECT_ENUM(DagMode, Full, Light)

// State of the DAG's synchronisation with the network.
enum class DagStatus : std::int32_t {
    Started = 0,
    Ready = 1,
    Final = 2,
    Sync = 3,
    Maybe = 4,
    Timered = 5,
};
OSTREL_REFLECT_ENUM(DagStatus, Started, Ready, Final, Sync, Maybe, Timered)

// Verdict of checking a transaction against the DAG; NoError means accepted.
enum class TransactionProveError : std::int32_t {
    NoError = 0,
    Unknown = 1,
    Duplicate = 2,
    WrongHash = 3,
    AmountZero = 4,
    AmountLessZero = 5,
    IdenticalSenderReceiver = 6,
    NotIdenticalSenderReceiver = 7,
    EmptyChain = 8,
    SenderZero = 9,
    ReceiverZero = 10,
    SenderNotExists = 11,
    ReceiverNotExists = 12,
    SenderBalanceBelowZero = 13,
    SelfPleasure = 14,
    MissingSignature = 15,
    InvalidSignature = 16,
    RewardInvalidToken = 17,
    InvalidTokenCount = 18,
    BurnIncorrectReceiver = 19,
    ConversionIncorrectFromToken = 20,
    ConversionIncorrectBalance = 21,
    ConversionEqualToken = 22,
    NoSectionAdded = 23,
    GenesisOnlyZeroSection = 24,
    SectionTooBig = 25,
    BalanceOnlyFirstSection = 26,
    TooSectionDiff = 27,
    BigReward = 28,
    TooOften = 29,
    // Timed more than ten minutes ahead of the receiver's clock.
    TimeInFuture = 30,
    // A Reward that did not come through the reward flow.
    RewardOutsideFlow = 31,
    // An effect on a balance that the amounts' 60 significant digits cannot
    // hold exactly: refused rather than rounded.
    InexactAmount = 32,
};
OSTREL_REFLECT_ENUM(TransactionProveError, NoError, Unknown, Duplicate, WrongHash, AmountZero, AmountLessZero,
                    IdenticalSenderReceiver, NotIdenticalSenderReceiver, EmptyChain, SenderZero, ReceiverZero,
                    SenderNotExists, ReceiverNotExists, SenderBalanceBelowZero, SelfPleasure, MissingSignature,
                    InvalidSignature, RewardInvalidToken, InvalidTokenCount, BurnIncorrectReceiver,
                    ConversionIncorrectFromToken, ConversionIncorrectBalance, ConversionEqualToken, NoSectionAdded,
                    GenesisOnlyZeroSection, SectionTooBig, BalanceOnlyFirstSection, TooSectionDiff, BigReward,
                    TooOften, TimeInFuture, RewardOutsideFlow, InexactAmount)
