/*
 * Numbers the nodes of a tree in drawing order, sorting each node's children by local z and then
 * arrival, and recursing into them around the node itself.
 */
#include "engine/core/scene/draw_order.h"

#include <algorithm>
#include <vector>

#include "engine/core/scene/node.h"

namespace ze {

bool drawsBeforeSibling(const Node& a, const Node& b) {
    if (a.localZOrder() != b.localZOrder()) return a.localZOrder() < b.localZOrder();
    return a.orderOfArrival() < b.orderOfArrival();
}

void rankSubtree(Node& root, uint64_t& next, const std::function<void(Node&, DrawRank)>& fn) {
    // A sorted copy: ranking leaves the tree as it is.
    std::vector<Node*> kids(root.children().begin(), root.children().end());
    // The copy holds plain pointers, so fn must not destroy nodes still to be walked.
    std::sort(kids.begin(), kids.end(), [](const Node* a, const Node* b) { return drawsBeforeSibling(*a, *b); });
    // With children at z -1, 0 and 2, only the first is ranked before root. If all are negative,
    // root comes last.
    auto self = std::find_if(kids.begin(), kids.end(), [](const Node* c) { return c->localZOrder() >= 0; });
    for (auto it = kids.begin(); it != self; ++it) rankSubtree(**it, next, fn);
    fn(root, DrawRank{root.globalZOrder(), next++});
    for (auto it = self; it != kids.end(); ++it) rankSubtree(**it, next, fn);
}

}  // namespace ze
