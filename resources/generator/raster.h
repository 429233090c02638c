// Outlines and their rasterisation, in integer arithmetic only.
//
// The pictures are committed and a test redraws them and compares their
// pixels, so drawing must give the same pixels on every machine: nothing here
// depends on floating-point rounding, on the CPU features a raster engine
// picks at run time, or on installed fonts. That is why the outlines are not
// filled by QPainter: its antialiasing measures the covered area with its own
// rounding and blends through code chosen by the CPU, so its edges come out
// a few levels apart from the pictures the program has always shown. Qt holds
// the pixels (a QImage) and writes the files.
#pragma once

#include <QImage>
#include <QRgb>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace draw {

// Positions on the canvas are counted in 1/256 of a pixel.
inline constexpr std::int64_t kSubpixel = 256;

struct Point
{
    std::int64_t x = 0;
    std::int64_t y = 0;
};

using Contour = std::vector<Point>;

// Integer division rounded to the nearest integer, halves upwards; d > 0.
std::int64_t divRound(std::int64_t n, std::int64_t d);
std::int64_t divFloor(std::int64_t n, std::int64_t d);
std::int64_t divCeil(std::int64_t n, std::int64_t d);

// A position given in pixels, exact in 1/256 of a pixel (else the program
// stops: a design value must not depend on rounding).
Point at(double x, double y);

// out = (matrix * in + offset) / den, rounded to the nearest subpixel.
struct Transform
{
    std::int64_t xx = 1, xy = 0, dx = 0;
    std::int64_t yx = 0, yy = 1, dy = 0;
    std::int64_t den = 1;

    Point map(Point p) const;
    static Transform scale(std::int64_t num, std::int64_t den);
    // Moves by (x, y) in canvas units, after the rest of the transform.
    Transform translated(std::int64_t x, std::int64_t y) const;
};

// Closed outlines made of straight lines and Bézier curves. A contour is
// either solid or a hole; after flattening, solid contours are turned
// clockwise on screen and holes anticlockwise, so a non-zero winding fill
// gives the union of the solids minus the holes whatever order the points
// were written in.
class Path
{
public:
    void moveTo(Point p, bool hole = false);
    void lineTo(Point p);
    void quadTo(Point control, Point end);
    void cubicTo(Point control1, Point control2, Point end);

    void addPolygon(std::initializer_list<Point> points, bool hole = false);
    void addRect(Point topLeft, Point bottomRight, bool hole = false);
    void addEllipse(Point centre, std::int64_t rx, std::int64_t ry, bool hole = false);
    // A polygon whose corners are rounded by quadratic curves starting at
    // cutNum/cutDen of each neighbouring side.
    void addRoundedPolygon(const std::vector<Point> &corners, std::int64_t cutNum,
        std::int64_t cutDen, bool hole = false);
    void addPath(const Path &other);

    // Same outline moved by (x, y) in the path's own units.
    Path translated(std::int64_t x, std::int64_t y) const;

    std::vector<Contour> flatten(const Transform &transform) const;

private:
    enum class Kind { Move, Line, Quad, Cubic };
    struct Segment
    {
        Kind kind;
        Point points[3];
        bool hole;
    };
    std::vector<Segment> segments_;
};

// A plain colour, or a vertical gradient from `top` at row y0 to `bottom` at
// row y1 (canvas units); the colours are opaque.
struct Paint
{
    QRgb top;
    QRgb bottom;
    std::int64_t y0 = 0;
    std::int64_t y1 = 0;

    static Paint plain(QRgb colour) { return { colour, colour, 0, 0 }; }
    QRgb at(std::int64_t y) const;
};

// Fills the outlines with the non-zero rule over `canvas`, an image in
// QImage::Format_ARGB32_Premultiplied. Each pixel is sampled on a samples ×
// samples grid (samples a power of two up to 16); 1 sample takes the pixel
// centre only and gives hard edges, for pixel art.
void fill(QImage &canvas, const std::vector<Contour> &contours, const Paint &paint, int samples);

} // namespace draw
