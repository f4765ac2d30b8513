#include "Canvas.h"

#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstdlib>
#include <utility>

namespace {

long long floorDiv2(long long a) { return a >= 0 ? a / 2 : -((-a + 1) / 2); }

// The pixels of row y whose centres lie inside the ellipse inscribed in
// [l, r) x [t, b): x from `x0` to `x1`; false when there are none. In
// doubled coordinates, about the ellipse's centre, a pixel's centre is
// ex = 2x + 1 - (l + r), ey = 2y + 1 - (t + b), and it lies inside when
// ex² H² + ey² W² <= W² H²: for the row that is |ex| <= m, m the whole
// square root of W² (H² - ey²) / H², all in exact integers.
bool ellipseSpan(int y, int l, int t, int r, int b, int& x0, int& x1)
{
    const __int128 W = r - l, H = b - t;
    if (W <= 0 || H <= 0)
        return false;
    const __int128 ey = 2 * __int128(y) + 1 - (__int128(t) + b);
    const __int128 rest = W * W * (H * H - ey * ey);
    if (rest < 0)
        return false;
    const long long q = (long long)(rest / (H * H));
    long long m = (long long)std::sqrt((long double)q);
    while (m > 0 && (__int128)m * m > q)
        --m;
    while ((__int128)(m + 1) * (m + 1) <= q)
        ++m;
    const long long sum = (long long)l + r - 1;
    x0 = int(-floorDiv2(-(sum - m)));
    x1 = int(floorDiv2(sum + m));
    return x0 <= x1;
}

// For a line along one axis at `fixed`, walking from `from` to `to`: false
// when it never comes within [lo, hi] of the image on either axis; else
// moves `from` up to the edge of that range if it starts beyond it.
bool reach(int fixed, long long fixedLo, long long fixedHi, int& from, int to, long long lo, long long hi)
{
    if (fixed < fixedLo || fixed > fixedHi)
        return false;
    if (from < lo) {
        if (to <= lo)
            return false;
        from = int(lo);
    } else if (from > hi) {
        if (to >= hi)
            return false;
        from = int(hi);
    }
    return true;
}

} // namespace

Canvas::Canvas(QImage* image, const std::vector<std::uint8_t>* mask) { attach(image, mask); }

void Canvas::attach(QImage* image, const std::vector<std::uint8_t>* mask)
{
    image_ = image;
    mask_ = mask;
    if (image_ && !image_->isNull()) {
        bits_ = reinterpret_cast<std::uint32_t*>(image_->bits());
        w_ = image_->width();
        h_ = image_->height();
        stride_ = int(image_->bytesPerLine() / 4);
    } else {
        bits_ = nullptr;
        w_ = h_ = stride_ = 0;
    }
    setClip(QRect());
}

Color Canvas::pixel(int x, int y) const
{
    if (!inside(x, y))
        return NoColor;
    return bits_[std::size_t(y) * stride_ + x] & 0xFFFFFFu;
}

void Canvas::setPixel(int x, int y, Color c) { put(x, y, c); }

void Canvas::dot(int x, int y, int width, Color c)
{
    if (width <= 1) {
        put(x, y, c);
        return;
    }
    // Doubled offsets from the dot's centre; even widths centre between pixels.
    const int c2 = (width % 2 == 0) ? 1 : 0;
    const int lo = -(width - 1) / 2, hi = width / 2;
    for (int j = lo; j <= hi; ++j)
        for (int i = lo; i <= hi; ++i) {
            const int a = 2 * i - c2, b = 2 * j - c2;
            if (a * a + b * b <= width * width)
                put(x + i, y + j, c);
        }
}

void Canvas::lineTo(int x2, int y2)
{
    int x = pos_.x(), y = pos_.y();
    pos_ = QPoint(x2, y2);
    if (!pen.visible)
        return;
    const int width = std::max(1, pen.width);
    const long long dx = std::llabs((long long)x2 - x), dy = -std::llabs((long long)y2 - y);
    const int sx = x < x2 ? 1 : -1, sy = y < y2 ? 1 : -1;
    long long err = dx + dy;
    // Far outside the image nothing can be painted; stop walking there.
    const long long margin = width + 2;
    // A vertical or horizontal line (fill lines, segments and chords are
    // vertical) can begin a hundred thousand pixels away, where a function
    // value is huge; it steps along one axis only, so its walk may start
    // where it comes within reach of the image, with the same pixels.
    if (x == x2 && !reach(x, -margin, w_ + margin, y, y2, -margin, h_ + margin))
        return;
    if (y == y2 && !reach(y, -margin, h_ + margin, x, x2, -margin, w_ + margin))
        return;
    for (;;) {
        const bool atEnd = x == x2 && y == y2;
        if (atEnd && width == 1)
            break; // thin lines leave their end point unpainted
        dot(x, y, width, pen.color);
        if (atEnd)
            break;
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
        // Leave early once the walk has left the image for good.
        if ((sx > 0 && x > w_ + margin) || (sx < 0 && x < -margin && x2 < -margin) ||
            (sy > 0 && y > h_ + margin) || (sy < 0 && y < -margin && y2 < -margin))
            break;
    }
}

void Canvas::paintBox(int l, int t, int r, int b, bool round)
{
    if (l > r)
        std::swap(l, r);
    if (t > b)
        std::swap(t, b);
    const int x0 = std::max(l, 0), x1 = std::min(r, w_);
    const int y0 = std::max(t, 0), y1 = std::min(b, h_);
    const int pw = pen.visible ? std::max(1, pen.width) : 0;
    const int il = l + pw, it = t + pw, ir = r - pw, ib = b - pw;
    for (int y = y0; y < y1; ++y) {
        // The row's pixels inside the shape, and inside its outline.
        int from = x0, to = x1 - 1;
        int innerFrom = il, innerTo = ir - 1;
        if (round) {
            int a, z;
            if (!ellipseSpan(y, l, t, r, b, a, z))
                continue;
            from = std::max(from, a);
            to = std::min(to, z);
            if (pw > 0 && !ellipseSpan(y, il, it, ir, ib, innerFrom, innerTo))
                innerFrom = 1, innerTo = 0;
        } else if (pw > 0 && (y < it || y >= ib)) {
            innerFrom = 1, innerTo = 0;
        }
        if (from > to)
            continue;
        if (pw == 0 || innerFrom > innerTo || innerTo < from || innerFrom > to) {
            // no inside on this row (or no outline at all)
            if (pw > 0)
                run(y, from, to, pen.color);
            else if (brush.solid)
                run(y, from, to, brush.color);
            continue;
        }
        run(y, from, innerFrom - 1, pen.color);
        if (brush.solid)
            run(y, std::max(from, innerFrom), std::min(to, innerTo), brush.color);
        run(y, innerTo + 1, to, pen.color);
    }
}

void Canvas::run(int y, int x0, int x1, Color c)
{
    if (mask_) {
        for (int x = x0; x <= x1; ++x)
            put(x, y, c);
        return;
    }
    if (y < 0 || y >= h_ || y < clipY0_ || y > clipY1_)
        return;
    x0 = std::max({x0, 0, clipX0_});
    x1 = std::min({x1, w_ - 1, clipX1_});
    if (x0 > x1)
        return;
    std::fill(bits_ + std::size_t(y) * stride_ + x0, bits_ + std::size_t(y) * stride_ + x1 + 1, 0xFF000000u | c);
    touch(x0, y);
    touch(x1, y);
}

void Canvas::rectangle(int l, int t, int r, int b) { paintBox(l, t, r, b, false); }

void Canvas::ellipse(int l, int t, int r, int b) { paintBox(l, t, r, b, true); }

void Canvas::shape(ShapeKind kind, int left, int top, int width, int height)
{
    if (kind == ShapeKind::Square || kind == ShapeKind::Circle) {
        if (width < height) {
            top += (height - width) / 2;
            height = width;
        } else {
            left += (width - height) / 2;
            width = height;
        }
    }
    const bool round = kind == ShapeKind::Ellipse || kind == ShapeKind::Circle;
    paintBox(left, top, left + width, top + height, round);
}

void Canvas::fillRect(const QRect& r, Color c)
{
    const QRect a = r.intersected(QRect(0, 0, w_, h_));
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x)
            put(x, y, c);
}

void Canvas::floodFill(int x, int y, Color border)
{
    if (!inside(x, y) || blocked(x, y) || pixel(x, y) == border)
        return;
    if (mask_)
        fillFrom<true>(x, y, border);
    else
        fillFrom<false>(x, y, border);
}

namespace {

// Pixels still to fill: alpha set (not filled yet) and not the border.
constexpr std::uint32_t Opaque = 0xFF000000u;
inline bool openPixel(std::uint32_t v, Color border) { return (v & Opaque) && (v & 0xFFFFFFu) != border; }

#if defined(__SSE2__)
// Bit i set when pixel i of the four at `p` is open.
inline int openLanes(const std::uint32_t* p, __m128i border)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i colour = _mm_and_si128(v, _mm_set1_epi32(0x00FFFFFF));
    const __m128i onBorder = _mm_cmpeq_epi32(colour, border);
    const __m128i noAlpha = _mm_cmpeq_epi32(_mm_and_si128(v, _mm_set1_epi32(int(Opaque))), _mm_setzero_si128());
    return ~_mm_movemask_ps(_mm_castsi128_ps(_mm_or_si128(onBorder, noAlpha))) & 0xF;
}
#endif

// The first index in [a, b] whose pixel is open (want) or not (!want);
// b + 1 when there is none.
int findForward(const std::uint32_t* row, int a, int b, bool want, Color border)
{
    int i = a;
#if defined(__SSE2__)
    const __m128i bv = _mm_set1_epi32(int(border));
    for (; i + 3 <= b; i += 4) {
        const int lanes = want ? openLanes(row + i, bv) : ~openLanes(row + i, bv) & 0xF;
        if (lanes)
            return i + __builtin_ctz(unsigned(lanes));
    }
#endif
    for (; i <= b; ++i)
        if (openPixel(row[i], border) == want)
            return i;
    return b + 1;
}

// The last index in [a, b] whose pixel is not open, scanning down from b;
// a - 1 when all are open.
int findClosedBackward(const std::uint32_t* row, int a, int b, Color border)
{
    int i = b;
#if defined(__SSE2__)
    const __m128i bv = _mm_set1_epi32(int(border));
    for (; i - 3 >= a; i -= 4) {
        const int closed = ~openLanes(row + i - 3, bv) & 0xF;
        if (closed)
            return i - 3 + (31 - __builtin_clz(unsigned(closed)));
    }
#endif
    for (; i >= a; --i)
        if (!openPixel(row[i], border))
            return i;
    return a - 1;
}

} // namespace

// Scanline fill. A pixel filled already is told by its alpha byte, cleared
// while the fill runs (the fill colour alone cannot tell it: the region may
// hold that colour before the fill); every pixel of the image has alpha 0xFF
// otherwise, and the filled runs get it back at the end. Each run found on a
// row looks for runs on the row beyond it, and on the row it came from only
// past the ends of the run it came from (the rest of that row is filled).
template <bool Masked>
void Canvas::fillFrom(int x, int y, Color border)
{
    const Color fill = brush.color;
    auto open = [&](const std::uint32_t* row, int py, int px) {
        if constexpr (Masked)
            if ((*mask_)[std::size_t(py) * w_ + px])
                return false;
        return openPixel(row[px], border);
    };
    const bool clippedSides = clipX0_ > 0 || clipX1_ < w_ - 1;
    struct Run {
        int y, x0, x1;
    };
    // A seed: a pixel of row y, found from the run [from0, from1] of the
    // row y - dir (dir 0: the first seed, with no row it came from).
    struct Seed {
        int x, y, dir, from0, from1;
    };
    std::vector<Run> runs;
    std::vector<Seed> stack{{x, y, 0, 0, -1}};
    // Pushes a seed at the start of every open stretch of row ny in [a, b].
    auto scan = [&](int ny, int a, int b, int dir, int from0, int from1) {
        if (ny < 0 || ny >= h_ || a > b)
            return;
        const std::uint32_t* row = bits_ + std::size_t(ny) * stride_;
        if constexpr (Masked) {
            bool inRun = false;
            for (int i = a; i <= b; ++i) {
                const bool o = open(row, ny, i);
                if (o && !inRun)
                    stack.push_back({i, ny, dir, from0, from1});
                inRun = o;
            }
        } else {
            for (int i = findForward(row, a, b, true, border); i <= b;
                 i = findForward(row, findForward(row, i, b, false, border), b, true, border))
                stack.push_back({i, ny, dir, from0, from1});
        }
    };
    while (!stack.empty()) {
        const Seed seed = stack.back();
        stack.pop_back();
        std::uint32_t* row = bits_ + std::size_t(seed.y) * stride_;
        if (!open(row, seed.y, seed.x))
            continue;
        int xl = seed.x, xr = seed.x;
        if constexpr (Masked) {
            while (xl > 0 && open(row, seed.y, xl - 1))
                --xl;
            while (xr + 1 < w_ && open(row, seed.y, xr + 1))
                ++xr;
        } else {
            xl = findClosedBackward(row, 0, seed.x, border) + 1;
            xr = findForward(row, seed.x, w_ - 1, false, border) - 1;
        }
        // Paint the run where the clip lets it, and mark all of it filled.
        const bool rowIn = seed.y >= clipY0_ && seed.y <= clipY1_;
        if (rowIn && !clippedSides)
            std::fill(row + xl, row + xr + 1, fill);
        else
            for (int i = xl; i <= xr; ++i)
                row[i] = (rowIn && i >= clipX0_ && i <= clipX1_) ? fill : (row[i] & 0xFFFFFFu);
        runs.push_back({seed.y, xl, xr});
        if (seed.dir == 0) {
            scan(seed.y - 1, xl, xr, -1, xl, xr);
            scan(seed.y + 1, xl, xr, 1, xl, xr);
            continue;
        }
        // Onwards, the whole run; back, only past the run it came from.
        scan(seed.y + seed.dir, xl, xr, seed.dir, xl, xr);
        scan(seed.y - seed.dir, xl, seed.from0 - 1, -seed.dir, xl, xr);
        scan(seed.y - seed.dir, seed.from1 + 1, xr, -seed.dir, xl, xr);
    }
    for (const Run& r : runs) {
        std::uint32_t* row = bits_ + std::size_t(r.y) * stride_;
        for (int i = r.x0; i <= r.x1; ++i)
            row[i] |= Opaque;
        const int a = std::max(r.x0, clipX0_), b = std::min(r.x1, clipX1_);
        if (r.y >= clipY0_ && r.y <= clipY1_ && a <= b) {
            touch(a, r.y);
            touch(b, r.y);
        }
    }
}
