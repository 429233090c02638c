/*
 * Turns outlines given in whole subpixel units into antialiased fills on a premultiplied QImage,
 * in integer arithmetic, so the same input gives the same pixels on every machine. A Path records
 * move, line and curve segments. flatten() maps them through a Transform, cuts curves into
 * straight pieces and turns each contour so that holes run opposite to solids. fill() then sweeps
 * the canvas row by row, counts the samples inside by nonzero winding for each pixel and blends
 * the Paint colour over what is already there. Points come from at(), which refuses positions that
 * are not whole subpixels.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace draw {

std::int64_t divFloor(std::int64_t n, std::int64_t d)
{
    std::int64_t q = n / d;
    // C++ division truncates towards zero, so when a remainder is left and the signs differ the
    // quotient is one too high: -7 / 2 gives -3, which becomes -4.
    if ((n % d != 0) && ((n < 0) != (d < 0)))
        --q;
    return q;
}

// Ceiling through the floor of the negation: divCeil(7, 2) = -divFloor(-7, 2) = 4.
std::int64_t divCeil(std::int64_t n, std::int64_t d)
{
    return -divFloor(-n, d);
}

// Nearest integer with halves rounded up, as floor((2n + d) / 2d): divRound(3, 2) = 2 and
// divRound(-3, 2) = -1.
std::int64_t divRound(std::int64_t n, std::int64_t d)
{
    return divFloor(2 * n + d, 2 * d);
}

static std::int64_t exactSubpixels(double v)
{
    const double scaled = v * double(kSubpixel);
    // Aborts unless v is an exact multiple of 1/kSubpixel, so at() never rounds a drawing
    // position; the 1e12 bound keeps the conversion to int64 in range.
    if (std::floor(scaled) != scaled || std::fabs(scaled) > 1e12) {
        std::fprintf(stderr, "kirvalo-draw-pictures: %g is not a multiple of 1/256\n", v);
        std::abort();
    }
    return std::int64_t(scaled);
}

Point at(double x, double y)
{
    return { exactSubpixels(x), exactSubpixels(y) };
}

Point Transform::map(Point p) const
{
    // Each coordinate is the affine sum over the common denominator den, rounded to the nearest
    // subpixel, so factors such as 112/100 need no floating point.
    return { divRound(xx * p.x + xy * p.y + dx, den), divRound(yx * p.x + yy * p.y + dy, den) };
}

Transform Transform::scale(std::int64_t num, std::int64_t den)
{
    return { num, 0, 0, 0, num, 0, den };
}

Transform Transform::translated(std::int64_t x, std::int64_t y) const
{
    Transform t = *this;
    // Offsets are stored times den because map() divides the whole sum by den: with den 32,
    // translated(1, 0) adds 32 to dx and moves points by exactly one output unit.
    t.dx += x * den;
    t.dy += y * den;
    return t;
}

void Path::moveTo(Point p, bool hole)
{
    // Only a move carries the hole flag, and flatten() applies it to the whole contour up to the
    // next move.
    segments_.push_back({ Kind::Move, { p, {}, {} }, hole });
}

void Path::lineTo(Point p)
{
    segments_.push_back({ Kind::Line, { p, {}, {} }, false });
}

void Path::quadTo(Point control, Point end)
{
    segments_.push_back({ Kind::Quad, { control, end, {} }, false });
}

void Path::cubicTo(Point control1, Point control2, Point end)
{
    segments_.push_back({ Kind::Cubic, { control1, control2, end }, false });
}

void Path::addPolygon(std::initializer_list<Point> points, bool hole)
{
    // The first point opens a contour and the rest are joined by lines. No closing segment is
    // added, because flatten() and fill() treat every contour as closed. An empty list adds
    // nothing.
    bool first = true;
    for (const Point &p : points) {
        if (first)
            moveTo(p, hole);
        else
            lineTo(p);
        first = false;
    }
}

void Path::addRect(Point topLeft, Point bottomRight, bool hole)
{
    // The direction the corners run does not matter, because flatten() turns the contour as its
    // hole flag requires.
    addPolygon(
        { topLeft, { bottomRight.x, topLeft.y }, bottomRight, { topLeft.x, bottomRight.y } }, hole);
}

void Path::addEllipse(Point c, std::int64_t rx, std::int64_t ry, bool hole)
{
    // Four cubic quarters; 0.5523 is the usual handle length for a circle.
    const std::int64_t kx = divRound(rx * 5523, 10000);
    // For rx = 82 the handle is divRound(452886, 10000) = 45.
    const std::int64_t ky = divRound(ry * 5523, 10000);
    moveTo({ c.x + rx, c.y }, hole);
    cubicTo({ c.x + rx, c.y + ky }, { c.x + kx, c.y + ry }, { c.x, c.y + ry });
    cubicTo({ c.x - kx, c.y + ry }, { c.x - rx, c.y + ky }, { c.x - rx, c.y });
    cubicTo({ c.x - rx, c.y - ky }, { c.x - kx, c.y - ry }, { c.x, c.y - ry });
    // The last quarter ends on the starting point, and flatten() drops that point as a duplicate.
    cubicTo({ c.x + kx, c.y - ry }, { c.x + rx, c.y - ky }, { c.x + rx, c.y });
}

void Path::addRoundedPolygon(
    const std::vector<Point> &corners, std::int64_t cutNum, std::int64_t cutDen, bool hole)
{
    const std::size_t n = corners.size();
    auto towards = [&](Point from, Point to) {
        return Point { from.x + divRound((to.x - from.x) * cutNum, cutDen),
            from.y + divRound((to.y - from.y) * cutNum, cutDen) };
    };
    // Each corner becomes a quadratic curve with the corner as its control point. The curve runs
    // from cutNum/cutDen of the way towards the previous corner to as far towards the next.
    // Straight sides join the curves, and the side back to the first curve is closed implicitly.
    // With a cut of 3/40, a side 400 long loses 30 at each end.
    for (std::size_t i = 0; i < n; ++i) {
        const Point &corner = corners[i];
        const Point &before = corners[(i + n - 1) % n];
        const Point &after = corners[(i + 1) % n];
        const Point in = towards(corner, before);
        const Point out = towards(corner, after);
        if (i == 0)
            moveTo(in, hole);
        else
            lineTo(in);
        quadTo(corner, out);
    }
}

void Path::addPath(const Path &other)
{
    // The other path's moves start contours of their own.
    segments_.insert(segments_.end(), other.segments_.begin(), other.segments_.end());
}

Path Path::translated(std::int64_t x, std::int64_t y) const
{
    Path moved = *this;
    for (Segment &s : moved.segments_) {
        const int used = s.kind == Kind::Cubic ? 3 : s.kind == Kind::Quad ? 2 : 1;
        for (int i = 0; i < used; ++i) {
            s.points[i].x += x;
            s.points[i].y += y;
        }
    }
    return moved;
}

// Twice the signed area; positive for a contour turning clockwise on screen
// (y pointing down).
static std::int64_t orientedArea(const Contour &c)
{
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Point &p = c[i];
        const Point &q = c[(i + 1) % c.size()];
        // For the square (0,0), (1,0), (1,1), (0,1) the terms are 0, 1, 1 and 0, so the sum is 2.
        sum += p.x * q.y - q.x * p.y;
    }
    return sum;
}

std::vector<Contour> Path::flatten(const Transform &transform) const
{
    // Curves are cut into a fixed number of straight pieces, evaluated with
    // integer Bernstein weights after the transform.
    constexpr std::int64_t pieces = 24;
    std::vector<Contour> contours;
    std::vector<bool> holes;
    Point current;
    // Lines and curves extend the last contour and start from the previous end point, so a path
    // must begin with a move.
    for (const Segment &s : segments_) {
        switch (s.kind) {
        case Kind::Move:
            contours.emplace_back();
            holes.push_back(s.hole);
            current = transform.map(s.points[0]);
            contours.back().push_back(current);
            break;
        case Kind::Line:
            current = transform.map(s.points[0]);
            contours.back().push_back(current);
            break;
        case Kind::Quad: {
            const Point p0 = current;
            const Point p1 = transform.map(s.points[0]);
            const Point p2 = transform.map(s.points[1]);
            // Only i from 1 to 24: the start point is already in the contour. The weights sum to
            // (u + i)² = 576, so at i = 24 they are 0, 0 and 576 and give p2 exactly.
            for (std::int64_t i = 1; i <= pieces; ++i) {
                const std::int64_t u = pieces - i;
                const std::int64_t w0 = u * u, w1 = 2 * u * i, w2 = i * i;
                const std::int64_t total = pieces * pieces;
                contours.back().push_back({ divRound(w0 * p0.x + w1 * p1.x + w2 * p2.x, total),
                    divRound(w0 * p0.y + w1 * p1.y + w2 * p2.y, total) });
            }
            current = p2;
            break;
        }
        case Kind::Cubic: {
            const Point p0 = current;
            const Point p1 = transform.map(s.points[0]);
            const Point p2 = transform.map(s.points[1]);
            const Point p3 = transform.map(s.points[2]);
            // The same scheme with cubic weights, which sum to 24³ = 13824.
            for (std::int64_t i = 1; i <= pieces; ++i) {
                const std::int64_t u = pieces - i;
                const std::int64_t w0 = u * u * u, w1 = 3 * u * u * i, w2 = 3 * u * i * i,
                                   w3 = i * i * i;
                const std::int64_t total = pieces * pieces * pieces;
                contours.back().push_back(
                    { divRound(w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x, total),
                        divRound(w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y, total) });
            }
            current = p3;
            break;
        }
        }
    }
    for (std::size_t i = 0; i < contours.size(); ++i) {
        Contour &c = contours[i];
        // A closing point on top of the first one adds nothing.
        if (c.size() > 1 && c.back().x == c.front().x && c.back().y == c.front().y)
            c.pop_back();
        const std::int64_t area = orientedArea(c);
        // Solids are made to turn clockwise on screen and holes anticlockwise, whatever order
        // their points came in. In fill()'s nonzero winding count a hole then cancels the solid
        // around it, while overlapping solids add up and stay filled. A contour of zero area is
        // left as it is.
        if ((holes[i] && area > 0) || (!holes[i] && area < 0))
            std::reverse(c.begin(), c.end());
    }
    return contours;
}

static int mix(int a, int b, std::int64_t t)
{
    // Blends a towards b by t/256 with rounding: t = 0 gives a, t = 256 gives b, and a = 255, b =
    // 240, t = 128 gives 63488 >> 8 = 248.
    return int((std::int64_t(a) * (256 - t) + std::int64_t(b) * t + 128) >> 8);
}

QRgb Paint::at(std::int64_t y) const
{
    // Equal ends mean one colour, which also avoids dividing by zero.
    if (y1 == y0)
        return top;
    // t is the share of the way from y0 to y1, in 256ths, clamped so that rows above y0 take top
    // and rows below y1 take bottom.
    const std::int64_t t = std::clamp<std::int64_t>(divFloor((y - y0) * 256, y1 - y0), 0, 256);
    return qRgb(mix(qRed(top), qRed(bottom), t), mix(qGreen(top), qGreen(bottom), t),
        mix(qBlue(top), qBlue(bottom), t));
}

void fill(QImage &canvas, const std::vector<Contour> &contours, const Paint &paint, int samples)
{
    // Only 1, 2, 4, 8 or 16 samples per axis and only a premultiplied canvas are accepted;
    // anything else aborts.
    if (samples < 1 || samples > 16 || (samples & (samples - 1)) != 0
        || canvas.format() != QImage::Format_ARGB32_Premultiplied)
        std::abort();
    const int width = canvas.width();
    const std::int64_t step = kSubpixel / samples; // between sample rows and columns
    const std::int64_t half = step / 2; // from a pixel edge to its first sample
    const std::int64_t perPixel = std::int64_t(samples) * samples;
    const std::int64_t sampleColumns = std::int64_t(width) * samples;

    struct Edge
    {
        Point top; // smaller y
        Point bottom; // larger y
        int winding;
    };
    std::vector<Edge> edges;
    for (const Contour &c : contours) {
        for (std::size_t i = 0; i < c.size(); ++i) {
            const Point &p = c[i];
            const Point &q = c[(i + 1) % c.size()];
            // Horizontal edges are dropped because they never cross a sample row. An edge running
            // down the screen counts +1 and one running up counts -1, and the last point joins
            // back to the first.
            if (p.y < q.y)
                edges.push_back({ p, q, 1 });
            else if (q.y < p.y)
                edges.push_back({ q, p, -1 });
        }
    }

    // Sweep down the rows, keeping the edges that reach into the current one.
    std::sort(
        edges.begin(), edges.end(), [](const Edge &a, const Edge &b) { return a.top.y < b.top.y; });
    std::size_t nextEdge = 0;
    std::vector<Edge> rowEdges;
    std::vector<std::pair<std::int64_t, int>> crossings;
    std::vector<std::int64_t> coverage(std::size_t(width), 0);
    for (int py = 0; py < canvas.height(); ++py) {
        const std::int64_t rowTop = std::int64_t(py) * kSubpixel;
        // Edges that end at or above this row's top are finished for good, because rows only move
        // down.
        std::erase_if(rowEdges, [&](const Edge &e) { return e.bottom.y <= rowTop; });
        // Edges join in order of their tops once they start above this row's bottom; ones that
        // already ended above the row are passed over.
        while (nextEdge < edges.size() && edges[nextEdge].top.y < rowTop + kSubpixel) {
            if (edges[nextEdge].bottom.y > rowTop)
                rowEdges.push_back(edges[nextEdge]);
            ++nextEdge;
        }
        if (rowEdges.empty())
            continue;
        std::fill(coverage.begin(), coverage.end(), 0);
        bool touched = false;
        for (int j = 0; j < samples; ++j) {
            // With one sample, the only sample row is the pixel centre; with 4 samples the rows
            // lie at 1/8, 3/8, 5/8 and 7/8 of the pixel.
            const std::int64_t y = rowTop + j * step + half;
            crossings.clear();
            for (const Edge &e : rowEdges) {
                // The half-open test counts a vertex shared by two edges once, neither twice nor
                // never.
                if (e.top.y <= y && y < e.bottom.y) {
                    const std::int64_t x = e.top.x
                        + divFloor((y - e.top.y) * (e.bottom.x - e.top.x), e.bottom.y - e.top.y);
                    crossings.emplace_back(x, e.winding);
                }
            }
            // Sorted by x, the running winding is nonzero exactly inside the filled spans, each
            // running from one crossing to the next.
            std::sort(crossings.begin(), crossings.end());
            int winding = 0;
            for (std::size_t k = 0; k + 1 < crossings.size(); ++k) {
                winding += crossings[k].second;
                if (winding == 0)
                    continue;
                // Sample columns whose centre lies in [left, right).
                std::int64_t first = divCeil(crossings[k].first - half, step);
                // With one sample, a span from 0.6 to 1.4 pixels gives first = ceil(0.1) = 1 and
                // last = ceil(0.9) = 1: no column, since no pixel centre lies inside it.
                std::int64_t last = divCeil(crossings[k + 1].first - half, step);
                first = std::clamp<std::int64_t>(first, 0, sampleColumns);
                last = std::clamp<std::int64_t>(last, 0, sampleColumns);
                // The columns are shared out to the pixels they belong to, adding to each pixel's
                // coverage out of perPixel.
                while (first < last) {
                    const std::int64_t px = first / samples;
                    const std::int64_t end = std::min(last, (px + 1) * samples);
                    coverage[std::size_t(px)] += end - first;
                    first = end;
                    touched = true;
                }
            }
        }
        if (!touched)
            continue;
        // The whole row takes one colour, picked at its middle, so a gradient changes from row to
        // row but not within a row.
        const QRgb colour = paint.at(rowTop + kSubpixel / 2);
        auto *row = reinterpret_cast<QRgb *>(canvas.scanLine(py));
        for (int px = 0; px < width; ++px) {
            const std::int64_t c = coverage[std::size_t(px)];
            if (c == 0)
                continue;
            // Premultiplied: the colour covering c of the samples, over what
            // was there.
            auto over = [&](int source, int destination) {
                // With 16 samples and c = 64 of 256, red 255 over grey 192 gives (16320 + 36864 +
                // 128) / 256 = 208, and alpha over a transparent pixel becomes 64. Because the
                // paint colour is opaque, the result stays a valid premultiplied pixel.
                return int((std::int64_t(source) * c + std::int64_t(destination) * (perPixel - c)
                               + perPixel / 2)
                    / perPixel);
            };
            const QRgb d = row[px];
            row[px] = qRgba(over(qRed(colour), qRed(d)), over(qGreen(colour), qGreen(d)),
                over(qBlue(colour), qBlue(d)), over(255, qAlpha(d)));
        }
    }
}

} // namespace draw
