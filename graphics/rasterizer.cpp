// graphics/rasterizer.cpp: exact-area coverage masks, polygon fills and strokes.
//
// A polygon's coverage is its signed area per pixel, found edge by edge: each edge leaves,
// in every pixel row it crosses, the area change it causes in the cells it passes through
// (the accumulation technique of modern font rasterisers); a running sum along the row
// then gives the winding-weighted area of each pixel, exact for any slope. Edges are cut
// at the mask's left and right sides, the parts outside laid along those sides, so a
// shape far outside the image costs only the rows and columns it shares with the mask.
// Each row keeps the span of cells its edges touched: the sums, the compositing and the
// clearing of a mask cost what the shapes cover, never the box around them.

#include "graphics/rasterizer.h"

#include "graphics/image_ops.h"

#include <algorithm>
#include <cmath>

namespace kelpo {

namespace {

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

// Float rows that are all zero: masks take theirs here and give them back cleared.
std::vector<std::vector<float>>& zero_pool()
{
    static std::vector<std::vector<float>> pool;
    return pool;
}

std::vector<float> take_zeroed(size_t count)
{
    auto& pool = zero_pool();
    std::vector<float> cells;
    if (!pool.empty()) {
        cells = std::move(pool.back());
        pool.pop_back();
    }
    if (cells.size() < count)
        cells.resize(count, 0.0f);
    return cells;
}

void give_back(std::vector<float>&& cells)
{
    if (!cells.empty() && zero_pool().size() < 8)
        zero_pool().push_back(std::move(cells));
}

// One polygon's signed area changes, over the mask's rows [row_from, row_to), each row
// width + 2 cells wide (an edge on the right side leaves its change just past the last
// column).
struct AreaRows {
    int width, row_from, row_to;
    std::vector<float> cells;
    std::vector<int> low, high;

    float* row(int y) { return cells.data() + size_t(y - row_from) * size_t(width + 2); }

    void touch(int y, int from, int to)
    {
        size_t r = size_t(y - row_from);
        low[r] = std::min(low[r], from);
        high[r] = std::max(high[r], to);
    }
};

// The area change of the edge from [a] to [b], with 0 <= x <= width along all of it.
void deposit_edge(AreaRows& rows, PointF a, PointF b)
{
    if (!(std::fabs(b.y - a.y) >= 1e-12))
        return;
    float direction = 1;
    if (a.y > b.y) {
        std::swap(a, b);
        direction = -1;
    }
    double slope = (b.x - a.x) / (b.y - a.y);
    int first
        = int(std::max<int64_t>(clamp_to(std::floor(a.y), INT32_MIN, INT32_MAX), rows.row_from));
    int last = int(std::min<int64_t>(clamp_to(std::ceil(b.y), INT32_MIN, INT32_MAX), rows.row_to));
    for (int y = first; y < last; ++y) {
        double top = std::max(double(y), a.y);
        double bottom = std::min(double(y) + 1, b.y);
        if (!(bottom > top))
            continue;
        double x = a.x + (top - a.y) * slope;
        double next = a.x + (bottom - a.y) * slope;
        x = std::clamp(x, 0.0, double(rows.width));
        next = std::clamp(next, 0.0, double(rows.width));
        float d = float(bottom - top) * direction;
        // Both ends lie in 0 .. width, where truncation is the floor.
        double x0 = std::min(x, next), x1 = std::max(x, next);
        int x0i = int(x0);
        double x0_floor = x0i;
        int x1i = int(x1);
        x1i += x1 > double(x1i);
        double x1_ceil = x1i;
        float* cells = rows.row(y);
        if (x1i <= x0i + 1) {
            // Within one column: the part right of the edge's mean x is covered.
            float share = float(0.5 * (x + next) - x0_floor);
            cells[x0i] += d - d * share;
            cells[x0i + 1] += d * share;
            rows.touch(y, x0i, x0i + 2);
            continue;
        }
        // Across columns: triangles at both ends, equal steps between them.
        double s = 1 / (x1 - x0);
        double x0_frac = x0 - x0_floor;
        float a0 = float(0.5 * s * (1 - x0_frac) * (1 - x0_frac));
        double x1_frac = x1 - x1_ceil + 1;
        float am = float(0.5 * s * x1_frac * x1_frac);
        cells[x0i] += d * a0;
        if (x1i == x0i + 2) {
            cells[x0i + 1] += d * (1 - a0 - am);
        } else {
            float a1 = float(s * (1.5 - x0_frac));
            cells[x0i + 1] += d * (a1 - a0);
            float step = d * float(s);
            for (int xi = x0i + 2; xi < x1i - 1; ++xi)
                cells[xi] += step;
            float a2 = a1 + float(x1i - x0i - 3) * float(s);
            cells[x1i - 1] += d * (1 - a2 - am);
        }
        cells[x1i] += d * am;
        rows.touch(y, x0i, x1i + 1);
    }
}

// The edge from [a] to [b] (mask-relative), cut where it leaves the columns 0 .. width:
// a part left of them acts as the same rise along the left side, a part right of them
// along the right side.
void add_edge(AreaRows& rows, PointF a, PointF b)
{
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
        return;
    double width = rows.width;
    double cuts[4] = { 0, 1, 1, 1 };
    int count = 1;
    if (a.x != b.x)
        for (double side : { 0.0, width }) {
            double t = (side - a.x) / (b.x - a.x);
            if (t > 0 && t < 1)
                cuts[count++] = t;
        }
    cuts[count++] = 1;
    if (count == 4 && cuts[1] > cuts[2])
        std::swap(cuts[1], cuts[2]);
    for (int i = 0; i + 1 < count; ++i) {
        double t0 = cuts[i], t1 = cuts[i + 1];
        if (!(t1 > t0))
            continue;
        PointF p { a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0 };
        PointF q { a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1 };
        double middle = (p.x + q.x) / 2;
        if (middle <= 0)
            p.x = q.x = 0;
        else if (middle >= width)
            p.x = q.x = width;
        deposit_edge(rows, p, q);
    }
}

// Area rows over the mask rows [row_from, row_to).
AreaRows open_rows(const CoverageMask& mask, int row_from, int row_to)
{
    AreaRows rows;
    rows.width = mask.width;
    rows.row_from = row_from;
    rows.row_to = std::max(row_from, row_to);
    size_t row_count = size_t(rows.row_to - rows.row_from);
    rows.cells = take_zeroed(row_count * size_t(mask.width + 2));
    rows.low.assign(row_count, mask.width + 2);
    rows.high.assign(row_count, 0);
    return rows;
}

void deposit_polygon(AreaRows& rows, const CoverageMask& mask, const PointF* points, size_t count)
{
    if (count < 3)
        return;
    for (size_t i = 0; i < count; ++i) {
        PointF a = points[i == 0 ? count - 1 : i - 1];
        PointF b = points[i];
        add_edge(rows, { a.x - mask.x0, a.y - mask.y0 }, { b.x - mask.x0, b.y - mask.y0 });
    }
}

// The running sum of a row's changes is the winding-weighted area of each pixel; its
// size counts, whichever way the shapes turn. The rows are left zeroed for the pool.
void settle_rows(AreaRows& rows, CoverageMask& mask)
{
    for (int y = rows.row_from; y < rows.row_to; ++y) {
        size_t r = size_t(y - rows.row_from);
        if (rows.low[r] >= rows.high[r])
            continue;
        float* changes = rows.row(y);
        float* cells = mask.cells.data() + size_t(y) * size_t(mask.width);
        int from = rows.low[r];
        int to = std::min(rows.high[r], mask.width);
        float running = 0;
        for (int x = from; x < to; ++x) {
            running += changes[x];
            cells[x] += std::fabs(running);
        }
        std::fill(changes + from, changes + rows.high[r], 0.0f);
        mask.touched_from[size_t(y)] = std::min(mask.touched_from[size_t(y)], from);
        mask.touched_to[size_t(y)] = std::max(mask.touched_to[size_t(y)], to);
    }
    give_back(std::move(rows.cells));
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

void deposit_circle(AreaRows& rows, const CoverageMask& mask, PointF centre, double radius)
{
    const PointF* unit = unit_circle();
    PointF points[CIRCLE_SIDES];
    for (int k = 0; k < CIRCLE_SIDES; ++k)
        points[k] = { centre.x + radius * unit[k].x, centre.y + radius * unit[k].y };
    deposit_polygon(rows, mask, points, CIRCLE_SIDES);
}

// One thick segment and its caps. Every piece is wound the same way (the way the circle
// turns), so the pieces of a whole stroke can be summed before their size is taken: the
// same coverage as adding each piece's own, in one pass over the rows.
void deposit_segment(
    AreaRows& rows, const CoverageMask& mask, LineCap cap, PointF a, PointF b, double width)
{
    if (!(width >= 0.01))
        return;
    double h = width / 2;
    double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length < 1e-9) {
        if (cap == LineCap::Round) {
            deposit_circle(rows, mask, a, h);
            return;
        }
        PointF square[4] = { { a.x - h, a.y - h }, { a.x + h, a.y - h }, { a.x + h, a.y + h },
            { a.x - h, a.y + h } };
        deposit_polygon(rows, mask, square, 4);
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
    PointF quad[4] = { { from.x - nx, from.y - ny }, { to.x - nx, to.y - ny },
        { to.x + nx, to.y + ny }, { from.x + nx, from.y + ny } };
    deposit_polygon(rows, mask, quad, 4);
    if (cap == LineCap::Round) {
        deposit_circle(rows, mask, a, h);
        deposit_circle(rows, mask, b, h);
    }
}

AreaRows open_all_rows(const CoverageMask& mask)
{
    return open_rows(mask, 0, mask.height);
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

// The stretch of a segment where pieces of a pen's width with butt ends can touch a mask:
// where it starts, as a distance along the segment and as a point, and how long it is.
struct Stretch {
    double from = 0;
    double span = 0;
    PointF start;
};

// The stretch of the segment from [a] to [b], along the unit [u], that can touch
// [mask]; false where none can. Measured from the mask's centre, so that it is never
// longer than the mask across and its start lies where the segment passes the mask,
// however far away [a] is or however wide the pen.
bool reachable_stretch(
    PointF a, PointF b, PointF u, const CoverageMask& mask, double width, Stretch& stretch)
{
    PointF centre = { mask.x0 + mask.width / 2.0, mask.y0 + mask.height / 2.0 };
    double cx = centre.x - a.x;
    double cy = centre.y - a.y;
    double along = cx * u.x + cy * u.y;
    double across = cy * u.x - cx * u.y;
    double along_reach = (std::fabs(u.x) * mask.width + std::fabs(u.y) * mask.height) / 2 + 1;
    double across_reach = (std::fabs(u.y) * mask.width + std::fabs(u.x) * mask.height) / 2 + 1;
    if (!(std::fabs(across) <= across_reach + width / 2))
        return false;
    // No length here comes from taking one huge distance from another. The start is
    // found back from the foot of the perpendicular from the centre, not forward from
    // [a]: a point far away plus a long distance would land pixels off.
    double back = std::min(along, along_reach);
    // How far the segment goes on past the centre, from its far end [b], not as its
    // length less [along].
    double onward = (b.x - centre.x) * u.x + (b.y - centre.y) * u.y;
    stretch.from = along - back;
    stretch.span = back + std::min(along_reach, onward);
    stretch.start = { centre.x + across * u.y - back * u.x, centre.y - across * u.x - back * u.y };
    return stretch.span > 0;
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

    // A dash is at least 1/64 pixel: shorter ones (and zeros) would cost a piece each
    // for nothing one could see.
    double length_of(int i) const { return std::max(style.pattern[i], DASH_MIN); }
    static constexpr double DASH_MIN = 1.0 / 64;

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
    DashWalk walk(style);
    AreaRows on_rows = open_all_rows(on_mask);
    AreaRows off_rows = open_all_rows(off_mask);
    size_t segments = closed ? count : count - 1;
    for (size_t s = 0; s < segments; ++s) {
        PointF a = points[s];
        PointF b = points[(s + 1) % count];
        double length = std::hypot(b.x - a.x, b.y - a.y);
        if (!(length >= 1e-9))
            continue;
        PointF u = { (b.x - a.x) / length, (b.y - a.y) / length };
        Stretch stretch;
        if (!reachable_stretch(a, b, u, on_mask, width, stretch)) {
            walk.advance(length);
            continue;
        }
        walk.advance(stretch.from);
        PointF start = stretch.start;
        double span = stretch.span;
        double at = 0;
        while (span - at > 1e-9) {
            double piece = std::min(walk.left, span - at);
            PointF p = { start.x + u.x * at, start.y + u.y * at };
            PointF q = { start.x + u.x * (at + piece), start.y + u.y * (at + piece) };
            deposit_segment(walk.on ? on_rows : off_rows, on_mask, LineCap::Butt, p, q, width);
            at += piece;
            walk.left -= piece;
            if (walk.left <= 1e-9)
                walk.next_dash();
        }
        walk.advance(length - stretch.from - span);
    }
    settle_rows(on_rows, on_mask);
    settle_rows(off_rows, off_mask);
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
    mask.cells = take_zeroed(size_t(mask.width) * size_t(mask.height));
    mask.touched_from.assign(size_t(mask.height), mask.width);
    mask.touched_to.assign(size_t(mask.height), 0);
    return mask;
}

CoverageMask::~CoverageMask()
{
    for (size_t row = 0; row < touched_from.size(); ++row)
        if (touched_from[row] < touched_to[row])
            std::fill(cells.begin() + long(row * size_t(width) + size_t(touched_from[row])),
                cells.begin() + long(row * size_t(width) + size_t(touched_to[row])), 0.0f);
    give_back(std::move(cells));
}

void accumulate_polygon(CoverageMask& mask, const PointF* points, size_t count)
{
    if (count < 3)
        return;
    double min_y = points[0].y, max_y = points[0].y;
    for (size_t i = 1; i < count; ++i) {
        min_y = std::min(min_y, points[i].y);
        max_y = std::max(max_y, points[i].y);
    }
    int row_from = int(clamp_to(std::floor(min_y) - mask.y0, 0, mask.height));
    int row_to = int(clamp_to(std::ceil(max_y) - mask.y0, 0, mask.height));
    if (row_from >= row_to)
        return;
    AreaRows rows = open_rows(mask, row_from, row_to);
    deposit_polygon(rows, mask, points, count);
    settle_rows(rows, mask);
}

void composite_mask(const CoverageMask& mask, ImageRecord* image, const uint8_t rgb[3])
{
    PixelSpan span = clipped_span(image);
    int y_from = std::max(mask.y0, span.y_from);
    int y_to = int(std::min<int64_t>(int64_t(mask.y0) + mask.height, span.y_to));
    for (int y = y_from; y < y_to; ++y) {
        size_t r = size_t(y - mask.y0);
        int x_from = std::max(mask.x0 + mask.touched_from[r], span.x_from);
        int x_to = std::min(mask.x0 + mask.touched_to[r], span.x_to);
        const float* cells = mask.cells.data() + r * size_t(mask.width);
        uint8_t* row = image->pixels + size_t(y) * size_t(image->width) * 4;
        for (int x = x_from; x < x_to; ++x) {
            float g = cells[x - mask.x0];
            // Coverage below half a step of a byte changes nothing.
            if (g < 1.0f / 512)
                continue;
            uint8_t* p = row + size_t(x) * 4;
            if (g >= 1) {
                p[0] = rgb[0];
                p[1] = rgb[1];
                p[2] = rgb[2];
                p[3] = 0;
                continue;
            }
            float keep = 1.0f - g;
            p[0] = uint8_t(keep * p[0] + g * rgb[0] + 0.5f);
            p[1] = uint8_t(keep * p[1] + g * rgb[1] + 0.5f);
            p[2] = uint8_t(keep * p[2] + g * rgb[2] + 0.5f);
            p[3] = uint8_t(keep * p[3] + 0.5f);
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
    AreaRows rows = open_all_rows(mask);
    deposit_segment(rows, mask, cap, a, b, width);
    settle_rows(rows, mask);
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
        CoverageMask off = make_coverage_mask(image, box[0], box[1], box[2], box[3], pad);
        stroke_dashed(on, off, points, count, width, closed, style);
        composite_mask(off, image, style.second);
        if (style.pen_on)
            composite_mask(on, image, rgb);
        return;
    }
    if (!style.pen_on)
        return;
    CoverageMask mask = make_coverage_mask(image, box[0], box[1], box[2], box[3], pad);
    AreaRows rows = open_all_rows(mask);
    if (count == 1) {
        deposit_segment(rows, mask, style.cap, points[0], points[0], width);
    } else {
        size_t segments = closed ? count : count - 1;
        for (size_t s = 0; s < segments; ++s)
            deposit_segment(rows, mask, style.cap, points[s], points[(s + 1) % count], width);
    }
    settle_rows(rows, mask);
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
