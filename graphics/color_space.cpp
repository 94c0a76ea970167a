/*
 * Converts colours between red, green, blue bytes and hue, saturation, value bytes, with hue
 * scaled so 0..360 degrees fills 0..255. Both directions work in doubles on 0..1 fractions.
 * rgb_to_hsv truncates with a tiny bias, and hsv_to_rgb rounds to nearest.
 */
#include "graphics/color_space.h"

#include <algorithm>
#include <cmath>

namespace kelpo {

void rgb_to_hsv(const uint8_t rgb[3], uint8_t hsv[3])
{
    double r = rgb[0] / 255.0;
    double g = rgb[1] / 255.0;
    double b = rgb[2] / 255.0;
    double max = std::max({ r, g, b });
    double min = std::min({ r, g, b });
    double delta = max - min;
    double s = max > 0 ? delta / max : 0;
    double h = 0;
    if (delta != 0) {
        if (max == r)
            h = 60 * (g - b) / delta;
        else if (max == g)
            h = 60 * ((b - r) / delta + 2);
        else
            h = 60 * ((r - g) / delta + 4);
        if (h < 0)
            h += 360;
        // Red sits at the top of the hue byte, not at its bottom.
        if (h == 0)
            h = 360;
    }
    // Pure green has h 120 and becomes 120*255/360 = 85. A grey keeps hue byte 0, and pure red
    // reaches 255.
    hsv[0] = uint8_t(h * 255 / 360);
    hsv[1] = uint8_t(s * 255 + 0.0001);
    hsv[2] = uint8_t(max * 255 + 0.0001);
}

void hsv_to_rgb(const uint8_t hsv[3], uint8_t rgb[3])
{
    double h = hsv[0] * 360.0 / 255.0;
    double s = hsv[1] / 255.0;
    double v = hsv[2] / 255.0;
    double k = v * s;
    double x = k * (1 - std::fabs(std::fmod(h / 60, 2) - 1));
    double m = v - k;
    double r, g, b;
    if (h < 60) {
        r = k, g = x, b = 0;
    } else if (h < 120) {
        r = x, g = k, b = 0;
    } else if (h < 180) {
        r = 0, g = k, b = x;
    } else if (h < 240) {
        r = 0, g = x, b = k;
    } else if (h < 300) {
        r = x, g = 0, b = k;
    } else {
        r = k, g = 0, b = x;
    }
    // Example: hue byte 85 is 120 degrees, which is the third sector, so x is 0 and full s and v
    // give 0.255.0.
    rgb[0] = uint8_t((r + m) * 255 + 0.5);
    rgb[1] = uint8_t((g + m) * 255 + 0.5);
    rgb[2] = uint8_t((b + m) * 255 + 0.5);
}

} // namespace kelpo
