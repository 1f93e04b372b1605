// Solid and 50%-blended shapes on a 240 x 320 frame: boxes, lines, triangles and vertical
// gradients. Everything is clipped to the frame; coordinates may lie anywhere.
#pragma once

#include <cstdint>
#include <span>

namespace korvane {

// The box with corners (x0, y0) and (x1, y1), both included, in either order.
void FillBox(std::uint16_t* destination, int x0, int y0, int x1, int y1, std::uint16_t color);
void FillBoxBlend(std::uint16_t* destination, int x0, int y0, int x1, int y1, std::uint16_t color);

// A line with both ends; a slanted line is walked from (x1, y1) towards (x0, y0).
void DrawLine(std::uint16_t* destination, int x0, int y0, int x1, int y1, std::uint16_t color);
void DrawLineBlend(std::uint16_t* destination, int x0, int y0, int x1, int y1, std::uint16_t color);

// A filled triangle of the vertices (x, y, x, y, x, y). The vertices are sorted by y in
// place, so the caller's array comes back in that order.
void FillTriangle(std::span<int, 6> vertices, std::uint16_t color, std::uint16_t* destination);
void FillTriangleBlend(std::span<int, 6> vertices, std::uint16_t color, std::uint16_t* destination);
// Two blended triangles: (p0, p1, p3), then (p2, p3, p1).
void FillQuadBlend(std::uint16_t* destination, int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3,
                   std::uint16_t color);

// Whole rows from firstRow to lastRow in a gradient from `top` to within one step of
// `bottom`, each colour field on its own. The x arguments are not used.
void FillGradientRows(std::uint16_t* destination, int x0, int firstRow, int x1, int lastRow, std::uint16_t top,
                      std::uint16_t bottom);

}  // namespace korvane
