#pragma once
// The order in which a subtree is drawn, for those who must agree with drawing:
// touch dispatch, menus and the scene dump.
#include <cstdint>
#include <functional>

#include "engine/core/render/draw_rank.h"

namespace ze {

class Node;

// Siblings: lower local z-order first, equal ones in order of addition.
[[nodiscard]] bool drawsBeforeSibling(const Node& a, const Node& b);

// Calls fn for every node of the subtree, in the order Node::visit draws it (children
// of negative local z, the node, the other children), with its rank. `next` numbers
// the walk and carries on across calls, so a second tree walked later ranks above.
// Hidden nodes are ranked too.
void rankSubtree(Node& root, uint64_t& next, const std::function<void(Node&, DrawRank)>& fn);

}  // namespace ze
