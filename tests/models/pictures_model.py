"""Independent model of the counts on the picture figure and the land plot.

It reads the window as the scenario runner shows it (`shot`), right after the
figure was chosen, and redoes the lattices from the pixels:

    ./build-test/scenario-run tests/models/pictures_shots.scn   (writes /tmp/*.png)
    python3 tests/models/pictures_model.py /tmp/picture_figure.png /tmp/land_plot.png

The numbers it prints are the ones the scenarios of the two figures expect.
"""
import sys

from png import read_png

MENU = 19  # the client area starts below the menu bar
FIGURE, BASE, PLOT = (0, 200, 0), (210, 255, 255), (35, 177, 77)


def client(path):
    width, height, rows = read_png(path)
    return rows[MENU:]


def pixel(img, x, y):
    if 0 <= y < len(img) and 0 <= x < len(img[0]):
        return img[y][x]
    return None


def matrix_count(img, step, box=(-3, 3, -2, 2), centre=(914, 278)):
    """The point matrix on the picture figure: figure points, then base
    points (the figure lies on its base, so they count for it too)."""
    left, right, bottom, top = box
    cx, cy = centre
    nf = nb = 0
    for r in range(round(40 * bottom), round(40 * top) + 1):
        for i in range(round(40 * left), round(40 * right) + 1):
            p = pixel(img, cx + step * i, cy - step * r)
            nf += p == FIGURE
            nb += p == BASE
    return nf, nb + nf


def count_colour(img, colour, rect=None):
    x0, y0, x1, y1 = rect or (0, 0, len(img[0]), len(img))
    return sum(1 for y in range(y0, y1) for x in range(x0, x1) if img[y][x] == colour)


MAP = (759, 150, 267, 201)  # left, top, width, height


def base_count(step, centre, rows, cols):
    left, top, width, height = MAP
    cx, cy = centre
    return sum(1 for r in rows for c in cols
               if left < cx + step * c < left + width and top < cy - step * r < top + height)


def plot_count(img, step, centre=(892, 250)):
    cx, cy = centre
    return sum(1 for r in range(-120, 121) for c in range(-160, 161)
               if pixel(img, cx + step * c, cy - step * r) == PLOT)


def fixed(v, decimals):
    """F(v, d): 4 significant digits, d decimals, a comma."""
    from decimal import Decimal, ROUND_HALF_EVEN
    if v == 0:
        return '0,' + '0' * decimals
    d = Decimal(repr(v))
    exp = d.adjusted()
    q = d.quantize(Decimal(1).scaleb(exp - 3), rounding=ROUND_HALF_EVEN)
    return f'{q:.{decimals}f}'.replace('.', ',')


def main(picture_png, land_png):
    pic = client(picture_png)
    fig_pixels = count_colour(pic, FIGURE, (738, 150, 738 + 315, 150 + 206))
    base_pixels = count_colour(pic, BASE, (738, 150, 738 + 315, 150 + 206))
    print('picture: figure pixels', fig_pixels, 'base pixels', base_pixels,
          'figure colour elsewhere', count_colour(pic, FIGURE) - fig_pixels,
          'base colour elsewhere', count_colour(pic, BASE) - base_pixels)
    true_area = fig_pixels / 2500
    print('  true area', true_area)
    base_area = 315 / 50 * 206 / 50
    for step in (7, 8, 13, 4, 5, 10, 11, 12):
        nf, nb = matrix_count(pic, step)
        area = nf / nb * base_area
        print(f'  step {step}: Nf {nf} No {nb} ratio {fixed(nf / nb, 4)} '
              f'area {area!r} {fixed(area, 3)} {fixed(area, 5)} '
              f'off {100 * (area - true_area) / true_area:+.2f} %')

    land = client(land_png)
    plot_pixels = count_colour(land, PLOT, (759, 150, 759 + 267, 150 + 201))
    print('land: plot pixels', plot_pixels, 'elsewhere', count_colour(land, PLOT) - plot_pixels)
    base_area = 267 * 1.4 / 50 * (201 * 1.4 / 50)
    print('  base area', repr(base_area), 'true plot area', plot_pixels / (267 * 201) * base_area)
    first = base_count(12, (914, 278), range(-120, 123), range(-160, 163))
    nf = plot_count(land, 12)
    areas = [nf / first * base_area]
    print(f'  first base 12: No {first}; plot Nf {nf} ratio {fixed(nf / first, 4)} '
          f'area {areas[0]!r} {fixed(areas[0], 3)} {fixed(areas[0], 5)}')
    for left in (122, 188, 38, 100, 150):
        step = round(left * 0.28)
        nb = base_count(step, (892, 250), range(-120, 121), range(-160, 161))
        nf = plot_count(land, step)
        area = nf / nb * base_area
        areas.append(area)
        print(f'  knob {left}: step {step} No {nb} Nf {nf} ratio {fixed(nf / nb, 4)} '
              f'area {area!r} {fixed(area, 3)} {fixed(area, 5)}; '
              f'mean so far {sum(areas) / len(areas)!r}')


if __name__ == '__main__':
    main(*sys.argv[1:3])
