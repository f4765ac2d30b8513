#!/usr/bin/env python3
"""The exact areas of the figures and the accuracy of the methods, worked out
from the figures' description and independent of the program: the shapes
from their pixel sizes (a size s draws round(100 s) pixels, the ellipse and
the rectangle round(50 s) high, the square in a circle round(70.5 s)), the
polygon from its corners (vertex k at angle 2k * 3.1415 / n, offsets
truncated, the outline starting at the top point), regions between graphs
from closed forms, drawn contours by the shoelace formula, the pictures from
their pixels; the Monte Carlo counts from methods_model.py, with the 95 %
interval 1.96 So sqrt(p (1 - p) / No).

The scenarios tests/scenarios/accuracy_*.scn take their expected numbers
from here:  python3 tests/models/accuracy_model.py
(the picture and land-plot pixels need the shots of pictures_shots.scn:
 ./build-test/scenario-run tests/models/pictures_shots.scn first).

With --check it compares what it works out with what the scenarios expect
and fails on any difference (CTest runs it so, after the shots):
    python3 tests/models/accuracy_model.py --check [picture.png land.png]
"""
import math
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from curves_model import F, curve_figure  # noqa: E402
from methods_model import Window  # noqa: E402

SCENARIOS = os.path.join(HERE, '..', 'scenarios')

CX, CY = 914, 278  # the plane centre


def rnd(v):
    """Round, halves to even (Python's round)."""
    return round(v)


def sig(v, digits=6):
    """The window's exact values: up to 6 significant digits, comma, minus sign."""
    t = '%.*g' % (digits, v)
    return t.replace('.', ',').replace('-', '−')


def dec(v, decimals=5):
    """The exact area, absolute errors and the interval: fixed decimals,
    comma, minus sign."""
    return ('%.*f' % (decimals, v)).replace('.', ',').replace('-', '−')


def percent(rel):
    v = 100 * rel
    sign = '+' if v > 0 else '−' if v < 0 else ''
    return sign + ('%.2f' % abs(v)).replace('.', ',') + ' %'


def shoelace(pts):
    s = 0
    for i in range(len(pts)):
        x1, y1 = pts[i]
        x2, y2 = pts[(i + 1) % len(pts)]
        s += x1 * y2 - x2 * y1
    return abs(s) / 2


# ------------------------------------------------------------------ shapes

def shapes():
    print('== standard figures (pixels of the figure, exact area, how)')
    for size in (2, 2.5, 1.5, 3):
        full, half, inner = rnd(100 * size), rnd(50 * size), rnd(70.5 * size)
        rows = [
            ('Квадрат', full, full, 'box'),
            ('Прямоугольник', full, half, 'box'),
            ('Круг', full, full, 'oval'),
            ('Эллипс', full, half, 'oval'),
            ('Круг в квадрате', full, full, 'oval'),
            ('Квадрат в окружности', inner, inner, 'box'),
        ]
        for name, w, h, outline in rows:
            if outline == 'box':
                area = w / 50 * h / 50
                how = ('S = a² = %s² = %s' % (sig(w / 50), sig(area)) if w == h else
                       'S = a·b = %s·%s = %s' % (sig(w / 50), sig(h / 50), sig(area)))
            else:
                area = math.pi * (w / 100) * (h / 100)
                how = ('S = π·r² = 3,14159·%s² = %s' % (sig(w / 100), sig(area)) if w == h else
                       'S = π·a·b = 3,14159·%s·%s = %s' % (sig(w / 100), sig(h / 100), sig(area)))
            print(f'  {name} {size}: {w} x {h} px, S = {area!r}  "{how}"')


# ------------------------------------------------------------------ polygons

def polygon(n, s, pi=3.1415):
    r = 50 * s
    top = (CX, CY - rnd(r))
    corners = [top]
    for k in range(1, n + 1):
        th = 2 * k * pi / n
        corners.append((CX + math.trunc(math.sin(th) * r), CY - math.trunc(math.cos(th) * r)))
    return corners


def polygons():
    print('== polygons (outline from the top point through the n vertices)')
    for n, s in ((3, 2), (5, 2), (6, 2), (6, 1.5), (5, 3.5)):
        c = polygon(n, s)
        px = shoelace(c)
        print(f'  n={n} s={s}: corners {c}')
        print(f'     {px} px, S = {px / 2500!r}  "{sig(px / 2500)}"')


# ------------------------------------------------------------------ between graphs

def cos_square():
    r = 0.8
    for _ in range(50):
        r -= (math.cos(r) - r * r) / (-math.sin(r) - 2 * r)
    area = 4 * math.sin(r) - 4 * r ** 3 / 3 + 2 / 3 - 2 * math.sin(1)
    print('== cos(x) and x^2 over -1 .. 1: crossing ±%r, S = %r "%s"' % (r, area, sig(area)))
    # x^2 and 1 over -3 .. 3: 2 (∫_1^3 (x² - 1) + ∫_0^1 (1 - x²)) = 44/3
    print('== x^2 and 1 over -3 .. 3: S = %r "%s"' % (44 / 3, sig(44 / 3)))


def interval(nb, nf, base):
    p = nf / nb
    return base * p, 1.96 * base * math.sqrt(p * (1 - p) / nb)


def interval_text(nb, nf, base, exact):
    c, h = interval(nb, nf, base)
    verdict = 'точная площадь внутри интервала' if c - h <= exact <= c + h else 'точная площадь вне интервала'
    # The ends from the centre and the half-width as printed.
    c5, h5 = round(c, 5), round(h, 5)
    return ('Монте-Карло, последний счёт: Nф = %d из Nо = %d, Sо = %s. 95 %% интервал Sо·p ± 1,96·Sо·√(p(1−p)/Nо): '
            '%s ± %s, от %s до %s: %s' % (nf, nb, F(base, 3), dec(c), dec(h), dec(c5 - h5), dec(c5 + h5), verdict))


def curves_road():
    """accuracy_curves.scn: y = x*x and y = 2 over -1 .. 1, range -3 .. 3: the
    first Monte Carlo count, two knob releases (at 81, then dragged to 80), row
    1 zeroed, then the point matrix and the segment sums."""
    exact = 10 / 3
    print('== x*x and 2 over -1 .. 1: exact', repr(exact), sig(exact))
    w = Window(lambda x: x * x, lambda x: 2.0, -3, 3, -1, 1)
    w.fill()
    first = w.monte_carlo(6100)
    c, h = interval(first['nb'], first['nf'], first['base'])
    rel = (first['area'] - exact) / exact
    print('  first count', first['nb'], first['nf'], repr(first['area']))
    print('    ErrorMonteCarlo', repr(rel), percent(rel), 'abs', F(abs(first['area'] - exact), 5))
    print('    McHalfWidth', repr(h), ' cell "%s ± %s"' % (dec(c), dec(h)))
    print('    "%s"' % interval_text(first['nb'], first['nf'], first['base'], exact))
    rows = []
    for left in (81, 80):
        w.monte_carlo_press()
        r = w.monte_carlo(60 * left)
        rows.append(r['area'])
        c, h = interval(r['nb'], r['nf'], r['base'])
        mean = sum(rows) / len(rows)
        print('  release at %d: %d %d area %r; row "%s" "%s"' % (left, r['nb'], r['nf'], r['area'], F(r['area'], 5),
                                                                percent((r['area'] - exact) / exact)))
        print('    McHalfWidth', repr(h), 'mean', repr(mean), 'ErrorMonteCarlo', repr((mean - exact) / exact),
              percent((mean - exact) / exact))
        print('    "%s"' % interval_text(r['nb'], r['nf'], r['base'], exact))
    kept = rows[1]
    print('  row 1 zeroed: area', repr(kept), 'ErrorMonteCarlo', repr((kept - exact) / exact),
          '"%s" "%s" "%s"' % (F(kept, 5), F(abs(kept - exact), 5), percent((kept - exact) / exact)))
    # Point matrix: the base (its outline too) and the fill counted at
    # spacing 3 by curves_model; the box of x*x and 2 is 0 .. 2 whatever the
    # random sample, so its counts do not depend on the generator.
    counts = curve_figure(lambda x: x * x, lambda x: 2.0, -3, 3, -1, 1)
    nf, no = counts['nf'], counts['nf'] + counts['nb']
    matrix = nf / no * 4
    seg = w.first_walk()
    RESULTS['curves matrix'] = (nf, no, matrix, (matrix - exact) / exact)
    RESULTS['curves segments'] = (seg['area'], (seg['area'] - exact) / exact)
    print('  matrix (%d of %d points):' % (nf, no), repr(matrix), 'ErrorMatrix', repr((matrix - exact) / exact),
          '"%s" "%s" "%s"' % (F(matrix, 5), F(abs(matrix - exact), 5), percent((matrix - exact) / exact)))
    print('  segments:', repr(seg['area']), 'ErrorSegments', repr((seg['area'] - exact) / exact),
          '"%s" "%s" "%s"' % (F(seg['area'], 5), F(abs(seg['area'] - exact), 5),
                              percent((seg['area'] - exact) / exact)))


def beyond_road():
    """accuracy_curves_edges.scn: y = x*x and y = 1 over -3 .. 3 (range
    -3 .. 3) is refused by the fill, its sample drawn all the same; then the
    limits -2.22 .. 2.22, where x*x reaches 4.9284: the fill's sample and the
    first Monte Carlo count of it."""
    w = Window(lambda x: x * x, lambda x: 1.0, -3, 3, -3, 3)
    w.fill()  # refused after its sample: x*x leaves the plane
    print('== x*x and 1 over -3 .. 3: refused, box', w.bottom, w.top)
    w.left, w.right = -2.22, 2.22
    w.fl, w.fr = round((w.left - w.start) / 0.001), round((w.right - w.start) / 0.001)
    w.fill()
    a = 2.22
    exact = 2 * (2 / 3 + (a ** 3 - 1) / 3 - (a - 1))
    r = w.monte_carlo(6100)
    c, h = interval(r['nb'], r['nf'], r['base'])
    print('== x*x and 1 over -2.22 .. 2.22: exact', repr(exact), '"%s"' % sig(exact), 'box', w.bottom, w.top,
          'count', r['nb'], r['nf'], repr(r['area']), 'base', repr(r['base']))
    print('    ErrorMonteCarlo', repr((r['area'] - exact) / exact), percent((r['area'] - exact) / exact),
          'McHalfWidth', repr(h))
    print('    "%s"' % interval_text(r['nb'], r['nf'], r['base'], exact))


# ------------------------------------------------------------------ drawings and pictures

def drawn():
    # accuracy_figures.scn draws a right triangle: (200, 260) to (260, 260)
    # to (260, 200) and back towards the start, every 10 pixels.
    pts = [(200 + 10 * k, 260) for k in range(7)] + [(260, 260 - 10 * k) for k in range(1, 7)] + \
          [(260 - 10 * k, 200 + 10 * k) for k in range(1, 6)]
    px = shoelace(pts)
    print('== drawn triangle: %d points, %r px, S = %r "%s"' % (len(pts), px, px / 2500, sig(px / 2500)))
    print('   points:', ' '.join('%d,%d' % p for p in pts))


def pictures(shots=('/tmp/picture_figure.png', '/tmp/land_plot.png')):
    if not all(os.path.exists(p) for p in shots):
        print('== pictures: run tests/models/pictures_shots.scn for the shots')
        return False
    from pictures_model import base_count, client, count_colour, plot_count, FIGURE, PLOT
    # The pixels of each picture's colour in the shot of the window, inside
    # the picture's rectangle.
    land_shot = client(shots[1])
    fig = count_colour(client(shots[0]), FIGURE, (738, 150, 738 + 315, 150 + 206))
    plot = count_colour(land_shot, PLOT, (759, 150, 759 + 267, 150 + 201))
    print('== picture figure: %d px, S = %r "%s"' % (fig, fig / 2500, sig(fig / 2500)))
    land = plot * (1.4 / 50) ** 2
    print('== land plot: %d px, S = %r "%s"' % (plot, land, sig(land)))
    # Its first measurement (pictures_landplot.scn): the lattice of spacing 12
    # about (914, 278), base points inside the map, plot points on the shot.
    nb = base_count(12, (914, 278), range(-120, 123), range(-160, 163))
    nf = plot_count(land_shot, 12)
    first = nf / nb * (267 * 1.4 / 50) * (201 * 1.4 / 50)
    RESULTS['picture'] = (fig, fig / 2500)
    RESULTS['land plot'] = (plot, land, nf, nb, (first - land) / land)
    print('   first measurement (%d plot points of %d) %r: ErrorMatrix %r "%s"' %
          (nf, nb, first, (first - land) / land, percent((first - land) / land)))
    return True


def square_counts(size, step):
    """The point matrix on a square of size s, its base slid to the stop line:
    the figure round(100 s) pixels square about the plane centre, x and y in
    [c - w/2, c + w/2); the base as large, its top on y = round(CY + 50 s).
    Grid points (CX + E i, CY - E r); Nф on the figure, Nо on the base."""
    w = rnd(100 * size)
    x0, y0 = CX - w // 2, CY - w // 2
    top = rnd(CY + 50 * size)
    span = range(-1000, 1001)
    cols = [i for i in span if x0 <= CX + step * i < x0 + w]
    fig_rows = [r for r in span if y0 <= CY - step * r < y0 + w]
    base_rows = [r for r in span if top <= CY - step * r < top + w]
    return len(cols) * len(fig_rows), len(cols) * len(base_rows)


def square_series():
    # accuracy_figures.scn: a square of size 1 (exact 4) measured as in
    # slider_knob.scn: the first count at spacing 7, then the knob's release
    # at its design place 84, spacing round(84 / 10) = 8.
    nf1, nb1 = square_counts(1, 7)
    nf2, nb2 = square_counts(1, 8)
    first, row = nf1 / nb1 * 4, nf2 / nb2 * 4
    RESULTS['square'] = (nf1, nb1, nf2, nb2, first, row, (row - 4) / 4)
    print('== square 1: first %d of %d, %r (error %r), release %d of %d, %r (error %r) "%s" "%s"' %
          (nf1, nb1, first, (first - 4) / 4, nf2, nb2, row, (row - 4) / 4, F(row, 5), percent((row - 4) / 4)))


# ------------------------------------------------------------------ the check

RESULTS = {}


def expected(scenario, what, after):
    """(value, tolerance) of each `expect state NAME v [±t]`, or each text of
    `expect cell GRID c r "text"` / `expect caption NAME "text"`, in order,
    from the first line `after` of the scenario on."""
    out = []
    seen = False
    for line in open(os.path.join(SCENARIOS, scenario), encoding='utf-8'):
        line = line.strip()
        seen = seen or line == after
        if not seen or not line.startswith('expect ' + what + ' '):
            continue
        rest = line[len('expect ' + what + ' '):]
        if rest.endswith('"'):
            out.append(rest[rest.index('"') + 1:-1])
        else:
            m = re.match(r'(\S+)(?:\s+±(\S+))?$', rest)
            out.append((float(m.group(1)), float(m.group(2) or 0)))
    return out


def check(pictures_done):
    failures = []

    def same(scenario, after, what, got):
        want = expected(scenario, what, after)
        if not want:
            failures.append('%s: no "expect %s" after "%s"' % (scenario, what, after))
            return
        want = want[0]
        if isinstance(want, tuple):
            ok = abs(got - want[0]) <= max(want[1], 1e-15 * abs(want[0]))
        else:
            ok = got == want
        print('  %s %s: %s, model %r' % ('ok  ' if ok else 'FAIL', scenario, what, got))
        if not ok:
            failures.append('%s: expect %s %r, the model gives %r' % (scenario, what, want, got))

    print('== the scenarios against the model')
    nf, no, matrix, error = RESULTS['curves matrix']
    curves = 'accuracy_curves.scn'
    same(curves, 'click Label9', 'state ExactArea', 10 / 3)
    same(curves, 'click Label28', 'state ErrorMatrix', error)
    same(curves, 'click Label28', 'cell ExMethods 1 2', F(matrix, 5))
    area, error = RESULTS['curves segments']
    same(curves, 'click Label18', 'state ErrorSegments', error)
    same(curves, 'click Label18', 'cell ExMethods 1 3', F(area, 5))
    nf1, nb1, nf2, nb2, first, row, error = RESULTS['square']
    figures = 'accuracy_figures.scn'
    same(figures, 'release Image9 8 8', 'state ErrorMatrix', error)
    # The window shows the area of the comparison grid, which keeps the
    # first count until a row is zeroed, and the error of that area as
    # shown; the series' row shows the release.
    shown = F(first, 5)
    same(figures, 'release Image9 8 8', 'cell ExMethods 1 2', shown)
    same(figures, 'release Image9 8 8', 'cell ExMethods 3 2', percent((float(shown.replace(',', '.')) - 4) / 4))
    same(figures, 'release Image9 8 8', 'cell ExSeries 1 1', F(row, 5))
    if pictures_done:
        fig, area = RESULTS['picture']
        same(figures, 'click Image20', 'caption ExHow', 'по пикселям рисунка: %s / 2 500 = %s' % (grouped(fig), sig(area)))
        plot, land, nf, nb, error = RESULTS['land plot']
        same(figures, 'click Image24', 'state ExactArea', land)
        same(figures, 'click Label32', 'state ErrorMatrix', error)
    else:
        failures.append('no shots of the pictures to read')
    for f in failures:
        print('MISMATCH:', f)
    return not failures


def grouped(n):
    s = str(n)
    groups = []
    while s:
        groups.insert(0, s[-3:])
        s = s[:-3]
    return ' '.join(groups)


if __name__ == '__main__':
    args = [a for a in sys.argv[1:] if a != '--check']
    shapes()
    polygons()
    cos_square()
    curves_road()
    beyond_road()
    drawn()
    square_series()
    done = pictures(*([tuple(args[:2])] if len(args) >= 2 else []))
    if '--check' in sys.argv[1:]:
        sys.exit(0 if check(done) else 1)
