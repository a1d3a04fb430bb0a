/*
 * Small helpers for making and addressing diagram items: a new component's label offset, a new
 * wire joiner, and a check that an ItemRef lies within the diagram's vectors.
 */
#include "lintrove/model/diagram.h"

namespace lintrove {

FinePoint defaultLabelOffset(int kind, int direction) {
    const bool wide = kind == kCapacitor || kind == kXtal;
    WireComp probe;
    probe.direction = direction;
    // A probe component is made only to reuse WireComp::vertical, so a direction outside 1..4
    // counts as UP here too.
    if (probe.vertical()) return {wide ? 30 : 20, -20};
    return {-20, wide ? -50 : -40};
}

WireTerm makeJoiner(int x, int y) {
    WireTerm t;
    t.x = x;
    t.y = y;
    t.labelDx = 0;
    t.labelDy = 0;
    t.nameFont = kTimesFont;
    t.name = kJoinerName;
    return t;
}

bool holds(const Diagram& d, ItemRef ref) {
    // A negative index, or an ItemKind of None, never names an item.
    if (ref.index < 0) return false;
    const auto i = static_cast<std::size_t>(ref.index);
    switch (ref.kind) {
        case ItemKind::Chip:
            return i < d.chips.size();
        case ItemKind::Comp:
            return i < d.comps.size();
        case ItemKind::Term:
            return i < d.terms.size();
        case ItemKind::Wire:
            return i < d.wires.size();
        case ItemKind::Text:
            return i < d.texts.size();
        case ItemKind::None:
            break;
    }
    return false;
}

}  // namespace lintrove
