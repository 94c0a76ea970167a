// The rasteriser's coverage: exact pixel areas under axis-aligned, diagonal and shallow
// edges, worked out by hand, and the stroke shapes built from them.

#include "core/image.h"
#include "graphics/image_ops.h"
#include "graphics/rasterizer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace kelpo;

namespace {

// Starts at pixel (0, 0) and spans the whole image, so mask.at(x, y) in the tests below addresses
// image pixel (x, y) directly.
CoverageMask mask_over(ImageRecord* image)
{
    return make_coverage_mask(image, 0, 0, image->width, image->height, 0);
}

// Returns a mask holding one polygon. A test that needs shapes to overlap calls accumulate_polygon
// again on the result rather than building a second mask.
CoverageMask polygon_mask(ImageRecord* image, std::vector<PointF> points)
{
    CoverageMask mask = mask_over(image);
    accumulate_polygon(mask, points.data(), points.size());
    return mask;
}

// Each cell holds the fraction of its pixel that the shapes cover, so the sum is the covered area
// inside the mask: the rectangle below gives 3.25 × 2.75 = 8.9375.
float total(const CoverageMask& mask)
{
    float sum = 0;
    for (int y = 0; y < mask.height; ++y)
        for (int x = 0; x < mask.width; ++x)
            sum += mask.at(x, y);
    return sum;
}

TEST(Rasterizer, AxisAlignedEdgesCoverTheirFractions)
{
    ImageRecord* image = image_new(6, 6);
    CoverageMask mask
        = polygon_mask(image, { { 1.25, 1 }, { 4.5, 1 }, { 4.5, 3.75 }, { 1.25, 3.75 } });
    // The rectangle spans x 1.25 to 4.5 and y 1 to 3.75. Pixel (1, 1) runs from x 1 to 2, of which
    // 1.25 to 2 is inside, so 0.75. Pixel (4, 2) keeps x 4 to 4.5, so 0.5. The corner pixels
    // multiply the two fractions.
    EXPECT_FLOAT_EQ(mask.at(1, 1), 0.75f);
    EXPECT_FLOAT_EQ(mask.at(2, 2), 1.0f);
    EXPECT_FLOAT_EQ(mask.at(4, 2), 0.5f);
    EXPECT_FLOAT_EQ(mask.at(4, 3), 0.5f * 0.75f);
    EXPECT_FLOAT_EQ(mask.at(1, 3), 0.75f * 0.75f);
    // Pixels wholly outside the edges must read exactly zero, with no spill from their neighbours.
    EXPECT_FLOAT_EQ(mask.at(0, 2), 0.0f);
    EXPECT_FLOAT_EQ(mask.at(2, 4), 0.0f);
    EXPECT_NEAR(total(mask), 3.25f * 2.75f, 1e-5);
}

TEST(Rasterizer, DiagonalEdgeHalvesThePixelsItCrossesCornerToCorner)
{
    ImageRecord* image = image_new(6, 6);
    // The hypotenuse x + y = 4 passes through pixel corners, such as (3, 1) and (4, 0) for pixel
    // (3, 0), so every pixel it crosses is cut exactly in half.
    CoverageMask mask = polygon_mask(image, { { 0, 0 }, { 4, 0 }, { 0, 4 } });
    EXPECT_FLOAT_EQ(mask.at(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(mask.at(2, 0), 1.0f);
    EXPECT_FLOAT_EQ(mask.at(3, 0), 0.5f);
    EXPECT_FLOAT_EQ(mask.at(1, 2), 0.5f);
    EXPECT_FLOAT_EQ(mask.at(3, 1), 0.0f);
    // The triangle's area is 4 × 4 / 2 = 8, with the half pixels along the hypotenuse counted in
    // it.
    EXPECT_NEAR(total(mask), 8.0f, 1e-5);
}

TEST(Rasterizer, ShallowEdgeCoversTheAreaUnderIt)
{
    // The edge y = 2 - x / 4: under it, pixel (1, 1) keeps the mean height 0.625 above
    // y = 1, pixel (6, 0) the mean 0.375.
    ImageRecord* image = image_new(10, 4);
    CoverageMask mask = polygon_mask(image, { { 0, 0 }, { 8, 0 }, { 0, 2 } });
    EXPECT_FLOAT_EQ(mask.at(0, 0), 1.0f);
    EXPECT_NEAR(mask.at(1, 1), 0.625f, 1e-6);
    EXPECT_NEAR(mask.at(6, 0), 0.375f, 1e-6);
    // For x from 6 on, the edge stays below y = 0.5, so the row above holds nothing. The whole
    // triangle is 8 × 2 / 2 = 8.
    EXPECT_FLOAT_EQ(mask.at(6, 1), 0.0f);
    EXPECT_NEAR(total(mask), 8.0f, 1e-5);
}

TEST(Rasterizer, WindingDirectionAndOverlap)
{
    ImageRecord* image = image_new(8, 8);
    // The same triangle listed in the opposite order must give the same coverage pixel for pixel,
    // so the orientation of the outline has no effect.
    CoverageMask clockwise = polygon_mask(image, { { 1, 1 }, { 7, 2.5 }, { 3.3, 6.8 } });
    CoverageMask anticlockwise = polygon_mask(image, { { 3.3, 6.8 }, { 7, 2.5 }, { 1, 1 } });
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_NEAR(clockwise.at(x, y), anticlockwise.at(x, y), 1e-6);
    // Shapes in one mask add up; the cap comes when compositing.
    std::vector<PointF> square { { 2, 2 }, { 4, 2 }, { 4, 4 }, { 2, 4 } };
    CoverageMask twice = polygon_mask(image, square);
    // The second pass goes onto the same mask, so the pixel fully inside the square is counted
    // twice.
    accumulate_polygon(twice, square.data(), square.size());
    EXPECT_FLOAT_EQ(twice.at(3, 3), 2.0f);
}

TEST(Rasterizer, ShapesOutsideTheMaskKeepTheirCoverageInside)
{
    ImageRecord* image = image_new(4, 2);
    // The left edge lies a thousand pixels outside the mask, yet the part that falls inside must
    // still be exact. Row 1 stays empty because the polygon ends at y = 1.
    CoverageMask mask = polygon_mask(image, { { -1000, 0 }, { 2.5, 0 }, { 2.5, 1 }, { -1000, 1 } });
    EXPECT_FLOAT_EQ(mask.at(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(mask.at(2, 0), 0.5f);
    EXPECT_FLOAT_EQ(mask.at(3, 0), 0.0f);
    EXPECT_FLOAT_EQ(mask.at(0, 1), 0.0f);
    // A shape wholly to the right of the four-pixel-wide mask leaves every cell at zero.
    CoverageMask beyond = polygon_mask(image, { { 10, 0 }, { 20, 0 }, { 20, 2 } });
    EXPECT_FLOAT_EQ(total(beyond), 0.0f);
}

TEST(Rasterizer, StrokeSegmentsAndCaps)
{
    ImageRecord* image = image_new(10, 10);
    CoverageMask butt = mask_over(image);
    // A width of 1 along y = 5.5 covers rows 5 to 6 exactly. Butt ends stop at x 0.5 and 9.5,
    // halving the end pixels and leaving the rows above and below empty.
    stroke_segment(butt, LineCap::Butt, { 0.5, 5.5 }, { 9.5, 5.5 }, 1);
    EXPECT_FLOAT_EQ(butt.at(0, 5), 0.5f);
    EXPECT_FLOAT_EQ(butt.at(1, 5), 1.0f);
    EXPECT_FLOAT_EQ(butt.at(8, 5), 1.0f);
    EXPECT_FLOAT_EQ(butt.at(9, 5), 0.5f);
    EXPECT_FLOAT_EQ(butt.at(5, 4), 0.0f);
    EXPECT_FLOAT_EQ(butt.at(5, 6), 0.0f);
    CoverageMask square = mask_over(image);
    // Square caps reach half the width past each end, out to x 0 and 10, so the end pixels fill.
    stroke_segment(square, LineCap::Square, { 0.5, 5.5 }, { 9.5, 5.5 }, 1);
    EXPECT_FLOAT_EQ(square.at(0, 5), 1.0f);
    EXPECT_FLOAT_EQ(square.at(9, 5), 1.0f);
    // A round dot is a 48-gon of radius width / 2; a butt dot a square of side width.
    CoverageMask round_dot = mask_over(image);
    stroke_segment(round_dot, LineCap::Round, { 5, 5 }, { 5, 5 }, 2);
    // A regular n-gon of radius r has area n r² sin(2π / n) / 2. With n = 48 and r = 1 that is 24
    // sin(2π / 48), about 3.133.
    EXPECT_NEAR(total(round_dot), 24 * std::sin(2 * M_PI / 48), 1e-5);
    CoverageMask square_dot = mask_over(image);
    // A zero-length butt stroke of width 2 centred on (5, 5) is the square from 4 to 6, which is
    // four whole pixels.
    stroke_segment(square_dot, LineCap::Butt, { 5, 5 }, { 5, 5 }, 2);
    EXPECT_NEAR(total(square_dot), 4.0f, 1e-5);
    EXPECT_FLOAT_EQ(square_dot.at(4, 4), 1.0f);
}

TEST(Rasterizer, CompositeCapsCoverageAndRoundsHalves)
{
    ImageRecord* image = image_new(3, 1);
    CoverageMask mask = mask_over(image);
    std::vector<PointF> half { { 0.5, 0 }, { 3, 0 }, { 3, 1 }, { 0.5, 1 } };
    accumulate_polygon(mask, half.data(), half.size());
    accumulate_polygon(mask, half.data(), half.size());
    const uint8_t red[3] = { 255, 0, 0 };
    composite_mask(mask, image, red);
    // Pixel 0, half covered twice, sums to a whole; pixel 1 sums to 2, capped at 1.
    EXPECT_EQ(image->pixels[0], 255);
    // Pixels take four bytes each, so bytes 0 and 4 are the first channels of pixels 0 and 1.
    EXPECT_EQ(image->pixels[4], 255);
    ImageRecord* once = image_new(1, 1);
    // The fourth byte starts at 200 so the test can see it scaled by the half coverage below.
    once->pixels[3] = 200;
    CoverageMask single = mask_over(once);
    std::vector<PointF> left { { 0, 0 }, { 0.5, 0 }, { 0.5, 1 }, { 0, 1 } };
    accumulate_polygon(single, left.data(), left.size());
    composite_mask(single, once, red);
    EXPECT_EQ(once->pixels[0], 128); // round(0.5 * 255)
    EXPECT_EQ(once->pixels[3], 100); // the transparency falls with the coverage
}

TEST(Rasterizer, ThickLineIsClippedBeforeStepping)
{
    ImageRecord* image = image_new(10, 10);
    const uint8_t blue[3] = { 0, 0, 255 };
    // The endpoints lie four billion pixels off either side, outside the 32-bit range. The test
    // can only finish quickly if the line is cut to the image before it is walked.
    thick_line(image, -4000000000LL, 4, 4000000000LL, 4, blue, 3);
    for (int x = 0; x < 10; ++x) {
        // Index (row × 10 + x) × 4 + 2 is the third byte of a pixel. Width 3 about row 4 fills
        // rows 3 to 5 and leaves row 6 untouched.
        EXPECT_EQ(image->pixels[(3 * 10 + x) * 4 + 2], 255);
        EXPECT_EQ(image->pixels[(5 * 10 + x) * 4 + 2], 255);
        EXPECT_EQ(image->pixels[(6 * 10 + x) * 4 + 2], 0);
    }
}

} // namespace
