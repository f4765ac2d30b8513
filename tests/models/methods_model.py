#!/usr/bin/env python3
"""A small model of the Monte Carlo and segment-sum methods on the figure
between two graphs, written from their description and independent of the
program: the random sampling of the box with the window's one generator
(seed 0, never re-seeded), the counts of the sample entries of the current
pass, the walks over the fill lines and their summed lengths, and the mean
of the three methods with its deviation.

The scenarios tests/scenarios/methods_*.scn take their expected numbers from
here:  python3 tests/models/methods_model.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from curves_model import F, STEP, curve_figure, fill_row, next_random, tabulate  # noqa: E402

N = 20000


class Window:
    """What the methods share: the generator, the box, the sample and the
    extremes, the fill-line base rows."""

    def __init__(self, f1, f2, start, end, left, right):
        self.f1, self.f2 = f1, f2
        self.start = start
        self.pts = tabulate(f1, f2, start, end)
        self.n = len(self.pts)  # TabCount
        self.seed = 0
        self.left, self.right = left, right
        self.bottom = self.top = 0.0  # the entry start empties the box
        self.mx1 = self.mx2 = self.mn1 = self.mn2 = 0.0
        self.X = [0.0] * (N + 1)
        self.Y = [0.0] * (N + 1)
        self.lo = [0.0] * (N + 1)
        self.hi = [0.0] * (N + 1)
        self.topY = {}
        self.bottomY = {}
        self.fl = round((left - start) / STEP)
        self.fr = round((right - start) / STEP)

    def rnd(self):
        self.seed, r = next_random(self.seed)
        return r

    def sample(self, zero_seeds):
        if zero_seeds:
            self.mx1 = self.mx2 = self.mn1 = self.mn2 = 0.0
        else:
            self.mx1, self.mn1 = self.lo[1], self.hi[1]
        for i in range(1, self.n + 1):
            r1 = self.rnd()
            x = self.left + r1 * (self.right - self.left)
            r2 = self.rnd()
            y = self.bottom + r2 * (self.top - self.bottom)
            a, b = self.f1(x), self.f2(x)
            self.X[i], self.Y[i], self.lo[i], self.hi[i] = x, y, a, b
            if a >= self.mx1:
                self.mx1 = a
            if b >= self.mx2:
                self.mx2 = b
            if a <= self.mn1:
                self.mn1 = a
            if b <= self.mn2:
                self.mn2 = b
            self.bottom = self.mn2 if self.mn1 > self.mn2 else self.mn1
            self.top = self.mx1 if self.mx1 >= self.mx2 else self.mx2

    def write_base_rows(self, first):
        for i in range(first, self.fr + 1):
            self.topY[i] = round(50 * self.top)
            self.bottomY[i] = round(50 * self.bottom)

    # -------------------------------------------------------------- commands

    def fill(self):
        self.sample(zero_seeds=True)
        self.write_base_rows(self.fl)

    def monte_carlo(self, points):
        """Counts the first `points` entries, never more than the pass wrote."""
        n = min(points, self.n, N)
        nb = nf = 0
        for k in range(1, n + 1):
            x, y, a, b = self.X[k], self.Y[k], self.lo[k], self.hi[k]
            inside = self.left <= x <= self.right
            if inside and self.bottom <= y <= self.top:
                nb += 1
            if inside and min(a, b) <= y <= max(a, b):
                nf += 1
        area = (self.right - self.left) * (self.top - self.bottom)
        return dict(nb=nb, nf=nf, area=nf / nb * area, base=area)

    def monte_carlo_press(self):
        self.sample(zero_seeds=False)
        self.write_base_rows(self.fl)

    def segments_press(self):
        self.sample(zero_seeds=False)
        self.write_base_rows(self.fl + 1)

    def segment_walk(self, lines):
        db = df = 0.0
        for p in lines:
            db += abs(self.topY[p] - self.bottomY[p]) / 50
            _, a, b = self.pts[p - 1]
            df += abs(fill_row(a) - fill_row(b)) / 50
        width, height = self.right - self.left, self.top - self.bottom
        return dict(count=len(lines), db=db, df=df, area=df / db * width * height, base=width * height)

    def first_walk(self, step=40):
        lines, p = [], self.fl - 10
        while p + step <= self.fr:
            p += step
            lines.append(p)
        return self.segment_walk(lines)

    def knob_walk(self, step):
        lines, p = [], self.fl
        while p < self.fr - step:
            p += step
            lines.append(p)
        return self.segment_walk(lines)


def mean_of_methods(mc, matrix, seg):
    mean = (mc + matrix + seg) / 3
    dev = (abs(mean - mc) + abs(mean - matrix) + abs(mean - seg)) / 3
    cells = [F(a, 5) + '±' + F(abs(a - mean), 5) for a in (mc, matrix, seg)]
    return 'Площадь фигуры= ' + F(mean, 5) + ' ± ' + F(dev, 5), cells


def show(title, d):
    print(title, {k: (F(v, 6) + ' ' + repr(v) if isinstance(v, float) else v) for k, v in d.items()})


def all_three():
    """methods_all_three.scn: y = x*x and y = 2 over -1 .. 1, range -3 .. 3;
    fill, point matrix, Monte Carlo, segments, the mean."""
    f1, f2 = (lambda x: x * x), (lambda x: 2.0)
    w = Window(f1, f2, -3, 3, -1, 1)
    w.fill()
    print('fill box', w.bottom, w.top, 'TabCount', w.n)
    m = curve_figure(f1, f2, -3, 3, -1, 1)
    matrix = m['nf'] / (m['nb'] + m['nf']) * m['area']
    print('matrix', m['nf'], m['nb'] + m['nf'], matrix, F(matrix, 3), F(matrix, 5))
    mc = w.monte_carlo(6100)
    show('monte carlo 6100', mc)
    stale = dict(mc)
    print('  (counting 6100 entries would add 99 zero entries to both counts:', mc['nf'] + 99, mc['nb'] + 99, ')')
    seg = w.first_walk()
    show('segments', seg)
    print(mean_of_methods(mc['area'], matrix, seg['area']))
    return stale


def monte_carlo_knob():
    """methods_montecarlo.scn: y = x*x and y = 2 over -1 .. 1; the first
    count, then releases with the value label at 81 (no move), 80, 7, 50 and
    50 again (no move); then rows 3 and 1 zeroed."""
    f1, f2 = (lambda x: x * x), (lambda x: 2.0)
    w = Window(f1, f2, -3, 3, -1, 1)
    w.fill()
    show('first count', w.monte_carlo(6100))
    areas = []
    for left in (81, 80, 7, 50, 50):
        w.monte_carlo_press()
        r = w.monte_carlo(60 * left)
        areas.append(r['area'])
        show('release %d (%d points)' % (left, 60 * left), r)
        print('   ratio', F(r['nf'] / r['nb'], 4), 'row area', F(r['area'], 6), 'mean', repr(sum(areas) / len(areas)))
    kept = [a for i, a in enumerate(areas) if i != 2]
    print('row 3 zeroed: mean', repr(sum(kept) / 4), F(sum(kept) / 4, 5), 'sum', repr(sum(kept)))
    kept = [a for i, a in enumerate(areas) if i not in (0, 2)]
    print('rows 3, 1 zeroed: mean', repr(sum(kept) / 3), F(sum(kept) / 3, 5))


def segments_knob():
    """methods_segments.scn: y = x*x and y = 1 - x over -1 .. 1; the first
    walk, then releases with 324, 196, 16 indices between the segments."""
    f1, f2 = (lambda x: x * x), (lambda x: 1 - x)
    w = Window(f1, f2, -3, 3, -1, 1)
    w.fill()
    print('fill box', repr(w.bottom), repr(w.top), 'rows', w.topY[w.fl], w.bottomY[w.fl])
    show('first walk', w.first_walk())
    areas = []
    for step in (324, 196, 16):
        w.segments_press()
        r = w.knob_walk(step)
        areas.append(r['area'])
        show('release step %d' % step, r)
        print('   box', repr(w.bottom), repr(w.top), 'cells', F(r['db'], 5), F(r['df'], 5), F(r['df'] / r['db'], 5),
              F(r['base'], 5), F(r['area'], 5), 'mean', repr(sum(areas) / len(areas)))


if __name__ == '__main__':
    all_three()
    print()
    monte_carlo_knob()
    print()
    segments_knob()
