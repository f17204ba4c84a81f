#pragma once

#include <atomic>

// True while a started node exists. Network dispatch, the file store, the
// actor index, the DAG and the VPN connector skip their work while it is false.
extern std::atomic<bool> node_enabled;
