// view/control_scroll_bar.h: the vertical scroll bar areas draw beside their text.
// Owns: the scroll bar's parts (arrow buttons, track, thumb) worked out from the range it
// shows, their painting, finding the part under a point and the position a dragged thumb
// stands for. The bar keeps no state: the area holds the range and the drag.
// Uses: view/control_drawing.h.
#pragma once

#include "core/image.h"
#include "view/face_font.h"

namespace kelpo {

// What a scroll bar shows: [total] lines of which [page] fit, the first shown at [position].
struct ScrollRange {
    int total;
    int page;
    int position;
    int max_position() const { return total > page ? total - page : 0; }
};

enum class ScrollPart { None, LineUp, LineDown, PageUp, PageDown, Thumb };

struct ScrollBarParts {
    ClipRect up, down, track, thumb;
    bool has_thumb; // false when everything fits
};

// The parts of a scroll bar occupying [bar].
ScrollBarParts scroll_bar_parts(ClipRect bar, const ScrollRange& range);

// Paints the bar; the [held] part (an arrow or the thumb) shows pressed.
void paint_scroll_bar(ImageRecord& target, ClipRect bar, const ScrollRange& range,
    ScrollPart held = ScrollPart::None);

// The part of the bar at ([x], [y]), None outside it.
ScrollPart scroll_bar_part(ClipRect bar, const ScrollRange& range, int x, int y);

// The position shown when the thumb's top edge is dragged to [thumb_top].
int scroll_position_for_thumb(ClipRect bar, const ScrollRange& range, int thumb_top);

} // namespace kelpo
