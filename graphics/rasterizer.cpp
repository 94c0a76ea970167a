// graphics/rasterizer.cpp: exact-area coverage masks, polygon fills and strokes.
//
// A polygon is sampled on 32 sub-scanlines per pixel row. On each, the crossings of the
// active edges (kept sorted by their top) give spans under the nonzero rule, and each span
// adds its exact horizontal overlap with every pixel: partial pixels at its two ends
// directly, the whole pixels between them through a difference row summed once per row,
// so a wide span costs two writes, not one per pixel. Masks are cut to the image and the
// clip before anything is sampled, so a shape far outside the image costs nothing.

#include "graphics/rasterizer.h"

#include "graphics/image_ops.h"

#include <algorithm>
#include <cmath>

namespace kelpo {

namespace {

constexpr int SUB_SCANLINES = 32;
constexpr float SUB_WEIGHT = 1.0f / SUB_SCANLINES;
constexpr int CIRCLE_SIDES = 48;

// [v] as an integer within [low, high]; NaN gives [low].
int64_t clamp_to(double v, int64_t low, int64_t high)
{
    if (!(v > double(low)))
        return low;
    if (!(v < double(high)))
        return high;
    return int64_t(v);
}

struct Edge {
    double y_top, y_bottom, x_top, slope;
    int winding;
};

struct Crossing {
    double x;
    int winding;
};

// Adds [from, to) (mask-relative x) to one sub-scanline of a row.
void add_span(float* row, std::vector<float>& whole, int width, double from, double to)
{
    from = std::max(from, 0.0);
    to = std::min(to, double(width));
    if (!(from < to))
        return;
    int first = int(from);
    int last = int(to);
    if (first == last) {
        row[first] += float(to - from) * SUB_WEIGHT;
        return;
    }
    row[first] += float(first + 1 - from) * SUB_WEIGHT;
    whole[size_t(first + 1)] += SUB_WEIGHT;
    whole[size_t(last)] -= SUB_WEIGHT;
    if (last < width)
        row[last] += float(to - last) * SUB_WEIGHT;
}

const PointF* unit_circle()
{
    static PointF points[CIRCLE_SIDES];
    static bool made = false;
    if (!made) {
        for (int k = 0; k < CIRCLE_SIDES; ++k) {
            double angle = 2 * M_PI * k / CIRCLE_SIDES;
            points[k] = { std::cos(angle), std::sin(angle) };
        }
        made = true;
    }
    return points;
}

void accumulate_circle(CoverageMask& mask, PointF centre, double radius)
{
    const PointF* unit = unit_circle();
    PointF points[CIRCLE_SIDES];
    for (int k = 0; k < CIRCLE_SIDES; ++k)
        points[k] = { centre.x + radius * unit[k].x, centre.y + radius * unit[k].y };
    accumulate_polygon(mask, points, CIRCLE_SIDES);
}

void bounding_box(const PointF* points, size_t count, double box[4])
{
    box[0] = box[2] = points[0].x;
    box[1] = box[3] = points[0].y;
    for (size_t i = 1; i < count; ++i) {
        box[0] = std::min(box[0], points[i].x);
        box[1] = std::min(box[1], points[i].y);
        box[2] = std::max(box[2], points[i].x);
        box[3] = std::max(box[3], points[i].y);
    }
}

// The part [t0, t1] of the segment a..b that lies inside the box; false when none does.
bool clip_segment(PointF a, PointF b, const double box[4], double& t0, double& t1)
{
    t0 = 0;
    t1 = 1;
    double d[2] = { b.x - a.x, b.y - a.y };
    double start[2] = { a.x, a.y };
    for (int axis = 0; axis < 2; ++axis) {
        double low = box[axis], high = box[axis + 2];
        if (d[axis] == 0) {
            if (start[axis] < low || start[axis] > high)
                return false;
            continue;
        }
        double ta = (low - start[axis]) / d[axis];
        double tb = (high - start[axis]) / d[axis];
        if (ta > tb)
            std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
    }
    return t0 <= t1;
}

// The dash walk of a patterned stroke: the remaining length of the current dash, which
// entry it is and whether it is drawn, carried from segment to segment.
struct DashWalk {
    const StrokeStyle& style;
    int entry = 0;
    bool on = true;
    double left;

    explicit DashWalk(const StrokeStyle& s)
        : style(s)
        , left(length_of(0))
    {
    }

    double length_of(int i) const { return style.pattern[i] > 0 ? style.pattern[i] : 1e-6; }

    void next_dash()
    {
        entry = (entry + 1) % style.pattern_count;
        on = !on;
        left = length_of(entry);
    }

    // Moves the walk [distance] along without drawing; whole periods are skipped at once.
    void advance(double distance)
    {
        double period = 0;
        for (int i = 0; i < style.pattern_count; ++i)
            period += length_of(i);
        if (style.pattern_count % 2)
            period *= 2;
        if (distance > left + period)
            distance = left + std::fmod(distance - left, period);
        while (distance > 0) {
            double step = std::min(distance, left);
            distance -= step;
            left -= step;
            if (left <= 1e-9)
                next_dash();
        }
    }
};

void stroke_dashed(CoverageMask& on_mask, CoverageMask& off_mask, const PointF* points,
    size_t count, double width, bool closed, const StrokeStyle& style)
{
    // Pieces are only laid where they can touch the mask.
    double reach = width + 1;
    double box[4] = { on_mask.x0 - reach, on_mask.y0 - reach,
        double(on_mask.x0) + on_mask.width + reach, double(on_mask.y0) + on_mask.height + reach };
    DashWalk walk(style);
    size_t segments = closed ? count : count - 1;
    for (size_t s = 0; s < segments; ++s) {
        PointF a = points[s];
        PointF b = points[(s + 1) % count];
        double length = std::hypot(b.x - a.x, b.y - a.y);
        if (!(length >= 1e-9))
            continue;
        double t0, t1;
        if (!clip_segment(a, b, box, t0, t1)) {
            walk.advance(length);
            continue;
        }
        double ux = (b.x - a.x) / length;
        double uy = (b.y - a.y) / length;
        walk.advance(t0 * length);
        double at = t0 * length;
        double end = t1 * length;
        while (end - at > 1e-9) {
            double piece = std::min(walk.left, end - at);
            PointF p = { a.x + ux * at, a.y + uy * at };
            PointF q = { a.x + ux * (at + piece), a.y + uy * (at + piece) };
            stroke_segment(walk.on ? on_mask : off_mask, LineCap::Butt, p, q, width);
            at += piece;
            walk.left -= piece;
            if (walk.left <= 1e-9)
                walk.next_dash();
        }
        walk.advance(length - end);
    }
}

} // namespace

CoverageMask make_coverage_mask(
    const ImageRecord* image, double min_x, double min_y, double max_x, double max_y, double pad)
{
    int64_t x_low = 0, y_low = 0, x_high = image->width, y_high = image->height;
    if (draw_clip.on) {
        x_low = std::max<int64_t>(x_low, draw_clip.x0);
        y_low = std::max<int64_t>(y_low, draw_clip.y0);
        x_high = std::min<int64_t>(x_high, int64_t(draw_clip.x1) + 1);
        y_high = std::min<int64_t>(y_high, int64_t(draw_clip.y1) + 1);
    }
    x_high = std::max(x_high, x_low);
    y_high = std::max(y_high, y_low);
    int64_t x0 = clamp_to(std::floor(min_x - pad), x_low, x_high);
    int64_t x1 = clamp_to(std::ceil(max_x + pad), x_low, x_high);
    int64_t y0 = clamp_to(std::floor(min_y - pad), y_low, y_high);
    int64_t y1 = clamp_to(std::ceil(max_y + pad), y_low, y_high);
    CoverageMask mask;
    mask.x0 = int(std::min<int64_t>(x0, image->width - 1));
    mask.y0 = int(std::min<int64_t>(y0, image->height - 1));
    mask.width = int(std::max<int64_t>(x1 - x0, 1));
    mask.height = int(std::max<int64_t>(y1 - y0, 1));
    mask.cells.assign(size_t(mask.width) * size_t(mask.height), 0.0f);
    return mask;
}

void accumulate_polygon(CoverageMask& mask, const PointF* points, size_t count)
{
    if (count < 3)
        return;
    std::vector<Edge> edges;
    edges.reserve(count);
    double min_y = points[0].y, max_y = points[0].y;
    for (size_t i = 0; i < count; ++i) {
        PointF a = points[i == 0 ? count - 1 : i - 1];
        PointF b = points[i];
        min_y = std::min(min_y, b.y);
        max_y = std::max(max_y, b.y);
        if (a.y == b.y || !std::isfinite(a.y) || !std::isfinite(b.y))
            continue;
        int winding = a.y < b.y ? 1 : -1;
        if (a.y > b.y)
            std::swap(a, b);
        edges.push_back({ a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y), winding });
    }
    std::sort(
        edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.y_top < r.y_top; });
    int64_t row_from
        = std::max<int64_t>(clamp_to(std::floor(min_y), INT32_MIN, INT32_MAX), mask.y0);
    int64_t row_to = std::min<int64_t>(
        int64_t(mask.y0) + mask.height, clamp_to(std::ceil(max_y), INT32_MIN, INT32_MAX));
    std::vector<float> whole(size_t(mask.width) + 1);
    std::vector<const Edge*> active;
    std::vector<Crossing> crossings;
    size_t next_edge = 0;
    for (int64_t row = row_from; row < row_to; ++row) {
        float* cells = mask.cells.data() + size_t(row - mask.y0) * size_t(mask.width);
        std::fill(whole.begin(), whole.end(), 0.0f);
        for (int j = 0; j < SUB_SCANLINES; ++j) {
            double u = double(row) + (j + 0.5) / SUB_SCANLINES;
            while (next_edge < edges.size() && edges[next_edge].y_top <= u)
                active.push_back(&edges[next_edge++]);
            crossings.clear();
            size_t kept = 0;
            for (const Edge* edge : active) {
                if (edge->y_bottom <= u)
                    continue;
                active[kept++] = edge;
                Crossing crossing { edge->x_top + (u - edge->y_top) * edge->slope, edge->winding };
                auto at = crossings.end();
                while (at != crossings.begin() && (at - 1)->x > crossing.x)
                    --at;
                crossings.insert(at, crossing);
            }
            active.resize(kept);
            int sum = 0;
            double span_start = 0;
            for (const Crossing& crossing : crossings) {
                int before = sum;
                sum += crossing.winding;
                if (before == 0 && sum != 0)
                    span_start = crossing.x;
                else if (before != 0 && sum == 0)
                    add_span(cells, whole, mask.width, span_start - mask.x0, crossing.x - mask.x0);
            }
        }
        float running = 0;
        for (int m = 0; m < mask.width; ++m) {
            running += whole[size_t(m)];
            cells[m] += running;
        }
    }
}

void composite_mask(const CoverageMask& mask, ImageRecord* image, const uint8_t rgb[3])
{
    PixelSpan span = clipped_span(image);
    int y_from = std::max(mask.y0, span.y_from);
    int y_to = int(std::min<int64_t>(int64_t(mask.y0) + mask.height, span.y_to));
    int x_from = std::max(mask.x0, span.x_from);
    int x_to = int(std::min<int64_t>(int64_t(mask.x0) + mask.width, span.x_to));
    for (int y = y_from; y < y_to; ++y) {
        const float* cells = mask.cells.data() + size_t(y - mask.y0) * size_t(mask.width);
        uint8_t* row = image->pixels + size_t(y) * size_t(image->width) * 4;
        for (int x = x_from; x < x_to; ++x) {
            float g = cells[x - mask.x0];
            if (g <= 0)
                continue;
            uint8_t* p = row + size_t(x) * 4;
            if (g >= 1) {
                p[0] = rgb[0];
                p[1] = rgb[1];
                p[2] = rgb[2];
                p[3] = 0;
                continue;
            }
            double keep = 1.0 - g;
            for (int c = 0; c < 3; ++c)
                p[c] = uint8_t(keep * p[c] + g * rgb[c] + 0.5);
            p[3] = uint8_t(keep * p[3] + 0.5);
        }
    }
}

void fill_polygon_aa(ImageRecord* image, const PointF* points, size_t count, const uint8_t rgb[3])
{
    if (count == 0)
        return;
    double box[4];
    bounding_box(points, count, box);
    CoverageMask mask = make_coverage_mask(image, box[0], box[1], box[2], box[3], 0);
    accumulate_polygon(mask, points, count);
    composite_mask(mask, image, rgb);
}

void stroke_segment(CoverageMask& mask, LineCap cap, PointF a, PointF b, double width)
{
    if (!(width >= 0.01))
        return;
    double h = width / 2;
    double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length < 1e-9) {
        if (cap == LineCap::Round) {
            accumulate_circle(mask, a, h);
            return;
        }
        PointF square[4] = { { a.x - h, a.y - h }, { a.x + h, a.y - h }, { a.x + h, a.y + h },
            { a.x - h, a.y + h } };
        accumulate_polygon(mask, square, 4);
        return;
    }
    double ux = (b.x - a.x) / length;
    double uy = (b.y - a.y) / length;
    double nx = -h * uy;
    double ny = h * ux;
    PointF from = a, to = b;
    if (cap == LineCap::Square) {
        from = { a.x - ux * h, a.y - uy * h };
        to = { b.x + ux * h, b.y + uy * h };
    }
    PointF quad[4] = { { from.x + nx, from.y + ny }, { to.x + nx, to.y + ny },
        { to.x - nx, to.y - ny }, { from.x - nx, from.y - ny } };
    accumulate_polygon(mask, quad, 4);
    if (cap == LineCap::Round) {
        accumulate_circle(mask, a, h);
        accumulate_circle(mask, b, h);
    }
}

void stroke_polyline(ImageRecord* image, const PointF* points, size_t count, double width,
    const uint8_t rgb[3], bool closed, const StrokeStyle& style)
{
    if (count == 0)
        return;
    double box[4];
    bounding_box(points, count, box);
    double pad = width * 0.75 + 1;
    // Dashes shorter than a pixel in all cannot be seen: such a pattern draws solid.
    double period = 0;
    for (int i = 0; i < style.pattern_count; ++i)
        period += style.pattern[i];
    bool dashed = style.pattern_count > 0 && style.has_second && period >= 1;
    if (dashed) {
        CoverageMask on = make_coverage_mask(image, box[0], box[1], box[2], box[3], pad);
        CoverageMask off = on;
        stroke_dashed(on, off, points, count, width, closed, style);
        composite_mask(off, image, style.second);
        if (style.pen_on)
            composite_mask(on, image, rgb);
        return;
    }
    if (!style.pen_on)
        return;
    CoverageMask mask = make_coverage_mask(image, box[0], box[1], box[2], box[3], pad);
    if (count == 1) {
        stroke_segment(mask, style.cap, points[0], points[0], width);
    } else {
        size_t segments = closed ? count : count - 1;
        for (size_t s = 0; s < segments; ++s)
            stroke_segment(mask, style.cap, points[s], points[(s + 1) % count], width);
    }
    composite_mask(mask, image, rgb);
}

void thick_line(ImageRecord* image, int64_t x0, int64_t y0, int64_t x1, int64_t y1,
    const uint8_t rgb[3], int64_t width)
{
    // A square wider than the image covers all of it from any step that shows at all.
    int64_t l
        = std::min<int64_t>(std::max<int64_t>(width, 1) / 2, int64_t(image->width) + image->height);
    PixelSpan span = clipped_span(image);
    if (span.empty())
        return;
    // Steps whose square cannot reach the visible pixels are cut off before stepping.
    double box[4] = { double(span.x_from - l), double(span.y_from - l), double(span.x_to - 1 + l),
        double(span.y_to - 1 + l) };
    PointF a { double(x0), double(y0) };
    PointF b { double(x1), double(y1) };
    double t0, t1;
    if (!clip_segment(a, b, box, t0, t1))
        return;
    if (t0 > 0 || t1 < 1) {
        x0 = std::llround(a.x + (b.x - a.x) * t0);
        y0 = std::llround(a.y + (b.y - a.y) * t0);
        x1 = std::llround(a.x + (b.x - a.x) * t1);
        y1 = std::llround(a.y + (b.y - a.y) * t1);
    }
    int64_t dx = std::llabs(x1 - x0);
    int64_t dy = -std::llabs(y1 - y0);
    int64_t sx = x0 < x1 ? 1 : -1;
    int64_t sy = y0 < y1 ? 1 : -1;
    int64_t error = dx + dy;
    for (;;) {
        int64_t top = std::max<int64_t>(y0 - l, span.y_from);
        int64_t bottom = std::min<int64_t>(y0 + l, int64_t(span.y_to) - 1);
        for (int64_t y = top; y <= bottom; ++y)
            fill_row_clipped(image, y, x0 - l, x0 + l, rgb);
        if (x0 == x1 && y0 == y1)
            break;
        int64_t twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

} // namespace kelpo
