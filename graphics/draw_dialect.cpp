// graphics/draw_dialect.cpp: the draw dialect.
//
// One walk over the block: a command word takes the literal values after it as its
// arguments, falling back to defaults where they are missing or of the wrong type; every
// other item is passed over. Shapes go to the anti-aliased rasteriser as polygons in image
// coordinates (whole user coordinates on pixel centres); boxes, floods, text and images,
// and lines and circles with anti-aliasing off, write whole pixels. No command raises.

#include "graphics/draw_dialect.h"

#include "core/context.h"
#include "core/series.h"
#include "graphics/bitmap_font.h"
#include "graphics/image_effects.h"
#include "graphics/image_ops.h"
#include "graphics/keywords.h"
#include "graphics/rasterizer.h"
#include "text/script_files.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace kelpo {

namespace {

// What push saves and pop restores.
struct Placement {
    // Transform applies scale, then rotation in degrees about the origin, then translation. The
    // clip lives here so that push and pop save and restore it with the rest.
    double tx = 0, ty = 0, sx = 1, sy = 1, rotation = 0;
    DrawClip clip;
};

// A push past 32 saved placements is ignored, and a pop with none saved does nothing.
constexpr int STACK_MAX = 32;

// The transform, the stack and the rasteriser switches: kept until the next reset.
struct DrawGlobals {
    Placement placement;
    Placement stack[STACK_MAX];
    int depth = 0;
    bool anti_alias = true;
    LineCap cap = LineCap::Butt;
    int pattern_count = 0;
    double pattern[8] = {};
};

// There is one instance per process. draw_block resets it before and after each block, and the
// reset command resets it in mid-walk.
DrawGlobals globals;

// What lives only for one run.
struct RunState {
    // A new Walk starts from these defaults: a white pen that is on, fill off, line width 1 and
    // font size 12. reset_draw_state leaves them alone.
    uint8_t pen[3] = { 255, 255, 255 };
    bool pen_on = true;
    bool has_second = false;
    uint8_t second[3] = { 0, 0, 0 };
    uint8_t fill[3] = { 255, 255, 255 };
    bool fill_on = false;
    int64_t line_width = 1;
    int64_t font_size = 12;
};

// Keyword lookups are compared with these enumerators, so each list of names must follow its
// enum's order.
enum Command {
    PEN,
    FILL_PEN,
    LINE_WIDTH,
    COLOR,
    FLOOD,
    EMBOSS,
    LINE,
    BOX,
    POLYGON,
    TRIANGLE,
    CIRCLE,
    ELLIPSE,
    ARC,
    CURVE,
    SPLINE,
    IMAGE,
    GRADIENT,
    TEXT,
    FONT,
    TRANSLATE,
    SCALE,
    ROTATE,
    SKEW,
    CLIP,
    PUSH,
    POP,
    RESET,
    ANTI_ALIAS,
    LINE_CAP,
    LINE_JOIN,
    LINE_PATTERN,
    COMMAND_COUNT
};

const Keywords<COMMAND_COUNT>& command_words()
{
    static const Keywords<COMMAND_COUNT> words({ "pen", "fill-pen", "line-width", "color", "flood",
        "emboss", "line", "box", "polygon", "triangle", "circle", "ellipse", "arc", "curve",
        "spline", "image", "gradient", "text", "font", "translate", "scale", "rotate", "skew",
        "clip", "push", "pop", "reset", "anti-alias", "line-cap", "line-join", "line-pattern" });
    return words;
}

enum Modifier { CLOSED, OFF, FALSE_WORD, NONE_WORD, ROUND, SQUARE, PROJECTING, MODIFIER_COUNT };

const Keywords<MODIFIER_COUNT>& modifier_words()
{
    static const Keywords<MODIFIER_COUNT> words(
        { "closed", "off", "false", "none", "round", "square", "projecting" });
    return words;
}

// The text command only skips these words; it never uses their meaning.
enum Alignment { CENTER, RIGHT, MIDDLE, TOP, BOTTOM, LEFT, ALIGNMENT_COUNT };

const Keywords<ALIGNMENT_COUNT>& alignment_words()
{
    static const Keywords<ALIGNMENT_COUNT> words(
        { "center", "right", "middle", "top", "bottom", "left" });
    return words;
}

void copy_rgb(uint8_t to[3], const uint8_t from[3])
{
    std::memcpy(to, from, 3);
}

// The command walk: the block's items, the position, the image and the run's state.
class Walk {
public:
    Walk(ImageRecord* image, const Value* items, int32_t count)
        : image_(image)
        , items_(items)
        , count_(count)
    {
    }

    // An item that is not a command word is passed over one at a time. An argument a command
    // rejects without taking is then itself tried as a command.
    void run(int32_t from)
    {
        at_ = from;
        while (at_ < count_) {
            int command = command_words().find(items_[at_++]);
            if (command >= 0)
                execute(command);
        }
    }

private:
    ImageRecord* image_;
    const Value* items_;
    int32_t count_;
    int32_t at_ = 0;
    RunState state_;
    std::vector<PointF> points_;

    bool next_is(TypeId type) const { return at_ < count_ && items_[at_].type == type; }
    // take has no bound check, so callers test next_is or at_ < count_ first.
    const Value& take() { return items_[at_++]; }

    bool next_is_none() const
    {
        // Either a none! value or the word none counts as none.
        return at_ < count_
            && (items_[at_].type == TypeId::None
                || modifier_words().find(items_[at_]) == NONE_WORD);
    }

    bool take_number(double& out)
    {
        if (next_is(TypeId::Integer)) {
            out = double(take().integer);
            return true;
        }
        if (next_is(TypeId::Decimal)) {
            out = take().decimal;
            return true;
        }
        return false;
    }

    // An integer, or a truncated decimal.
    bool take_whole(int64_t& out)
    {
        // The position moves only when number_argument accepts the item, so a rejected item stays
        // for the next reader.
        if (at_ < count_ && number_argument(items_[at_], out)) {
            ++at_;
            return true;
        }
        return false;
    }

    bool take_pair(int64_t& x, int64_t& y)
    {
        if (!next_is(TypeId::Pair))
            return false;
        const Value& pair = take();
        x = pair.pair.x;
        y = pair.pair.y;
        return true;
    }

    bool take_modifier(int which)
    {
        if (at_ < count_ && modifier_words().find(items_[at_]) == which) {
            ++at_;
            return true;
        }
        return false;
    }

    // A colour item: a tuple, or a word whose value is a tuple; anything else is black.
    static void colour_of(const Value& item, uint8_t rgb[3])
    {
        const Value* value = &item;
        if (is_word(item)) {
            // A word with no value falls back to the word itself, which is not a tuple, so it
            // gives black.
            value = lookup_word(item);
            if (!value)
                value = &item;
        }
        if (value->type == TypeId::Tuple)
            copy_rgb(rgb, value->tuple);
        else
            rgb[0] = rgb[1] = rgb[2] = 0;
    }

    // User coordinates to the image: scale, rotate about the origin, translate.
    static PointF transform(double x, double y)
    {
        const Placement& p = globals.placement;
        x *= p.sx;
        y *= p.sy;
        if (p.rotation != 0) {
            // Example: rotation 90 turns user (1, 0) into about (0, 1) before the translation is
            // added.
            double angle = p.rotation * M_PI / 180;
            double c = std::cos(angle), s = std::sin(angle);
            double turned_x = x * c - y * s;
            y = x * s + y * c;
            x = turned_x;
        }
        return { x + p.tx, y + p.ty };
    }

    static PointF centred(double x, double y)
    {
        PointF p = transform(x, y);
        // The rasteriser puts whole user coordinates on pixel centres. With no transform, (3, 4)
        // becomes (3.5, 4.5).
        return { p.x + 0.5, p.y + 0.5 };
    }

    static int64_t rounded(double v)
    {
        // A NaN fails v == v and gives 0. The clamp keeps the conversion inside int64_t range.
        if (!(v == v))
            return 0;
        return int64_t(std::round(std::clamp(v, -1e15, 1e15)));
    }

    // Gathers the consecutive pairs from the position, centred, into points_.
    size_t take_points(size_t at_most = SIZE_MAX)
    {
        points_.clear();
        // A triangle stops after three pairs, and any further pairs are left for the walk to pass
        // over.
        while (points_.size() < at_most && next_is(TypeId::Pair)) {
            const Value& pair = take();
            points_.push_back(centred(double(pair.pair.x), double(pair.pair.y)));
        }
        return points_.size();
    }

    StrokeStyle style(bool with_pattern = true) const
    {
        // Circles call this without the dash pattern, so only their rim strokes are solid.
        StrokeStyle s;
        s.pen_on = state_.pen_on;
        s.cap = globals.cap;
        if (with_pattern) {
            s.pattern_count = globals.pattern_count;
            std::copy(globals.pattern, globals.pattern + 8, s.pattern);
        }
        s.has_second = state_.has_second;
        copy_rgb(s.second, state_.second);
        return s;
    }

    void stroke(bool closed, bool with_pattern = true)
    {
        stroke_polyline(image_, points_.data(), points_.size(), double(state_.line_width),
            state_.pen, closed, style(with_pattern));
    }

    void fill_shape()
    {
        if (state_.fill_on)
            fill_polygon_aa(image_, points_.data(), points_.size(), state_.fill);
    }

    void execute(int command);
    void pen();
    void line();
    void box();
    void take_radii(double& rx, double& ry, bool whole);
    void circle();
    void arc();
    void curve(bool spline);
    void image();
    void gradient();
    void text();
    void font();
    void scale();
    void clip();
    void line_pattern();
    void paint_all(const uint8_t rgb[3]);
};

void Walk::paint_all(const uint8_t rgb[3])
{
    // fill_row_clipped is used, so color and flood are confined by the current clip.
    for (int64_t y = 0; y < image_->height; ++y)
        fill_row_clipped(image_, y, 0, image_->width - 1, rgb);
}

void Walk::pen()
{
    // With nothing left, the pen is unchanged. An item that is neither a tuple nor none is not
    // taken; it turns the pen on and makes it black.
    if (at_ >= count_)
        return;
    if (next_is(TypeId::Tuple)) {
        copy_rgb(state_.pen, take().tuple);
        state_.pen_on = true;
        state_.has_second = false;
    } else if (next_is_none()) {
        ++at_;
        state_.pen_on = false;
        std::memset(state_.pen, 255, 3);
    } else {
        state_.pen_on = true;
        std::memset(state_.pen, 0, 3);
    }
    // An optional second tuple after the first item sets the second stroke colour.
    if (next_is(TypeId::Tuple)) {
        copy_rgb(state_.second, take().tuple);
        state_.has_second = true;
    }
}

void Walk::line()
{
    // Anti-aliased lines are centred polylines. The aliased path below rounds transformed points
    // without centring and joins each pair of consecutive points with thick_line.
    if (globals.anti_alias) {
        if (take_points() > 0)
            stroke(false);
        return;
    }
    int64_t last_x = 0, last_y = 0;
    bool first = true;
    while (next_is(TypeId::Pair)) {
        const Value& pair = take();
        PointF p = transform(double(pair.pair.x), double(pair.pair.y));
        int64_t x = rounded(p.x), y = rounded(p.y);
        if (!first && state_.pen_on)
            thick_line(image_, last_x, last_y, x, y, state_.pen, state_.line_width);
        last_x = x;
        last_y = y;
        first = false;
    }
}

// Boxes are whole pixels: the four corners, transformed and rounded, bound a scanline
// fill; the edges are aliased lines, drawn in the pen colour even with the pen off.
void Walk::box()
{
    // A missing pair leaves its corner at 0x0.
    int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    take_pair(x1, y1);
    take_pair(x2, y2);
    PointF corners[4] = { transform(double(x1), double(y1)), transform(double(x2), double(y1)),
        transform(double(x2), double(y2)), transform(double(x1), double(y2)) };
    int64_t xs[4], ys[4];
    for (int k = 0; k < 4; ++k) {
        xs[k] = rounded(corners[k].x);
        ys[k] = rounded(corners[k].y);
    }
    if (state_.fill_on) {
        // Example: corners 0x0 and 10x5 fill rows 0 to 4 from x 0 to 10. The half-open test ya <=
        // k < yb counts each shared vertex once, so row 5 gets no crossings and only the edge line
        // covers it.
        int64_t top = std::max<int64_t>(0, *std::min_element(ys, ys + 4));
        int64_t bottom = std::min<int64_t>(image_->height - 1, *std::max_element(ys, ys + 4));
        for (int64_t k = top; k <= bottom; ++k) {
            double crossings[4];
            int found = 0;
            for (int e = 0; e < 4; ++e) {
                int64_t xa = xs[e], ya = ys[e], xb = xs[(e + 1) % 4], yb = ys[(e + 1) % 4];
                if ((ya <= k && k < yb) || (yb <= k && k < ya))
                    crossings[found++]
                        = std::round(double(k - ya) / double(yb - ya) * double(xb - xa) + xa);
            }
            // Insertion sort is enough for at most four crossings, and the sorted crossings are
            // then filled in pairs.
            for (int c = 1; c < found; ++c)
                for (int d = c; d > 0 && crossings[d - 1] > crossings[d]; --d)
                    std::swap(crossings[d - 1], crossings[d]);
            for (int c = 0; c + 1 < found; c += 2)
                fill_row_clipped(
                    image_, k, rounded(crossings[c]), rounded(crossings[c + 1]), state_.fill);
        }
    }
    for (int e = 0; e < 4; ++e)
        thick_line(
            image_, xs[e], ys[e], xs[(e + 1) % 4], ys[(e + 1) % 4], state_.pen, state_.line_width);
}

// The radii of a circle or arc: a pair, or one number for both (a whole one for circles).
void Walk::take_radii(double& rx, double& ry, bool whole)
{
    // A pair gives separate radii. Otherwise a missing number leaves the radius at 0.
    if (next_is(TypeId::Pair)) {
        const Value& radii = take();
        rx = double(radii.pair.x);
        ry = double(radii.pair.y);
    } else if (whole) {
        int64_t r = 0;
        take_whole(r);
        rx = ry = double(r);
    } else {
        take_number(rx);
        ry = rx;
    }
}

void Walk::circle()
{
    int64_t cx = 0, cy = 0;
    take_pair(cx, cy);
    double rx = 0, ry = 0;
    take_radii(rx, ry, true);
    const Placement& p = globals.placement;
    if (globals.anti_alias) {
        // Only the centre is transformed, and the radii are scaled by |sx| and |sy|, so the axes
        // stay aligned even under rotation. Example: radius 50 gives n = 100 points; n is clamped
        // to 32..720.
        PointF centre = centred(double(cx), double(cy));
        double rxp = std::fabs(rx * p.sx), ryp = std::fabs(ry * p.sy);
        int n = int(std::clamp(2 * std::max(rxp, ryp), 32.0, 720.0));
        points_.clear();
        for (int k = 0; k < n; ++k) {
            double angle = 2 * M_PI * k / n;
            points_.push_back(
                { centre.x + rxp * std::cos(angle), centre.y + ryp * std::sin(angle) });
        }
        fill_shape();
        stroke(true, false);
        return;
    }
    PointF centre = transform(double(cx), double(cy));
    int64_t x0 = rounded(centre.x), y0 = rounded(centre.y);
    // Radii past the image's reach draw nothing more than the image's own size would.
    double reach = double(image_->width) + image_->height;
    // Example: for a 100x50 image with the centre at x 10, rx is capped at 4*150+10 = 610.
    double rxp = std::max(
        0.0, std::trunc(std::min(rx * std::fabs(p.sx), 4 * reach + std::fabs(double(x0)))));
    double ryp = std::max(
        0.0, std::trunc(std::min(ry * std::fabs(p.sy), 4 * reach + std::fabs(double(y0)))));
    // The half-span of row k is rxp*sqrt(1-k^2/ryp^2). With both radii 10 and k 6, that is 8.
    auto half_width = [&](int64_t k) {
        return ryp == 0 ? int64_t(0)
                        : int64_t(std::sqrt(std::max(0.0, 1 - double(k) * k / (ryp * ryp))) * rxp);
    };
    auto half_height = [&](int64_t d) {
        return rxp == 0 ? int64_t(0)
                        : int64_t(std::sqrt(std::max(0.0, 1 - double(d) * d / (rxp * rxp))) * ryp);
    };
    // Only the rows and columns that meet the image are visited.
    int64_t k_from = std::max<int64_t>(-int64_t(ryp), -y0);
    int64_t k_to = std::min<int64_t>(int64_t(ryp), int64_t(image_->height) - 1 - y0);
    if (state_.fill_on)
        for (int64_t k = k_from; k <= k_to; ++k) {
            int64_t w = half_width(k);
            fill_row_clipped(image_, y0 + k, x0 - w, x0 + w, state_.fill);
        }
    // A pen that is off draws no rim, as on the anti-aliased path.
    if (!state_.pen_on)
        return;
    // The rim is drawn by rows and then by columns, so the steep and the flat parts of the edge
    // both have no gaps.
    for (int64_t k = k_from; k <= k_to; ++k) {
        int64_t w = half_width(k);
        set_pixel_clipped(image_, x0 - w, y0 + k, state_.pen);
        set_pixel_clipped(image_, x0 + w, y0 + k, state_.pen);
    }
    int64_t d_from = std::max<int64_t>(-int64_t(rxp), -x0);
    int64_t d_to = std::min<int64_t>(int64_t(rxp), int64_t(image_->width) - 1 - x0);
    for (int64_t d = d_from; d <= d_to; ++d) {
        int64_t h = half_height(d);
        set_pixel_clipped(image_, x0 + d, y0 - h, state_.pen);
        set_pixel_clipped(image_, x0 + d, y0 + h, state_.pen);
    }
}

void Walk::arc()
{
    int64_t cx = 0, cy = 0;
    take_pair(cx, cy);
    double rx = 0, ry = 0;
    take_radii(rx, ry, false);
    double start = 0, sweep = 0;
    take_number(start);
    take_number(sweep);
    bool closed = take_modifier(CLOSED);
    // There is one segment per two degrees of sweep, clamped to 8..720, so a 90 degree sweep gives
    // 45 segments and 46 points. Points are computed in user space and then transformed, so
    // rotation does apply to arcs.
    int n = int(std::clamp(std::trunc(std::fabs(sweep) * 0.5), 8.0, 720.0));
    points_.clear();
    for (int k = 0; k <= n; ++k) {
        double angle = (start + sweep * k / n) * M_PI / 180;
        points_.push_back(
            centred(double(cx) + rx * std::cos(angle), double(cy) + ry * std::sin(angle)));
    }
    // Closing adds the centre, which makes a pie slice. The fill applies whether or not the arc is
    // closed.
    if (closed)
        points_.push_back(centred(double(cx), double(cy)));
    fill_shape();
    stroke(closed);
}

void Walk::curve(bool spline)
{
    bool closed = take_modifier(CLOSED);
    // A count before the points is taken and ignored.
    if (next_is(TypeId::Integer))
        ++at_;
    std::vector<PointF> control;
    while (next_is(TypeId::Pair)) {
        const Value& pair = take();
        control.push_back(centred(double(pair.pair.x), double(pair.pair.y)));
    }
    size_t n = control.size();
    if (n < 2)
        return;
    points_.clear();
    // Closed curves wrap indices around. Open curves reflect the end point past each end: index -1
    // is 2*p0 - p1.
    auto at = [&](int64_t i) {
        if (closed)
            return control[size_t(((i % int64_t(n)) + int64_t(n)) % int64_t(n))];
        if (i < 0)
            return PointF { 2 * control[0].x - control[1].x, 2 * control[0].y - control[1].y };
        if (i >= int64_t(n))
            return PointF { 2 * control[n - 1].x - control[n - 2].x,
                2 * control[n - 1].y - control[n - 2].y };
        return control[size_t(i)];
    };
    auto midpoint = [](PointF a, PointF b) { return PointF { (a.x + b.x) / 2, (a.y + b.y) / 2 }; };
    if (spline) {
        // This is a Catmull-Rom spline with 24 samples per piece and the end point appended. A
        // closed spline has n pieces so the last one returns to the start.
        size_t pieces = closed ? n : n - 1;
        for (size_t i = 0; i < pieces; ++i) {
            PointF p0 = at(int64_t(i) - 1), p1 = at(int64_t(i)), p2 = at(int64_t(i) + 1),
                   p3 = at(int64_t(i) + 2);
            for (int s = 0; s < 24; ++s) {
                double t = s / 24.0, t2 = t * t, t3 = t2 * t;
                auto blend = [&](double a, double b, double c, double d) {
                    return 0.5
                        * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2
                            + (-a + 3 * b - 3 * c + d) * t3);
                };
                points_.push_back({ blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y) });
            }
        }
        points_.push_back(closed ? points_.front() : control[n - 1]);
    } else if (!closed && (n == 3 || n == 4)) {
        // Three points form a quadratic Bezier and four a cubic, each sampled at 25 values of t
        // including both ends.
        for (int s = 0; s <= 24; ++s) {
            double t = s / 24.0, u = 1 - t;
            PointF p;
            if (n == 3) {
                p = { u * u * control[0].x + 2 * u * t * control[1].x + t * t * control[2].x,
                    u * u * control[0].y + 2 * u * t * control[1].y + t * t * control[2].y };
            } else {
                p = { u * u * u * control[0].x + 3 * u * u * t * control[1].x
                        + 3 * u * t * t * control[2].x + t * t * t * control[3].x,
                    u * u * u * control[0].y + 3 * u * u * t * control[1].y
                        + 3 * u * t * t * control[2].y + t * t * t * control[3].y };
            }
            points_.push_back(p);
        }
    } else {
        // Midpoint smoothing: each point is the control of a quadratic piece between the
        // midpoints of its two sides; an open curve starts and ends at its end points.
        for (size_t m = 0; m < n; ++m) {
            if (!closed && (m == 0 || m == n - 1))
                continue;
            PointF from = midpoint(at(int64_t(m) - 1), at(int64_t(m)));
            PointF to = midpoint(at(int64_t(m)), at(int64_t(m) + 1));
            if (!closed && m == 1)
                from = control[0];
            if (!closed && m == n - 2)
                to = control[n - 1];
            PointF c = at(int64_t(m));
            for (int s = 0; s < 24; ++s) {
                double t = s / 24.0, u = 1 - t;
                points_.push_back({ u * u * from.x + 2 * u * t * c.x + t * t * to.x,
                    u * u * from.y + 2 * u * t * c.y + t * t * to.y });
            }
        }
        // With two open points the loop skips both of them, so the result is a straight line from
        // the first point to the last.
        if (points_.empty())
            points_.push_back(control[0]);
        points_.push_back(closed ? points_.front() : control[n - 1]);
    }
    // Only closed curves are filled. The stroke is always open because a closed path already ends
    // on its first point.
    if (closed)
        fill_shape();
    stroke(false);
}

void Walk::image()
{
    if (!next_is(TypeId::Image))
        return;
    const ImageRecord* source = take().image;
    int64_t x = 0, y = 0, w = 0, h = 0;
    take_pair(x, y);
    take_pair(w, h);
    const Placement& p = globals.placement;
    // A missing size takes the source size times |scale|. A size still under 1, for example with
    // scale 0, falls back to the source size.
    if (w == 0)
        w = int64_t(std::min(std::fabs(p.sx) * source->width, 1e15));
    if (h == 0)
        h = int64_t(std::min(std::fabs(p.sy) * source->height, 1e15));
    if (w < 1)
        w = source->width;
    if (h < 1)
        h = source->height;
    // Only the origin is transformed, so the image is never rotated.
    PointF origin = transform(double(x), double(y));
    int64_t left = rounded(origin.x), top = rounded(origin.y);
    PixelSpan span = clipped_span(image_);
    // Before sampling, the rows and columns are limited to the clipped span.
    int64_t row_from = std::max<int64_t>(0, span.y_from - top);
    int64_t row_to = std::min<int64_t>(h, span.y_to - top);
    int64_t col_from = std::max<int64_t>(0, span.x_from - left);
    int64_t col_to = std::min<int64_t>(w, span.x_to - left);
    for (int64_t row = row_from; row < row_to; ++row) {
        // Nearest-neighbour sampling: with a 10 pixel wide source drawn 20 wide, column 5 reads
        // source column 2.
        const uint8_t* source_row
            = source->pixels + size_t(row * source->height / h) * size_t(source->width) * 4;
        for (int64_t col = col_from; col < col_to; ++col)
            set_pixel_clipped(
                image_, left + col, top + row, source_row + size_t(col * source->width / w) * 4);
    }
}

void Walk::gradient()
{
    // The direction defaults to 0x1, and with nothing left the gradient runs from the pen colour
    // to the fill colour.
    int64_t dx = 0, dy = 1;
    take_pair(dx, dy);
    uint8_t first[3], second[3];
    copy_rgb(second, state_.fill);
    // The count covers every remaining item of the block, whatever its type, so items after
    // gradient are taken as colours. Anything that is not a tuple gives black.
    int left = count_ - at_;
    if (left == 0) {
        copy_rgb(first, state_.pen);
    } else if (left == 1) {
        colour_of(take(), first);
    } else {
        colour_of(take(), first);
        colour_of(take(), second);
    }
    fill_gradient(image_, dx, dy, first, second);
}

void Walk::text()
{
    while (at_ < count_ && alignment_words().find(items_[at_]) >= 0)
        ++at_;
    int64_t x = 0, y = 0;
    take_pair(x, y);
    if (!next_is(TypeId::String))
        return;
    std::string text = text_of(take());
    if (next_is(TypeId::Block))
        ++at_;
    PointF origin = transform(double(x), double(y));
    // Example: size 12 gives base 1 and size 14 gives 2. Any size under 5 gives 1, which is then
    // multiplied by |sx|, rounded and clamped to 1..8.
    int64_t base = state_.font_size < 5 ? 1 : (state_.font_size + 4) / 9;
    double k = std::round(std::fabs(globals.placement.sx) * double(base));
    // Text uses the fill colour while fill is on, and the pen colour otherwise.
    const uint8_t* colour = state_.fill_on ? state_.fill : state_.pen;
    draw_bitmap_text(
        image_, rounded(origin.x), rounded(origin.y), text, int(std::clamp(k, 1.0, 8.0)), colour);
}

void Walk::font()
{
    if (next_is(TypeId::Integer)) {
        state_.font_size = take().integer;
        return;
    }
    if (next_is(TypeId::Block)) {
        const Value& spec = take();
        const Series* series = spec.series;
        // The block is read from its index. When size: appears more than once, the last one
        // followed by an integer wins.
        for (int32_t i = std::max(spec.index, 0); i + 1 < series->length; ++i) {
            const Value& item = series->cells[i];
            if (item.type == TypeId::SetWord && text_equal_folded(item.word.symbol->view(), "size")
                && series->cells[i + 1].type == TypeId::Integer)
                state_.font_size = series->cells[i + 1].integer;
        }
        return;
    }
    if (next_is(TypeId::Word)) {
        // A word that does not name an object is left in place for the walk.
        const Value* object = lookup_word(items_[at_]);
        if (!object || object->type != TypeId::Object)
            return;
        ++at_;
        const Value* size = context_find(object->context, "size");
        if (size && size->type == TypeId::Integer)
            state_.font_size = size->integer;
    }
}

void Walk::scale()
{
    Placement& p = globals.placement;
    // Scale replaces the factors rather than multiplying them, and a missing number gives 1.
    if (next_is(TypeId::Pair)) {
        const Value& pair = take();
        p.sx = double(pair.pair.x);
        p.sy = double(pair.pair.y);
        return;
    }
    int64_t factor = 1;
    take_whole(factor);
    p.sx = p.sy = double(factor);
}

// The first pair places the clip's corner; the second, a size, its far corner. A pair
// left out keeps the bounds it would have set.
void Walk::clip()
{
    DrawClip& clip = globals.placement.clip;
    auto bound
        = [](int64_t v) { return int(std::clamp<int64_t>(v, INT32_MIN / 2, INT32_MAX / 2)); };
    int64_t x = 0, y = 0;
    if (take_pair(x, y)) {
        clip.x0 = bound(x);
        clip.y0 = bound(y);
    }
    if (take_pair(x, y)) {
        // Sizes are bounded before the add: a huge pair must not overflow it.
        clip.x1 = bound(int64_t(clip.x0) + bound(x));
        clip.y1 = bound(int64_t(clip.y0) + bound(y));
    }
    // The clip is also copied to draw_clip, which pop likewise refreshes from the restored
    // placement.
    clip.on = true;
    draw_clip = clip;
}

void Walk::line_pattern()
{
    // The pattern is cleared first. Then up to 8 lengths are read, negatives become 0, and none
    // leaves the pattern empty.
    globals.pattern_count = 0;
    if (next_is_none()) {
        ++at_;
        return;
    }
    double length;
    while (globals.pattern_count < 8 && take_number(length))
        globals.pattern[globals.pattern_count++] = std::max(length, 0.0);
}

void Walk::execute(int command)
{
    switch (command) {
    case PEN:
        pen();
        break;
    case FILL_PEN:
        // Any item is taken here. A non-tuple gives black, and fill turns on even when nothing
        // follows.
        if (at_ < count_) {
            const Value& colour = take();
            if (colour.type == TypeId::Tuple)
                copy_rgb(state_.fill, colour.tuple);
            else
                std::memset(state_.fill, 0, 3);
        }
        state_.fill_on = true;
        break;
    case LINE_WIDTH:
        // An item that is not a number is taken and resets the width to 1.
        if (at_ < count_ && !take_whole(state_.line_width)) {
            ++at_;
            state_.line_width = 1;
        }
        break;
    case COLOR: {
        // This paints the whole image through the clip, black unless a tuple follows.
        uint8_t rgb[3] = { 0, 0, 0 };
        if (at_ < count_) {
            const Value& colour = take();
            if (colour.type == TypeId::Tuple)
                copy_rgb(rgb, colour.tuple);
        }
        paint_all(rgb);
        break;
    }
    case FLOOD:
        paint_all(state_.fill_on ? state_.fill : state_.pen);
        break;
    case EMBOSS:
        emboss_image(image_);
        break;
    case LINE:
        line();
        break;
    case BOX:
        box();
        break;
    case POLYGON:
    case TRIANGLE:
        if (take_points(command == TRIANGLE ? 3 : SIZE_MAX) >= 3) {
            fill_shape();
            stroke(true);
        }
        break;
    case CIRCLE:
    case ELLIPSE:
        circle();
        break;
    case ARC:
        arc();
        break;
    case CURVE:
    case SPLINE:
        curve(command == SPLINE);
        break;
    case IMAGE:
        image();
        break;
    case GRADIENT:
        gradient();
        break;
    case TEXT:
        text();
        break;
    case FONT:
        font();
        break;
    case TRANSLATE: {
        int64_t x = 0, y = 0;
        if (take_pair(x, y)) {
            // Translation replaces the previous offset; it is not added to it.
            globals.placement.tx = double(x);
            globals.placement.ty = double(y);
        }
        break;
    }
    case SCALE:
        scale();
        break;
    case ROTATE: {
        int64_t degrees = 0;
        // An item that is not a number is taken and leaves the rotation at 0.
        if (at_ < count_ && !take_whole(degrees))
            ++at_;
        globals.placement.rotation = double(degrees);
        break;
    }
    case SKEW:
        // Skew, and line-join below, take one argument and change nothing.
        if (at_ < count_)
            ++at_;
        break;
    case CLIP:
        clip();
        break;
    case PUSH:
        if (globals.depth < STACK_MAX)
            globals.stack[globals.depth++] = globals.placement;
        break;
    case POP:
        if (globals.depth > 0) {
            globals.placement = globals.stack[--globals.depth];
            draw_clip = globals.placement.clip;
        }
        break;
    case RESET:
        // This clears the transform, the stack, the rasteriser switches and the clip, but keeps
        // the pen, fill, width and font of the run.
        reset_draw_state();
        break;
    case ANTI_ALIAS:
        if (next_is(TypeId::Logic)) {
            globals.anti_alias = take().logic != 0;
        } else if (next_is(TypeId::Word)) {
            int word = modifier_words().find(take());
            // Any word other than off, false or none turns anti-aliasing on.
            globals.anti_alias = !(word == OFF || word == FALSE_WORD || word == NONE_WORD);
        }
        break;
    case LINE_CAP:
        if (next_is(TypeId::Word)) {
            int word = modifier_words().find(take());
            globals.cap = word == ROUND                  ? LineCap::Round
                : (word == SQUARE || word == PROJECTING) ? LineCap::Square
                                                         : LineCap::Butt;
        }
        break;
    case LINE_JOIN:
        if (next_is(TypeId::Word))
            ++at_;
        break;
    case LINE_PATTERN:
        line_pattern();
        break;
    default:
        break;
    }
}

} // namespace

void reset_draw_state()
{
    // Clearing draw_clip as well keeps clipped writes from holding the bounds of an earlier block.
    globals = DrawGlobals {};
    draw_clip = DrawClip {};
}

void draw_block(ImageRecord* image, const Value& block)
{
    // Resetting on both sides means no transform, stack or clip carries from one block into the
    // next. Only a block! is walked, starting at its index, and a negative index counts as 0.
    reset_draw_state();
    if (block.type == TypeId::Block && image) {
        Walk walk(image, block.series->cells, block.series->length);
        walk.run(std::max(block.index, 0));
    }
    reset_draw_state();
}

} // namespace kelpo
