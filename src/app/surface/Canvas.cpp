#include "Canvas.h"

#include <algorithm>
#include <cmath>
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
    const Color fill = brush.color;
    // One bit a pixel for the pixels filled already (the fill colour alone
    // cannot tell them: the region may hold that colour before the fill).
    std::vector<std::uint64_t> seen((std::size_t(w_) * h_ + 63) / 64, 0);
    auto isSeen = [&](std::size_t k) { return (seen[k >> 6] >> (k & 63)) & 1u; };
    auto open = [&](int px, int py) {
        const std::size_t k = std::size_t(py) * w_ + px;
        return !isSeen(k) && !blocked(px, py) && (bits_[std::size_t(py) * stride_ + px] & 0xFFFFFFu) != border;
    };
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [sx, sy] = stack.back();
        stack.pop_back();
        if (!open(sx, sy))
            continue;
        int xl = sx, xr = sx;
        while (xl > 0 && open(xl - 1, sy))
            --xl;
        while (xr + 1 < w_ && open(xr + 1, sy))
            ++xr;
        for (std::size_t k = std::size_t(sy) * w_ + xl, end = k + (xr - xl); k <= end; ++k)
            seen[k >> 6] |= std::uint64_t(1) << (k & 63);
        run(sy, xl, xr, fill);
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h_)
                continue;
            bool inRun = false;
            for (int i = xl; i <= xr; ++i) {
                const bool o = open(i, ny);
                if (o && !inRun)
                    stack.emplace_back(i, ny);
                inRun = o;
            }
        }
    }
}
