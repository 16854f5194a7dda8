/*
 * Converts colours to and from hex text and between RGB and HSV. The hex route goes through
 * Color32, so it keeps only 8 bits per channel, while the HSV route stays in floats and carries no
 * alpha.
 */
#include <engine/math/Color.h>

#include <cmath>

#include <engine/math/Color32.h>

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendByte(std::string& out, std::uint8_t value) {
    constexpr char DIGITS[] = "0123456789ABCDEF";
    out.push_back(DIGITS[value >> 4]);
    out.push_back(DIGITS[value & 0x0F]);
}
}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour: "FF8000" becomes 255, 128, 0, 255.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int high = HexDigit(text[i]);
        int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Color(Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
}

std::string Color::ToHex() const {
    Color32 c(*this);
    std::string out;
    out.reserve(8);
    AppendByte(out, c.r);
    AppendByte(out, c.g);
    AppendByte(out, c.b);
    AppendByte(out, c.a);
    return out;
}

std::string Color::ToHexRGB() const { return ToHex().substr(0, 6); }

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f) return {v, v, v, 1.0f};
    // Infinity minus its own floor is NaN, which must not reach the cast to int below.
    if (!std::isfinite(h)) h = 0.0f;
    float sector = (h - std::floor(h)) * 6.0f;  // 0..6 around the hue circle
    int index = static_cast<int>(sector);
    // A tiny negative hue can round up to a full 6.0 here. Index 5 then leaves f at 1 and q equal
    // to p, the same red as hue 0.
    if (index > 5) index = 5;
    float f = sector - static_cast<float>(index);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    // Hue 0.25 at full s and v gives sector 1.5, so index 1, f 0.5 and the colour (0.5, 1, 0).
    switch (index) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

void Color::RGBToHSV(const Color& color, float& h, float& s, float& v) {
    float max = Mathf::Max({color.r, color.g, color.b});
    float min = Mathf::Min({color.r, color.g, color.b});
    float delta = max - min;
    v = max;
    s = max > 0.0f ? delta / max : 0.0f;
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sixths;
    if (max == color.r) {
        sixths = (color.g - color.b) / delta;
    } else if (max == color.g) {
        sixths = 2.0f + (color.b - color.r) / delta;
    } else {
        sixths = 4.0f + (color.r - color.g) / delta;
    }
    h = sixths / 6.0f;
    // Only the red case can go negative, when blue exceeds green: (1, 0, 0.5) gives -0.5 sixths,
    // which wraps to about 0.917.
    if (h < 0.0f) h += 1.0f;
}
