#pragma once
// A readable listing of a node tree, one node a line, for scripts and debugging.
#include <string>

#include "engine/core/scene/node.h"

namespace ze {

// Each line: two spaces per depth, the node's kind, its image file in double quotes
// where it has one, then pos, scale, rot, opacity, visible, tag, z and gz.
// Children are listed in draw order. Every line ends with '\n'.
[[nodiscard]] std::string dumpTree(const Node& root);

}  // namespace ze
