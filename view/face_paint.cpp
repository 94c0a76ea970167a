// view/face_paint.cpp: faces painted for the screen. For now a plain fill of the face's
// colour.

#include "view/face_paint.h"

#include "core/context.h"

#include <cstring>

namespace kelpo {

namespace {

void fill(ImageRecord& target, const uint8_t rgb[3])
{
    for (int64_t i = 0; i < int64_t(target.width) * target.height; ++i) {
        std::memcpy(target.pixels + i * 4, rgb, 3);
        target.pixels[i * 4 + 3] = 0;
    }
}

} // namespace

void paint_face(const Value& face, FaceKind, ImageRecord& target)
{
    uint8_t rgb[3] = { 224, 224, 224 };
    if (face.type == TypeId::Object) {
        const Value* color = context_find(face.context, "color");
        if (color && color->type == TypeId::Tuple && color->count >= 3)
            std::memcpy(rgb, color->tuple, 3);
    }
    fill(target, rgb);
}

void paint_parent_background(const Value& window_face, ImageRecord& target, int, int)
{
    paint_face(window_face, FaceKind::Canvas, target);
}

} // namespace kelpo
