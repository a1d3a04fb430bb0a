#!/usr/bin/env python3
"""Writes the 12-input 8-output full truth tables (4096 rows) used to time torvex on the largest
tables the front end sends: random, random mostly ones, and a 6+6-bit adder with a parity output.

    bench/torvex/make_tables.py OUTDIR
"""
import random
import sys


def write(path, rows):
    with open(path, "w") as f:
        f.write(".i 12\n.o 8\n.type fr\n.p %d\n" % len(rows))
        for x, out in rows:
            f.write("%s %s\n" % (format(x, "012b"), out))
        f.write(".e\n")


def main():
    out = sys.argv[1]
    rng = random.Random(12)
    bits = lambda p: "".join("1" if rng.random() < p else "0" for _ in range(8))
    write(out + "/random.pla", [(x, bits(0.5)) for x in range(4096)])
    write(out + "/ones.pla", [(x, bits(0.85)) for x in range(4096)])
    adder = []
    for x in range(4096):
        s = (x >> 6) + (x & 63)
        adder.append((x, format(s, "07b") + str(bin(x).count("1") % 2)))
    write(out + "/adder.pla", adder)
    dc = []
    for x in range(4096):
        dc.append((x, "".join(rng.choice("01-") for _ in range(8))))
    write(out + "/dontcare.pla", dc)


main()
