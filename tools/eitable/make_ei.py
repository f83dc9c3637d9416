#!/usr/bin/env python3
"""Writes data/csv/ei.csv: the exponential integral Ei(X) at negative arguments X.

Ei(-x) = -E1(x) for x > 0.  E1 is computed in double precision (power series for
x <= 1, continued fraction above), good to about 1e-15 relative.

The argument grid is chosen greedily from the small end: every next point is the
largest number with three significant digits such that linear interpolation
between the two points stays within the tolerance at nine interior checkpoints.
Tolerance: 5e-5 of |Ei| (four significant digits), but never tighter than
5e-7, the half unit of the sixth decimal to which the program rounds a looked-up
value.  The grid runs from x = 1e-6 to x = 10.

Not run by the build: run it by hand and commit its output.
    python3 tools/eitable/make_ei.py [output.csv]
"""
import math
import os
import sys

EULER_GAMMA = 0.57721566490153286061
X_MIN = 1e-6
X_MAX = 10.0
REL_TOL = 5e-5
ABS_TOL = 5e-7


def e1(x):
    """Exponential integral E1(x) for x > 0."""
    if x <= 0:
        raise ValueError("E1 needs x > 0")
    if x <= 1.0:
        # E1(x) = -gamma - ln x - sum_{k>=1} (-x)^k / (k * k!)
        total = 0.0
        term = 1.0
        k = 1
        while True:
            term *= -x / k
            add = term / k
            total += add
            if abs(add) < 1e-18 * max(1.0, abs(total)):
                break
            k += 1
        return -EULER_GAMMA - math.log(x) - total
    # Continued fraction (modified Lentz) of e^x * E1(x).
    tiny = 1e-300
    b = x + 1.0
    c = 1.0 / tiny
    d = 1.0 / b
    h = d
    i = 1
    while i < 10000:
        a = -i * i
        b += 2.0
        d = 1.0 / (a * d + b)
        c = b + a / c
        delta = c * d
        h *= delta
        if abs(delta - 1.0) < 1e-16:
            break
        i += 1
    return h * math.exp(-x)


def ei_neg(x):
    """Ei(-x) for x > 0."""
    return -e1(x)


def tolerance(value):
    return max(REL_TOL * abs(value), ABS_TOL)


def interval_ok(a, b):
    fa, fb = ei_neg(a), ei_neg(b)
    for j in range(1, 10):
        t = j / 10.0
        x = a + (b - a) * t
        exact = ei_neg(x)
        linear = fa + (fb - fa) * t
        if abs(linear - exact) > tolerance(exact):
            return False
    return True


def nice_numbers(start):
    """Numbers with three significant digits above start, ascending."""
    exp = math.floor(math.log10(start)) - 2
    mant = int(round(start / 10 ** exp))
    while True:
        mant += 1
        if mant >= 1000:
            mant = 100
            exp += 1
        yield round(mant * 10.0 ** exp, 12)


def build_grid():
    points = [X_MIN]
    while points[-1] < X_MAX:
        a = points[-1]
        best = None
        for cand in nice_numbers(a):
            if cand > X_MAX:
                cand = X_MAX
            if interval_ok(a, cand):
                best = cand
                if cand >= X_MAX:
                    break
            else:
                break
        if best is None:
            raise RuntimeError("no grid point after %g" % a)
        points.append(best)
    return points


def fmt(v):
    s = "%.10g" % v
    if "e" in s or "E" in s:
        from decimal import Decimal
        s = format(Decimal(s), "f")
    return s


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data", "csv", "ei.csv")
    grid = build_grid()
    rows = sorted(grid, reverse=True)  # ascending X = -x
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        f.write("X,Ei\n")
        for x in rows:
            f.write("%s,%s\n" % (fmt(-x), fmt(ei_neg(x))))
    print("%d rows written to %s" % (len(rows), out))


if __name__ == "__main__":
    main()
