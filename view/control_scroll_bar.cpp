// view/control_scroll_bar.cpp: the vertical scroll bar of areas.

#include "view/control_scroll_bar.h"

#include "view/control_drawing.h"

#include <algorithm>

namespace kelpo {

namespace {

// Works out a vertical scroll bar as two square arrow buttons at its ends, a track between them
// and a thumb in the track sized and placed from a ScrollRange. It also paints those parts, finds
// the part under a point and turns a dragged thumb's top back into a position. Each entry point
// recomputes the parts with scroll_bar_parts from the bar rectangle and the range alone, so
// painting, hit-testing and dragging agree only while the caller passes them the same bar and
// range. Nothing is kept between calls.
constexpr Colour BAR_FACE { { 212, 208, 200 } };
constexpr Colour BAR_TRACK { { 234, 232, 228 } };
constexpr Colour BAR_EDGE { { 110, 120, 130 } };
constexpr Colour BAR_LIGHT { { 218, 220, 223 } };
constexpr Colour BAR_DARK { { 55, 60, 65 } };
constexpr Colour ARROW { { 0, 0, 0 } };
constexpr Colour ARROW_GREYED { { 160, 160, 160 } };
// The shortest a thumb gets, however long the text.
constexpr int THUMB_LENGTH_MIN = 8;

// Half-open: a point on the right or bottom edge lies outside, matching how the parts abut, so
// each point falls in at most one of them.
bool contains(ClipRect rect, int x, int y)
{
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// A button of the bar; held down, its face darkens as a pressed button's does.
void paint_raised(ImageRecord& target, ClipRect rect, bool held)
{
    Colour face = BAR_FACE;
    // Each channel is scaled to three quarters, e.g. 212 becomes 159; the product stays within int
    // before the cast.
    if (held)
        for (uint8_t& channel : face.rgb)
            channel = uint8_t(3 * channel / 4);
    fill_rect(target, rect, face);
    draw_bevel(target, rect, BAR_EDGE, BAR_LIGHT, BAR_DARK);
}

// A triangle four rows high centred in [rect], pointing up or down.
void paint_arrow(ImageRecord& target, ClipRect rect, bool up, Colour colour)
{
    int centre_x = (rect.left + rect.right) / 2;
    // The four rows run from two above the centre to one below it, 1, 3, 5 and 7 pixels wide,
    // widest at the bottom when pointing up.
    int top = (rect.top + rect.bottom) / 2 - 2;
    for (int row = 0; row < 4; ++row) {
        int half = up ? row : 3 - row;
        fill_rect(
            target, { centre_x - half, top + row, centre_x + half + 1, top + row + 1 }, colour);
    }
}

} // namespace

ScrollBarParts scroll_bar_parts(ClipRect bar, const ScrollRange& range)
{
    ScrollBarParts parts {};
    int height = bar.bottom - bar.top;
    // Arrows are as tall as the bar is wide but never more than half its height, e.g. a 16 wide,
    // 20 high bar gets 10 pixel arrows and an empty track.
    int arrow = std::min(bar.right - bar.left, height / 2);
    parts.up = { bar.left, bar.top, bar.right, bar.top + arrow };
    parts.down = { bar.left, bar.bottom - arrow, bar.right, bar.bottom };
    parts.track = { bar.left, parts.up.bottom, bar.right, parts.down.top };
    int track_length = parts.track.bottom - parts.track.top;
    int max_position = range.max_position();
    // No thumb when nothing scrolls, when the track is shorter than the smallest thumb, or when
    // total is not positive; thumb then stays zeroed and has_thumb false.
    if (max_position <= 0 || track_length < THUMB_LENGTH_MIN || range.total <= 0)
        return parts;
    // The thumb takes the page's share of the track, in 64 bits against overflow, e.g. track 100,
    // page 20 of total 80 gives 25.
    int thumb_length = int(int64_t(track_length) * range.page / range.total);
    thumb_length = std::clamp(thumb_length, THUMB_LENGTH_MIN, track_length);
    // Position is clamped so the thumb never leaves the track; with travel 75, position 30 of max
    // 60 puts the thumb 37 pixels down (truncated).
    int position = std::clamp(range.position, 0, max_position);
    int thumb_top
        = parts.track.top + int(int64_t(track_length - thumb_length) * position / max_position);
    parts.thumb = { bar.left, thumb_top, bar.right, thumb_top + thumb_length };
    parts.has_thumb = true;
    return parts;
}

void paint_scroll_bar(ImageRecord& target, ClipRect bar, const ScrollRange& range, ScrollPart held)
{
    ScrollBarParts parts = scroll_bar_parts(bar, range);
    fill_rect(target, parts.track, BAR_TRACK);
    paint_raised(target, parts.up, held == ScrollPart::LineUp);
    paint_raised(target, parts.down, held == ScrollPart::LineDown);
    // The arrows grey out whenever no thumb is shown, though they still paint and still hit-test.
    Colour arrow = parts.has_thumb ? ARROW : ARROW_GREYED;
    paint_arrow(target, parts.up, true, arrow);
    paint_arrow(target, parts.down, false, arrow);
    if (parts.has_thumb)
        paint_raised(target, parts.thumb, held == ScrollPart::Thumb);
}

ScrollPart scroll_bar_part(ClipRect bar, const ScrollRange& range, int x, int y)
{
    // Arrows are tested before the thumb, and the rest of the track splits at the thumb's edges
    // into page up and page down.
    if (!contains(bar, x, y))
        return ScrollPart::None;
    ScrollBarParts parts = scroll_bar_parts(bar, range);
    if (contains(parts.up, x, y))
        return ScrollPart::LineUp;
    if (contains(parts.down, x, y))
        return ScrollPart::LineDown;
    // Without a thumb, clicks on the track do nothing.
    if (!parts.has_thumb)
        return ScrollPart::None;
    if (y < parts.thumb.top)
        return ScrollPart::PageUp;
    if (y >= parts.thumb.bottom)
        return ScrollPart::PageDown;
    return ScrollPart::Thumb;
}

int scroll_position_for_thumb(ClipRect bar, const ScrollRange& range, int thumb_top)
{
    ScrollBarParts parts = scroll_bar_parts(bar, range);
    if (!parts.has_thumb)
        return 0;
    // Travel is how far the thumb's top can move; it is the divisor that inverts scroll_bar_parts'
    // placement.
    int travel = (parts.track.bottom - parts.track.top) - (parts.thumb.bottom - parts.thumb.top);
    if (travel <= 0)
        return 0;
    // A drag past either end pins to the first or last position. With travel 75, max 60 and offset
    // 37: (37*60 + 37) / 75 = 30, undoing the placement in scroll_bar_parts.
    int64_t offset = std::clamp(thumb_top - parts.track.top, 0, travel);
    // Rounded to the nearest line, so the thumb lands where it was let go.
    return int((offset * range.max_position() + travel / 2) / travel);
}

} // namespace kelpo
