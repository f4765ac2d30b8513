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
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from curves_model import F  # noqa: E402
from methods_model import Window  # noqa: E402

CX, CY = 914, 278  # the plane centre


def rnd(v):
    """Round, halves to even (Python's round)."""
    return round(v)


def sig(v, digits=6):
    """The window's exact values: up to 6 significant digits, comma, minus sign."""
    t = '%.*g' % (digits, v)
    return t.replace('.', ',').replace('-', '−')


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
    return ('Монте-Карло, последний счёт: Nф = %d из Nо = %d, Sо = %s. 95 %% интервал Sо·p ± 1,96·Sо·√(p(1−p)/Nо): '
            '%s ± %s, от %s до %s: %s' % (nf, nb, F(base, 3), F(c, 5), F(h, 5), F(c - h, 5), F(c + h, 5), verdict))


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
    print('    McHalfWidth', repr(h), ' cell "%s ± %s"' % (F(c, 5), F(h, 5)))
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
    # Point matrix and segment sums: these depend on the counts of the drawing.
    matrix = 938 / 1092 * 4
    seg = w.first_walk()
    print('  matrix (938 of 1092 points):', repr(matrix), 'ErrorMatrix', repr((matrix - exact) / exact),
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
        return
    from pictures_model import client, count_colour, FIGURE, PLOT
    fig = count_colour(client(shots[0]), FIGURE, (738, 150, 738 + 315, 150 + 206))
    plot = count_colour(client(shots[1]), PLOT, (759, 150, 759 + 267, 150 + 201))
    print('== picture figure: %d px, S = %r "%s"' % (fig, fig / 2500, sig(fig / 2500)))
    land = plot * (1.4 / 50) ** 2
    print('== land plot: %d px, S = %r "%s"' % (plot, land, sig(land)))
    # Its first measurement (pictures_landplot.scn): 192 plot points of 374.
    first = 192 / 374 * (267 * 1.4 / 50) * (201 * 1.4 / 50)
    print('   first measurement %r: ErrorMatrix %r "%s"' % (first, (first - land) / land, percent((first - land) / land)))


def square_series():
    # accuracy_figures.scn: a square of size 1 (exact 4) measured as in
    # slider_knob.scn: 225 of 210 points, then the knob's release 169 of 156.
    first, row = 225 / 210 * 4, 169 / 156 * 4
    print('== square 1: first %r (error %r), release %r (error %r) "%s" "%s"' %
          (first, (first - 4) / 4, row, (row - 4) / 4, F(row, 5), percent((row - 4) / 4)))


if __name__ == '__main__':
    shapes()
    polygons()
    cos_square()
    curves_road()
    beyond_road()
    drawn()
    square_series()
    pictures()
