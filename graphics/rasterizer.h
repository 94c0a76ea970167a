// graphics/rasterizer.h: the anti-aliased rasteriser and the integer thick line.
// Owns: CoverageMask (exact area coverage per pixel, accumulated with the nonzero rule on
// 32 sub-scanlines per row), polygon fills, strokes as unions of thick segments and caps
// composited once, and thick_line for the aliased path.
// Uses: core/image.h, graphics/image_ops.h (the draw clip).
#pragma once

#include "core/image.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelpo {

// A point in image coordinates: pixel (x, y) covers the square x..x+1 by y..y+1.
struct PointF {
    double x, y;
};

// Coverage fractions of the pixels x0 .. x0 + width - 1 by y0 .. y0 + height - 1; sums
// may pass 1 where shapes overlap and are capped when composited. Only the columns
// [touched_from, touched_to) of a row may be non-zero, so compositing and releasing a
// mask cost what its shapes cover, not its box. Its cells come from a pool of zeroed
// rows and go back there, cleared, when the mask is dropped.
struct CoverageMask {
    int x0 = 0, y0 = 0, width = 1, height = 1;
    std::vector<float> cells;
    std::vector<int> touched_from, touched_to;

    CoverageMask() = default;
    CoverageMask(CoverageMask&&) = default;
    CoverageMask& operator=(CoverageMask&&) = default;
    CoverageMask(const CoverageMask&) = delete;
    CoverageMask& operator=(const CoverageMask&) = delete;
    ~CoverageMask();

    float at(int column, int row) const
    {
        return cells[size_t(row) * size_t(width) + size_t(column)];
    }
};

enum class LineCap : uint8_t { Butt, Square, Round };

// How a stroke is drawn: the pen flag, the caps, the dash pattern and the second colour
// the dashes alternate with (a pattern takes effect only with a second colour).
struct StrokeStyle {
    bool pen_on = true;
    LineCap cap = LineCap::Butt;
    double pattern[8] = {};
    int pattern_count = 0;
    bool has_second = false;
    uint8_t second[3] = { 0, 0, 0 };
};

// A zeroed mask over the box grown by [pad], cut to [image] and the draw clip; an empty
// span still gives one cell.
CoverageMask make_coverage_mask(
    const ImageRecord* image, double min_x, double min_y, double max_x, double max_y, double pad);

// Adds the exact area the polygon [points] covers of each pixel to [mask] (nonzero
// winding: a region wound twice counts twice, and the cap at compositing absorbs it).
void accumulate_polygon(CoverageMask& mask, const PointF* points, size_t count);

// Blends [rgb] into [image] through [mask], honouring the draw clip.
void composite_mask(const CoverageMask& mask, ImageRecord* image, const uint8_t rgb[3]);

void fill_polygon_aa(ImageRecord* image, const PointF* points, size_t count, const uint8_t rgb[3]);

// Adds a thick segment from [a] to [b] with [cap] to [mask]; a zero-length segment is a dot.
void stroke_segment(CoverageMask& mask, LineCap cap, PointF a, PointF b, double width);

void stroke_polyline(ImageRecord* image, const PointF* points, size_t count, double width,
    const uint8_t rgb[3], bool closed, const StrokeStyle& style);

// The aliased line: Bresenham steps, each painting a square of side 2 * (width / 2) + 1.
void thick_line(ImageRecord* image, int64_t x0, int64_t y0, int64_t x1, int64_t y1,
    const uint8_t rgb[3], int64_t width);

} // namespace kelpo
