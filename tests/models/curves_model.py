#!/usr/bin/env python3
"""A small model of the curve-figure algorithms, written from their
description and independent of the program: tabulation with an accumulated
argument, painting with the clip at +-4.9, candidates and their grouping,
the matrix-of-points scan, the fill lines and the point-matrix count.

Floats are IEEE doubles as in the program; round() on a float rounds halves
to even. The scenarios under tests/scenarios/curves_*.scn take their
expected numbers from here:  python3 tests/models/curves_model.py
"""
import math
from decimal import Decimal, ROUND_HALF_UP

CX, CY = 914, 278
STEP = 0.001
CLIP = 4.9
HEIGHT = 717
BLUE, RED, BLACK = (0, 0, 255), (255, 0, 0), (0, 0, 0)
YELLOW, FIGURE, BASE = (255, 255, 0), (51, 153, 255), (210, 255, 255)


def tabulate(f1, f2, start, end):
    """Points i = 1..n: (x before the step, f1, f2)."""
    pts, x = [], start
    while x < end:
        pts.append((x, f1(x), f2(x)))
        x = x + STEP
    return pts


def column(x):
    return round(50 * x + CX)


def paint(pixels, pts, start):
    """Both graphs as the plot paints them; returns the clamped values."""
    clamped = []
    for which, colour in ((1, BLUE), (2, RED)):
        x = start
        for i, p in enumerate(pts):
            x = x + STEP
            v = p[which]
            c = colour
            if v > CLIP:
                v, c = CLIP, BLACK
            elif v < -CLIP:
                v, c = -CLIP, BLACK
            pixels[(column(x), CY - round(50 * v))] = c
    return pixels


def fill_row(v):
    return round(min(max(CY - 50 * v, -1.0), float(HEIGHT)))


def fill_lines(pts, start):
    lines, x = [], start
    for p in pts:
        x = x + STEP
        lines.append((column(x), fill_row(p[1]), column(x), fill_row(p[2])))
    return lines  # line i is lines[i - 1]


def candidates(pts, tol=0.003):
    return [(p[0], (p[1] + p[2]) / 2) for p in pts if abs(p[1] - p[2]) < tol]


def groups(cands):
    out = []
    for x, y in cands:
        if not out or round(out[-1][-1][0]) != round(x):
            out.append([])
        out[-1].append((x, y))
    return [(sum(c[0] for c in g) / len(g), sum(c[1] for c in g) / len(g), len(g)) for g in out]


def snap(v, tol):
    r = round(v)
    return float(r) if abs(v - r) < tol else v


def fixed(v, precision, digits):
    """Fixed notation with `precision` significant digits and `digits`
    decimals, the comma as separator (halves away from zero)."""
    d = Decimal('%.17e' % abs(v))
    if d == 0:
        q = Decimal(0)
    else:
        e = d.adjusted() + 1  # |v| = 0.ddd * 10^e
        keep = min(precision, e + digits)
        q = Decimal(0) if keep <= 0 else d.quantize(Decimal(1).scaleb(-(keep - e)), rounding=ROUND_HALF_UP)
    s = ('%.' + str(digits) + 'f') % q
    if v < 0 and q != 0:
        s = '-' + s
    return s.replace('.', ',')


def R(v):
    return fixed(v, 2, 3)


def F(v, d):
    return fixed(v, 4, d)


def dot(pixels, x, y, width, colour):
    if width <= 1:
        pixels[(x, y)] = colour
        return
    c2 = 1 if width % 2 == 0 else 0
    lo, hi = -((width - 1) // 2), width // 2
    for j in range(lo, hi + 1):
        for i in range(lo, hi + 1):
            a, b = 2 * i - c2, 2 * j - c2
            if a * a + b * b <= width * width:
                pixels[(x + i, y + j)] = colour


def matrix_solver(pixels, hidden=()):
    """The 701 x 701 scan; `hidden` are rectangles (l, t, r, b) under panels."""
    def read(x, y):
        for l, t, r, b in hidden:
            if l <= x < r and t <= y < b:
                return None
        return pixels.get((x, y))
    found = []
    for r in range(-350, 351):
        for c in range(-350, 351):
            X, Y = CX + c, CY + r
            here = read(X, Y)
            if (here == RED or read(X - 1, Y) == RED) and (here == BLUE or read(X, Y - 1) == BLUE):
                found.append((0.02 * c, -0.02 * r))
                dot(pixels, X, Y, 4, YELLOW)
    return found


def line(pixels, x1, y1, x2, y2, colour):
    """A one-pixel vertical line without its end point."""
    assert x1 == x2
    if y1 == y2:
        return
    s = 1 if y2 > y1 else -1
    for y in range(y1, y2, s):
        pixels[(x1, y)] = colour


def rectangle(pixels, l, t, r, b, pen, brush):
    l, r = min(l, r), max(l, r)
    t, b = min(t, b), max(t, b)
    for y in range(t, b):
        for x in range(l, r):
            edge = x == l or x == r - 1 or y == t or y == b - 1
            pixels[(x, y)] = pen if edge else brush


def base_rectangle(box):
    """The base's pixels as painted: x in [l, r), y in [t, b)."""
    left, right, bottom, top = box
    xs = round(CX + 50 * left), round(CX + 50 * right)
    ys = round(CY - 50 * bottom), round(CY - 50 * top)
    return min(xs), max(xs), min(ys), max(ys)


def matrix_count(pixels, box, step, whole_box):
    """The count at spacing `step`; only grid points inside the base
    rectangle count, as figure or as base."""
    left, right, bottom, top = box
    l, r, t, b = base_rectangle(box)
    i0, i1 = round(40 * left), round(40 * right)
    r0, r1 = round(40 * bottom), round(40 * top)
    if whole_box:
        i0 = min(i0, -(-round(50 * left) // step))
        i1 = max(i1, round(50 * right) // step)
        r0 = min(r0, -(-round(50 * bottom) // step))
        r1 = max(r1, round(50 * top) // step)
    nf = nb = 0
    pts = [(CX + step * i, CY - step * r) for r in range(r0, r1 + 1) for i in range(i0, i1 + 1)]
    pts = [(x, y) for x, y in pts if l <= x < r and t <= y < b]
    for x, y in pts:
        if pixels.get((x, y)) == FIGURE:
            pixels[(x, y)] = pixels[(x + 1, y)] = YELLOW
            nf += 1
    for x, y in pts:
        if pixels.get((x, y)) == BASE:
            nb += 1
    return nf, nb


def next_random(seed):
    seed = (seed * 134775813 + 1) % 2**32
    return seed, seed / 2**32


def curve_figure(f1, f2, start, end, left, right, whole_box=True, seed=0, step=3):
    """Plot, fill (with the random search of the box) and measure."""
    pts = tabulate(f1, f2, start, end)
    pixels = paint({}, pts, start)
    lines = fill_lines(pts, start)
    n = len(pts)
    # the random search, all four extremes from 0
    mx1 = mx2 = mn1 = mn2 = 0.0
    for _ in range(n):
        seed, r1 = next_random(seed)
        seed, _r2 = next_random(seed)
        x = left + r1 * (right - left)
        a, b = f1(x), f2(x)
        mx1, mx2, mn1, mn2 = max(mx1, a), max(mx2, b), min(mn1, a), min(mn2, b)
    bottom, top = min(mn1, mn2), max(mx1, mx2)
    fl, fr = round((left - start) / STEP), round((right - start) / STEP)

    def draw_lines():
        for i in range(fl, fr + 1):
            if i >= 1:
                line(pixels, *lines[i - 1], FIGURE)
    draw_lines()  # the fill
    paint(pixels, pts, start)  # the measurement repaints the graphs
    # the base, its outline in the base colour too
    rectangle(pixels, round(CX + 50 * left), round(CY - 50 * bottom), round(CX + 50 * right),
              round(CY - 50 * top), BASE, BASE)
    draw_lines()
    nf, nb = matrix_count(pixels, (left, right, bottom, top), step, whole_box)
    area = (right - left) * (top - bottom)
    return dict(bottom=bottom, top=top, nf=nf, nb=nb, area=area)


# The regions of tests/app/test_curve_areas.cpp: (f1, f2, functions, range,
# fill limits), each filled with the generator at seed 0 and counted at
# spacing 3; the test asserts the Nф and Nо printed below.
AREA_CASES = [
    ("x*x", "2", lambda x: x * x, lambda x: 2.0, -3, 3, -1, 1),
    ("-x*x", "-2", lambda x: -x * x, lambda x: -2.0, -3, 3, -1, 1),
    ("x*x-4", "0", lambda x: x * x - 4, lambda x: 0.0, -3, 3, -2, 2),
    ("sin(x)", "0", math.sin, lambda x: 0.0, -4, 4, -3, 3),
    ("x", "x*x*x", lambda x: x, lambda x: x * x * x, -2, 2, -1.5, 1.5),
    ("abs(x)", "3-abs(x)", abs, lambda x: 3 - abs(x), -3, 3, -2, 2),
    ("3*sin(2*x)", "1", lambda x: 3 * math.sin(2 * x), lambda x: 1.0, -2, 2, -1, 1.5),
    ("4*x", "0", lambda x: 4 * x, lambda x: 0.0, -2, 2, 0, 1),
    ("exp(x)", "0", math.exp, lambda x: 0.0, -3, 2, -2, 1.5),
    ("x-1", "2", lambda x: x - 1, lambda x: 2.0, -3, 3, 1, 3),
    ("cos(x)+3", "1", lambda x: math.cos(x) + 3, lambda x: 1.0, 0, 5, 2, 4),
    ("2*sqrt(x)", "x*x/2", lambda x: 2 * math.sqrt(x), lambda x: x * x / 2, 0, 4, 0.5, 2.5),
    # the thin region, 0.1 high
    ("x*x", "x*x+0.1", lambda x: x * x, lambda x: x * x + 0.1, -3, 3, -1, 1),
]


def area_counts(step=3):
    """(f1, f2, Nф, Nо) of AREA_CASES; Nо counts the figure's points too."""
    out = []
    for f1, f2, g1, g2, start, end, left, right in AREA_CASES:
        r = curve_figure(g1, g2, start, end, left, right, True, 0, step)
        out.append((f1, f2, r['nf'], r['nf'] + r['nb']))
    return out


if __name__ == '__main__':
    for f1, f2, nf, nb in area_counts():
        print('test_curve_areas: %s / %s: Nф %d, Nо %d' % (f1, f2, nf, nb))
    print('x, -x over -2..2:', len(tabulate(lambda x: x, lambda x: -x, -2, 2)), 'points;',
          [(g[0], g[1], g[2]) for g in groups(candidates(tabulate(lambda x: x, lambda x: -x, -2, 2)))])
