#pragma once
// The small boards the checks, tables and windows are tried on.

#include "board_fixture.h"

namespace lintrove::testing {

// A 7400 wired as the XOR of A and B in four NAND gates (Y on the bottom). With `misplaced`, the
// wire into 4B ends one grid unit beside the pin, leaving the input open.
inline Diagram xorBoard(bool misplaced = false) {
    BoardBuilder b;
    const int c = b.chip("7400");
    const int a = b.terminal("A", true);
    const int bb = b.terminal("B", true);
    const int y = b.terminal("Y");
    b.wire(b.term(a), b.pin(c, 1));
    b.wire(b.term(bb), b.pin(c, 2));
    b.wire(b.term(a), b.pin(c, 4));
    b.wire(b.pin(c, 3), b.pin(c, 5));
    b.wire(b.term(bb), b.pin(c, 9));
    b.wire(b.pin(c, 3), b.pin(c, 10));
    b.wire(b.pin(c, 6), b.pin(c, 12));
    BoardBuilder::End to4B = b.pin(c, 13);
    if (misplaced) to4B.point.x += kFine;
    b.wire(b.pin(c, 8), to4B);
    b.wire(b.pin(c, 11), b.term(y));
    return b.d;
}

// A 7473 as a two-bit ripple counter: both flip-flops toggle (J, K and clear on +5 V), CLK on the
// first clock, the first Q on the second clock; Q0 and Q1 are the outputs.
inline Diagram rippleCounterBoard() {
    BoardBuilder b;
    const int c = b.chip("7473", 7, 4, 11);
    const int clk = b.terminal("CLK", true);
    const int q0 = b.terminal("Q0", true);
    const int q1 = b.terminal("Q1");
    b.wire(b.term(clk), b.pin(c, 1));
    for (int pin : {2, 3, 14, 6, 7, 10}) b.toVcc(b.pin(c, pin));
    b.wire(b.pin(c, 12), b.term(q0));
    b.wire(b.pin(c, 12), b.pin(c, 5));
    b.wire(b.pin(c, 9), b.term(q1));
    return b.d;
}

// A 74151 selecting by C B A among data inputs tied to the rails: D0..D7 = 0 1 1 0 1 0 0 1 (the
// odd parity of the select lines), enabled by ~G on ground.
inline Diagram multiplexerBoard() {
    BoardBuilder b;
    const int c = b.chip("74151", 8, 16, 8);
    const int data[8] = {4, 3, 2, 1, 15, 14, 13, 12};
    const int pattern[8] = {0, 1, 1, 0, 1, 0, 0, 1};
    for (int i = 0; i < 8; ++i) {
        if (pattern[i])
            b.toVcc(b.pin(c, data[i]));
        else
            b.toGnd(b.pin(c, data[i]));
    }
    b.toGnd(b.pin(c, 7));
    const int sa = b.terminal("A", true), sb = b.terminal("B", true), sc = b.terminal("C", true);
    b.wire(b.term(sa), b.pin(c, 11));
    b.wire(b.term(sb), b.pin(c, 10));
    b.wire(b.term(sc), b.pin(c, 9));
    b.wire(b.pin(c, 5), b.term(b.terminal("Y")));
    return b.d;
}

}  // namespace lintrove::testing
