#!/usr/bin/env python3
"""How fast the errors of the segment sums and of Monte Carlo fall with the
number of points, worked out independently of the program: the tolerances of
tests/accuracy/test_convergence.cpp come from the theory below and are
checked here on plain models.

Segment sums. The experiment puts N = round(W / h) equal strips across the
region (h one of the spacings the segment knob offers, 0.016 to 0.196) and
one segment in the middle of each: the area is the midpoint rule
W/N * sum |f1 - f2|(x_k).
  - Smooth ends, x(2 - x) over [0, 2]: f'' = -2, and the midpoint rule's
    error is exactly W h^2 |f''| / 24 = 2/(3 N^2), a relative error of
    1/(2 N^2): a factor of (N1/N2)^2, near 4, per halving of the spacing.
  - Round ends, the disc between sqrt(1 - x^2) and -sqrt(1 - x^2): near an
    end the chord is 2 sqrt(2 d) (d the distance to the end), and the
    midpoint rule's error is c h^(3/2) (1 + O(h)) (the generalised
    Euler-Maclaurin expansion for a square-root end): a factor near
    2^(3/2) = 2.83 per halving; the model shows how near at these N.

Monte Carlo. With n points in the base and p = S/So, the relative error of
one count has a standard deviation sigma/sqrt(n), sigma^2 = (1 - p)/p. The
experiment takes the root mean square of R repetitions at each n; R times its
square over sigma^2/n is chi-squared with R degrees of freedom, so ln(rms)
scatters about ln(sigma) - ln(n)/2 with a standard deviation of about
1/sqrt(2R) (0.22 for R = 10). The least-squares slope over the 8 sizes 500,
1000, ... 64000 (ln n spaced by ln 2) then scatters about -1/2 with a
standard deviation of 1/sqrt(2R) / sqrt(Sxx), Sxx = (ln 2)^2 * 42 = 20.2:
0.050; the mean of 5 seeds 0.022. The test's band [-0.6, -0.4] is 4.5 such
deviations either side.

The experiment on the window's figure between y = x*x and y = 2 over -1..1
(tests/scenarios/convergence_experiment.scn): the point matrix counts a
copy of the base rectangle and the fill lines at the knob's spacings 4 to 13
(curves_model's painting and count), Monte Carlo throws its points with the
program's generator from the experiment's seed 1, the segment sums take the
midpoint rule; each gives the slope the scenario expects.

Run:  python3 tests/models/convergence_model.py        (about a minute)
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from curves_model import (BASE, CX, CY, FIGURE, STEP, fill_lines, line, matrix_count,  # noqa: E402
                          next_random, rectangle, tabulate)


def midpoint(f, a, b, n):
    h = (b - a) / n
    return h * sum(f(a + (k + 0.5) * h) for k in range(n))


def strips(width):
    """The numbers of strips of the knob's spacings, in the order they come."""
    out = []
    for left in range(12, 58):
        h = 4 * (left - 8) * 0.001
        n = max(1, round(width / h))  # Python rounds halves to even
        if n not in out:
            out.append(n)
    return out


def fit(points):
    xs = [math.log(n) for n, e in points if e > 0]
    ys = [math.log(e) for n, e in points if e > 0]
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    sxx = sum((x - mx) ** 2 for x in xs)
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sxx


def halvings(errors, width):
    """Error factors for the spacing pairs (h, 2h) the knob offers."""
    out = []
    for left in range(12, 58):
        h = 4 * (left - 8) * 0.001
        for other in range(12, 58):
            if 4 * (other - 8) == 8 * (left - 8):
                n1, n2 = max(1, round(width / h)), max(1, round(width / (2 * h)))
                out.append((n1, n2, errors[n2] / errors[n1]))
    return out


def segments():
    smooth = lambda x: x * (2 - x)  # noqa: E731
    exact = 4 / 3
    errors = {}
    for n in strips(2):
        errors[n] = abs(midpoint(smooth, 0, 2, n) - exact) / exact
        assert abs(errors[n] - 1 / (2 * n * n)) < 1e-12, n
    print('x(2-x): relative error 1/(2N^2) at every N; slope %.4f' % fit(errors.items()))
    for n1, n2, k in halvings(errors, 2):
        print('  N %3d -> %3d: factor %.3f (squared ratio %.3f)' % (n2, n1, k, (n1 / n2) ** 2))

    disc = lambda x: 2 * math.sqrt(max(0.0, 1 - x * x))  # noqa: E731
    errors = {n: abs(midpoint(disc, -1, 1, n) - math.pi) / math.pi for n in strips(2)}
    print('disc: slope %.4f' % fit(errors.items()))
    factors = []
    for n1, n2, k in halvings(errors, 2):
        factors.append(k / (n1 / n2) ** 1.5)
        print('  N %3d -> %3d: factor %.3f, over (N1/N2)^1.5: %.3f' % (n2, n1, k, factors[-1]))
    print('  factor / (N1/N2)^1.5 from %.3f to %.3f' % (min(factors), max(factors)))


def monte_carlo(seeds=30, reps=10):
    sizes = [500 * 2 ** k for k in range(8)]
    slopes = []
    for seed in range(seeds):
        rng = random.Random(seed)
        points = []
        for n in sizes:
            sq = 0.0
            for _ in range(reps):
                inside = 0
                for _ in range(n):
                    x, y = 2 * rng.random() - 1, 2 * rng.random() - 1
                    if x * x + y * y <= 1:
                        inside += 1
                est = inside / n * 4
                sq += ((est - math.pi) / math.pi) ** 2
            points.append((n, math.sqrt(sq / reps)))
        slopes.append(fit(points))
    mean = sum(slopes) / len(slopes)
    sd = math.sqrt(sum((s - mean) ** 2 for s in slopes) / (len(slopes) - 1))
    sxx = (math.log(2) ** 2) * 42
    print('Monte Carlo on a disc, R = %d: slope mean %.3f, sd %.3f (theory %.3f); '
          'min %.3f max %.3f over %d experiments'
          % (reps, mean, sd, 1 / math.sqrt(2 * reps) / math.sqrt(sxx), min(slopes), max(slopes), seeds))
    means5 = [sum(slopes[i:i + 5]) / 5 for i in range(0, len(slopes) - 4, 5)]
    print('  means of 5: ' + ' '.join('%.3f' % m for m in means5))


def window_experiment(f1, f2, start, end, left, right, exact, seed=1):
    """The experiment on a figure filled right after the program started."""
    pts = tabulate(f1, f2, start, end)
    lines = fill_lines(pts, start)
    # The fill's random search of the box from the window's seed 0.
    s = 0
    mx1 = mx2 = mn1 = mn2 = 0.0
    for _ in range(len(pts)):
        s, r1 = next_random(s)
        s, _r2 = next_random(s)
        x = left + r1 * (right - left)
        a, b = f1(x), f2(x)
        mx1, mx2, mn1, mn2 = max(mx1, a), max(mx2, b), min(mn1, a), min(mn2, b)
    bottom, top = min(mn1, mn2), max(mx1, mx2)
    window_seed = s
    fl, fr = round((left - start) / STEP), round((right - start) / STEP)
    base = (right - left) * (top - bottom)

    matrix = []
    for step in range(4, 14):
        pixels = {}
        rectangle(pixels, round(CX + 50 * left), round(CY - 50 * bottom), round(CX + 50 * right),
                  round(CY - 50 * top), BASE, BASE)
        for i in range(max(fl, 1), fr + 1):
            line(pixels, *lines[i - 1], FIGURE)
        nf, nb = matrix_count(pixels, (left, right, bottom, top), step, True)
        nb += nf
        matrix.append((nb, abs(nf / nb * base - exact) / exact))

    mc, s = [], seed
    for n in [500 * 2 ** k for k in range(8)]:
        sq = 0.0
        for _ in range(10):
            inside = 0
            for _ in range(n):
                s, r1 = next_random(s)
                s, r2 = next_random(s)
                x = left + r1 * (right - left)
                y = bottom + r2 * (top - bottom)
                lo, hi = f1(x), f2(x)
                if hi <= y <= lo or lo <= y <= hi:
                    inside += 1
            sq += (abs(inside / n * base - exact) / exact) ** 2
        mc.append((n, math.sqrt(sq / 10)))

    width = right - left
    seg = {}
    for n in strips(width):
        seg[n] = abs(midpoint(lambda x: abs(f1(x) - f2(x)), left, right, n) - exact) / exact
    print('window, box %g..%g x %g..%g, its RandomSeed after the fill %d:' % (left, right, bottom, top, window_seed))
    print('  point matrix (No, error): ' + ' '.join('(%d, %.5f)' % p for p in matrix))
    print('  SlopeMatrix %.9f  SlopeMonteCarlo %.9f  SlopeSegments %.9f'
          % (fit(matrix), fit(mc), fit(seg.items())))


if __name__ == '__main__':
    # The scenario runs the experiment twice: seeds 1 and 2.
    for experiment_seed in (1, 2):
        window_experiment(lambda x: x * x, lambda x: 2.0, -3, 3, -1, 1, 10 / 3, seed=experiment_seed)
    segments()
    monte_carlo()
