// The course's pictures: the sky panorama that wraps round the view, the terrain textures
// that tile the ground, the top-down hole thumbnails of the hole map, and the course's
// picture and title for the front-end screens.
#pragma once

#include <string>
#include <vector>

#include "assets/golf/course/hole_design.h"
#include "toolkit/image/image.h"

namespace golfcourse {

inline constexpr int kSkyWidth = 348;
inline constexpr int kSkyHeight = 156;
inline constexpr int kThumbnailWidth = 43;
inline constexpr int kThumbnailHeight = 82;

// 348 x 156, its left and right edges meeting seamlessly.
toolkit::RgbaImage DrawSky();
// The texture of a ground material ("m_green", ...): 32 x 32, tiling seamlessly.
toolkit::RgbaImage DrawTerrainTexture(Ground ground);
// The hole seen from above within 43 x 82, x to the right and z up, covering the mesh's
// bounds (min x, min z, max x, max z) as the hole map expects.
toolkit::RgbaImage DrawThumbnail(const HoleDesign& design, const std::vector<Point2>& trees, double minX, double minZ,
                                 double maxX, double maxZ);
// The course select screen's picture and the setup screen's title lettering.
toolkit::RgbaImage DrawCoursePicture();
toolkit::RgbaImage DrawCourseTitle(const std::string& name);

// Terrain colours shared by the thumbnails and the textures.
toolkit::Rgb GroundColor(Ground ground);

}  // namespace golfcourse
