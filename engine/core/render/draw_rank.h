#pragma once
// Where something lands in a frame. Drawing sorts quads by it, and touch dispatch
// and menus rank nodes by it, so what is seen on top is what hears a touch first.
#include <cstdint>

namespace ze {

struct DrawRank {
    float globalZ = 0;
    uint64_t treeOrder = 0;  // the order of the walk Node::visit makes
};

// Lower global z-order first; equal ones in tree order.
[[nodiscard]] constexpr bool drawnBefore(const DrawRank& a, const DrawRank& b) {
    return a.globalZ != b.globalZ ? a.globalZ < b.globalZ : a.treeOrder < b.treeOrder;
}

}  // namespace ze
