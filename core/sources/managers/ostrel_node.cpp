#include "managers/ostrel_node.h"

std::atomic<bool> node_enabled{false};
