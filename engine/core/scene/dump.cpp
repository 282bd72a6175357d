/*
 * Writes a node tree as indented text. dumpInto appends one line for a node, made by describe, and
 * then recurses into a sorted copy of its children, all into the one string that dumpTree returns.
 * A parent is listed before its children, even those of negative z that are drawn before it.
 */
#include "engine/core/scene/dump.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/scene/draw_order.h"

namespace ze {
namespace {

// %g of a float, with -0 printed as 0.
std::string g(float v) {
    char buf[32];
    // Adding 0.0 turns -0.0 into 0.0 and changes no other number. %g keeps six significant digits,
    // so 1234.5678 is printed as 1234.57.
    std::snprintf(buf, sizeof buf, "%g", double(v) + 0.0);
    return buf;
}

std::string describe(const Node& n) {
    std::string line = n.describeKind();
    if (const std::string file = n.describeFile(); !file.empty()) line += " \"" + file + "\"";
    line += " pos=" + g(n.position().x) + "," + g(n.position().y);
    line += " scale=" + g(n.scaleX()) + "," + g(n.scaleY());
    line += " rot=" + g(n.rotation());
    line += " opacity=" + std::to_string(n.opacity());
    line += " visible=" + std::string(n.isVisible() ? "1" : "0");
    line += " tag=" + std::to_string(n.tag());
    line += " z=" + std::to_string(n.localZOrder());
    line += " gz=" + g(n.globalZOrder());
    return line;
}

void dumpInto(std::string& out, const Node& node, int depth) {
    out.append(size_t(depth) * 2, ' ');
    out += describe(node);
    out += '\n';
    std::vector<const Node*> children(node.children().begin(), node.children().end());
    std::sort(children.begin(), children.end(), [](const Node* l, const Node* r) { return drawsBeforeSibling(*l, *r); });
    for (const Node* c : children) dumpInto(out, *c, depth + 1);
}

}  // namespace

std::string dumpTree(const Node& root) {
    std::string out;
    dumpInto(out, root, 0);
    return out;
}

}  // namespace ze
