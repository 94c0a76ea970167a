// graphics/image_effects.cpp: the pixel effects.
//
// The effect block is walked once from its position. Each effect word consumes its own
// arguments and acts on every pixel of one working copy; anything else in the block
// (face-level words such as fit or draw, stray values) is passed over one item at a time.

#include "graphics/image_effects.h"

#include "core/memory.h"
#include "core/series.h"
#include "graphics/image_ops.h"
#include "graphics/keywords.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kelpo {

namespace {

// The order of these members must match the names in effect_words, because Keywords::find returns
// a name's position and that position is used as the Effect.
enum Effect {
    FLIP,
    ROTATE,
    INVERT,
    GRAYSCALE,
    KEY,
    COLORIZE,
    BLUR,
    SHARPEN,
    LUMA,
    CONTRAST,
    MULTIPLY,
    EFFECT_COUNT
};

// The table is built once, on the first call, and then shared by has_pixel_effect and
// apply_image_effects.
const Keywords<EFFECT_COUNT>& effect_words()
{
    static const Keywords<EFFECT_COUNT> words({ "flip", "rotate", "invert", "grayscale", "key",
        "colorize", "blur", "sharpen", "luma", "contrast", "multiply" });
    return words;
}

// Saturates instead of wrapping: 300 gives 255 and -4 gives 0.
uint8_t clamp_byte(int64_t v)
{
    return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

size_t pixel_count(const ImageRecord* image)
{
    return size_t(image->width) * size_t(image->height);
}

// Each pixel is reversed as one 32-bit unit, so its four bytes move together and the row is
// mirrored left to right.
void mirror_rows(ImageRecord* image)
{
    int width = image->width;
    for (int y = 0; y < image->height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(image->pixels + size_t(y) * width * 4);
        std::reverse(row, row + width);
    }
}

// Rows are swapped pairwise from the outside in, so the image is mirrored top to bottom; the
// middle row of an odd height stays in place.
void mirror_columns(ImageRecord* image)
{
    size_t row_bytes = size_t(image->width) * 4;
    for (int top = 0, bottom = image->height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(image->pixels + top * row_bytes, image->pixels + (top + 1) * row_bytes,
            image->pixels + bottom * row_bytes);
}

// One quarter turn clockwise into a new record: old (x, y) lands at (height - 1 - y, x).
ImageRecord* quarter_turn(const ImageRecord* image)
{
    // The turned record has the old height as its width. For a 3x2 image, old (0, 0) lands at (1,
    // 0) of the 2x3 result.
    ImageRecord* turned = image_try_new(image->height, image->width);
    if (!turned)
        return nullptr;
    const auto* from = reinterpret_cast<const uint32_t*>(image->pixels);
    auto* to = reinterpret_cast<uint32_t*>(turned->pixels);
    size_t new_width = size_t(image->height);
    for (size_t y = 0; y < size_t(image->height); ++y)
        for (size_t x = 0; x < size_t(image->width); ++x)
            to[x * new_width + (new_width - 1 - y)] = from[y * size_t(image->width) + x];
    return turned;
}

// Quarter turns for an angle: 45 degrees rounds up to one, 315 down to none.
int quarter_turns(int64_t angle)
{
    // The double modulo maps negative angles into 0..359. For -90: (-90 + 360) % 360 = 270, then
    // (270 + 45) / 90 = 3 clockwise turns. For 350: 395 / 90 = 4, and 4 % 4 = 0 turns.
    return int((((angle % 360) + 360) % 360 + 45) / 90 % 4);
}

void invert(ImageRecord* image)
{
    // Only bytes 0..2 are changed; the transparency byte is kept.
    size_t count = pixel_count(image);
    for (size_t p = 0; p < count; ++p)
        for (int c = 0; c < 3; ++c)
            image->pixels[p * 4 + c] = uint8_t(255 - image->pixels[p * 4 + c]);
}

void grayscale(ImageRecord* image)
{
    size_t count = pixel_count(image);
    for (size_t p = 0; p < count; ++p) {
        uint8_t* px = image->pixels + p * 4;
        // The weights are 30, 59 and 11 percent. Pure red (255, 0, 0) becomes 7650 / 100 = 76 in
        // each channel.
        uint8_t grey = uint8_t((30 * px[0] + 59 * px[1] + 11 * px[2]) / 100);
        px[0] = px[1] = px[2] = grey;
    }
}

void key_out(ImageRecord* image, const Value& colour)
{
    size_t count = pixel_count(image);
    for (size_t p = 0; p < count; ++p) {
        uint8_t* px = image->pixels + p * 4;
        // Only an exact match on all three bytes is keyed. Setting the transparency byte to 255
        // makes the pixel fully transparent.
        if (px[0] == colour.tuple[0] && px[1] == colour.tuple[1] && px[2] == colour.tuple[2])
            px[3] = 255;
    }
}

void colorize(ImageRecord* image, const Value& tint, int64_t amount)
{
    int k = int(std::clamp<int64_t>(amount, 0, 255));
    size_t count = pixel_count(image);
    for (size_t p = 0; p < count; ++p)
        for (int c = 0; c < 3; ++c) {
            uint8_t& channel = image->pixels[p * 4 + c];
            // The pixel is mixed toward the tint by k/255. With k = 128, a channel of 0 and a tint
            // of 255, the result is 255 * 128 / 255 = 128.
            channel = uint8_t((channel * (255 - k) + tint.tuple[c] * k) / 255);
        }
}

void luma(ImageRecord* image, int64_t amount)
{
    size_t count = pixel_count(image);
    for (size_t p = 0; p < count; ++p)
        for (int c = 0; c < 3; ++c)
            image->pixels[p * 4 + c] = clamp_byte(image->pixels[p * 4 + c] + amount);
}

void contrast(ImageRecord* image, int64_t amount)
{
    // Channels are scaled about each channel's mean by numerator/denominator. An amount of 0 gives
    // 18/18, so nothing changes; 128 gives 146/18, about 8.1; -128 gives 18/153, about 0.12.
    int64_t a = std::clamp<int64_t>(amount, -128, 128);
    int64_t numerator = a >= 0 ? a + 18 : 18;
    int64_t denominator = a >= 0 ? 18 : 25 - a;
    size_t count = pixel_count(image);
    int64_t sums[3] = { 0, 0, 0 };
    for (size_t p = 0; p < count; ++p)
        for (int c = 0; c < 3; ++c)
            sums[c] += image->pixels[p * 4 + c];
    int64_t means[3];
    for (int c = 0; c < 3; ++c)
        means[c] = sums[c] / int64_t(count);
    for (size_t p = 0; p < count; ++p)
        for (int c = 0; c < 3; ++c) {
            uint8_t& channel = image->pixels[p * 4 + c];
            channel = clamp_byte(means[c] + (channel - means[c]) * numerator / denominator);
        }
}

void multiply(ImageRecord* image, const Value& factors)
{
    size_t count = pixel_count(image);
    for (size_t p = 0; p < count; ++p)
        for (int c = 0; c < 3; ++c) {
            uint8_t& channel = image->pixels[p * 4 + c];
            int product = channel * factors.tuple[c];
            // A factor of 128 leaves a channel unchanged. A channel of 200 with a factor of 64
            // gives 12800 >> 7 = 100. Products of 32768 or more would shift to 256 or above, so
            // they saturate to 255.
            channel = uint8_t(product >= 32768 ? 255 : product >> 7);
        }
}

// Applies the effect at [items][i] to [image] (which a rotation may replace); answers how
// many items it consumed.
int apply_effect(int effect, ImageRecord*& image, const Value* items, int32_t i, int32_t count)
{
    bool has_next = i + 1 < count;
    // When there is no next item, this typeless value stands in, so every type test on it fails
    // and no index beyond count is read.
    const Value none {};
    const Value& next = has_next ? items[i + 1] : none;
    int64_t number = 0;
    switch (effect) {
    case FLIP:
        // A bare flip mirrors left to right and consumes only the word. With a pair, a nonzero x
        // mirrors rows and a nonzero y mirrors columns.
        if (next.type != TypeId::Pair) {
            mirror_rows(image);
            return 1;
        }
        if (next.pair.x != 0)
            mirror_rows(image);
        if (next.pair.y != 0 && image->height > 1)
            mirror_columns(image);
        return 2;
    case ROTATE:
        if (!has_next)
            return 1;
        // A rotate whose argument is no number still consumes that argument. A turn that cannot be
        // allocated is skipped, and the image stays as it was.
        if (number_argument(next, number))
            for (int q = quarter_turns(number); q > 0; --q)
                if (ImageRecord* turned = quarter_turn(image)) {
                    // The working copy is this walk's own: the turned one replaces it.
                    memory_free(image->pixels);
                    memory_free(image);
                    image = turned;
                }
        return 2;
    case INVERT:
        invert(image);
        return 1;
    case GRAYSCALE:
        grayscale(image);
        return 1;
    case KEY:
        if (next.type != TypeId::Tuple)
            return 1;
        key_out(image, next);
        return 2;
    case COLORIZE:
        // Colorize needs a tuple and a third item. If that item is no number, the amount defaults
        // to 128, and all three items are still consumed.
        if (next.type != TypeId::Tuple || i + 2 >= count)
            return 1;
        if (!number_argument(items[i + 2], number))
            number = 128;
        colorize(image, next, number);
        return 3;
    case BLUR: {
        // The centre and its four neighbours are summed and divided by 5, which averages them.
        static const int kernel[9] = { 0, 1, 0, 1, 1, 1, 0, 1, 0 };
        convolve_3x3(image, kernel, 5);
        return 1;
    }
    case SHARPEN: {
        // A flat area gives (8 - 4) * v / 4 = v, so only differences between neighbours are
        // strengthened.
        static const int kernel[9] = { 0, -1, 0, -1, 8, -1, 0, -1, 0 };
        convolve_3x3(image, kernel, 4);
        return 1;
    }
    case LUMA:
        // If there is no number, the amount is 0, which changes nothing; the next item is consumed
        // either way, as it is for contrast and multiply.
        if (!number_argument(next, number))
            number = 0;
        luma(image, number);
        return 2;
    case CONTRAST:
        if (number_argument(next, number))
            contrast(image, number);
        return 2;
    case MULTIPLY:
        if (next.type == TypeId::Tuple)
            multiply(image, next);
        return 2;
    default:
        return 1;
    }
}

} // namespace

bool number_argument(const Value& value, int64_t& out)
{
    if (value.type == TypeId::Integer) {
        out = value.integer;
        return true;
    }
    if (value.type == TypeId::Decimal && std::isfinite(value.decimal)) {
        // Infinities and NaN are rejected above, and the clamp keeps the cast within int64_t.
        // Truncation is toward zero, so -2.7 gives -2.
        out = int64_t(std::clamp(value.decimal, -9.0e18, 9.0e18));
        return true;
    }
    return false;
}

bool has_pixel_effect(const Value& effect)
{
    if (effect.type != TypeId::Block)
        return false;
    const Series* series = effect.series;
    // A negative block index is read as 0. This scan lets the caller skip the copy when the block
    // has no effect word.
    for (int32_t i = std::max(effect.index, 0); i < series->length; ++i)
        if (effect_words().find(series->cells[i]) >= 0)
            return true;
    return false;
}

ImageRecord* apply_image_effects(const Value& image, const Value& effect)
{
    if (image.type != TypeId::Image || !image.image || !has_pixel_effect(effect))
        return nullptr;
    // Effects run on this copy, so the caller's image is never changed; the returned record
    // belongs to the caller.
    ImageRecord* work = copy_image_record(image.image);
    if (!work)
        return nullptr;
    const Series* series = effect.series;
    const Value* items = series->cells;
    int32_t count = series->length;
    for (int32_t i = std::max(effect.index, 0); i < count;) {
        int word = effect_words().find(items[i]);
        // Each step advances at least one item, so the walk always ends. An argument is consumed
        // with its word and is never read as a word itself.
        i += word < 0 ? 1 : apply_effect(word, work, items, i, count);
    }
    return work;
}

bool find_crop_offset(const Value& effect, int64_t& x, int64_t& y)
{
    if (effect.type != TypeId::Block)
        return false;
    const Series* series = effect.series;
    // The scan stops one item short of the end so that a crop always has a following item. A crop
    // not followed by a pair is passed over, and the search goes on.
    for (int32_t i = std::max(effect.index, 0); i + 1 < series->length; ++i) {
        const Value& next = series->cells[i + 1];
        if (is_keyword(series->cells[i], "crop") && next.type == TypeId::Pair) {
            x = next.pair.x;
            y = next.pair.y;
            return true;
        }
    }
    return false;
}

} // namespace kelpo
