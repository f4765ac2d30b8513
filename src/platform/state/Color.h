#pragma once
#include <cstdint>

// A colour of the drawing surfaces: 0x00RRGGBB. ReadPixel returns NoColor for
// points that show no surface (outside the client area, under a panel); it is
// outside the 24-bit range and so equal to no colour a figure can have.
using Color = std::uint32_t;

constexpr Color rgb(int r, int g, int b)
{
    return (Color(r & 0xFF) << 16) | (Color(g & 0xFF) << 8) | Color(b & 0xFF);
}
constexpr int redOf(Color c) { return int((c >> 16) & 0xFF); }
constexpr int greenOf(Color c) { return int((c >> 8) & 0xFF); }
constexpr int blueOf(Color c) { return int(c & 0xFF); }

constexpr Color NoColor = 0xFF000000u;

// System colours of the platform the window is made for.
namespace sys {
constexpr Color WindowBackground = rgb(215, 228, 242); // inactive caption gradient
constexpr Color InactiveCaption = rgb(191, 205, 219);
constexpr Color ButtonFace = rgb(240, 240, 240);
constexpr Color Window = rgb(255, 255, 255);
constexpr Color WindowText = rgb(0, 0, 0);
constexpr Color HotLight = rgb(0, 102, 204);
constexpr Color MenuHighlight = rgb(0, 120, 215);
constexpr Color AppWorkspace = rgb(171, 171, 171);
constexpr Color Light3D = rgb(227, 227, 227);
constexpr Color MoneyGreen = rgb(192, 220, 192);
constexpr Color SkyBlue = rgb(166, 202, 240);
constexpr Color Cream = rgb(255, 251, 240);
} // namespace sys
