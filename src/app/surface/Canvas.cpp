#include "Canvas.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Whether pixel (x, y) has its centre inside the ellipse inscribed in
// [l, r) x [t, b). Doubled coordinates keep the test in integers.
bool inEllipse(int x, int y, int l, int t, int r, int b)
{
    const __int128 W = r - l, H = b - t;
    if (W <= 0 || H <= 0)
        return false;
    const __int128 ex = 2 * __int128(x) + 1 - (__int128(l) + r);
    const __int128 ey = 2 * __int128(y) + 1 - (__int128(t) + b);
    return ex * ex * H * H + ey * ey * W * W <= W * W * H * H;
}

bool inBox(int x, int y, int l, int t, int r, int b) { return x >= l && x < r && y >= t && y < b; }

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
    clip_ = QRect(0, 0, w_, h_);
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
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const bool in = round ? inEllipse(x, y, l, t, r, b) : true;
            if (!in)
                continue;
            const bool inner = pw == 0 || (round ? inEllipse(x, y, il, it, ir, ib) : inBox(x, y, il, it, ir, ib));
            if (!inner)
                put(x, y, pen.color);
            else if (brush.solid)
                put(x, y, brush.color);
        }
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
    std::vector<std::uint8_t> seen(std::size_t(w_) * h_, 0);
    auto open = [&](int px, int py) {
        const std::size_t k = std::size_t(py) * w_ + px;
        return !seen[k] && !blocked(px, py) && (bits_[std::size_t(py) * stride_ + px] & 0xFFFFFFu) != border;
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
        for (int i = xl; i <= xr; ++i) {
            seen[std::size_t(sy) * w_ + i] = 1;
            put(i, sy, fill);
        }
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
