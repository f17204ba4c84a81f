#pragma once

// The VPN connector's tables that several threads touch: a value with a
// recursive mutex of its own, used through the view lock() returns.

#include "utils/guarded.h"

template <typename T>
using LockedShared = Utils::Guarded<T>;
