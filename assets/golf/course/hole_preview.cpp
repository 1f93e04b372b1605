// A designer's tool (built, never run by the build): renders each hole of a course from its
// tee with the game's own renderer, as the round screen's normal view shows it (terrain
// and sky; trees as the game draws them come with the display), into PNG files.
//
//   teevale2_hole_preview OUTPUT_DIR COURSE_FILE [HOLE_NUMBER...]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "assets/golf/course/course_builder.h"
#include "assets/golf/course/course_pictures.h"
#include "toolkit/image/txr_writer.h"
#include "golf/engine/golf_camera.h"
#include "golf/engine/hole_model.h"
#include "golf/engine/software_renderer.h"
#include "toolkit/image/png_writer.h"
#include "toolkit/io/files.h"

namespace {

using namespace teevale2;

// Low byte first: bytes 0x34, 0x12 give 0x1234. There is no range check, so `at + 1` must lie
// inside `b`.
std::uint16_t Le16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// A texture kept alive with its bytes.
struct OwnedTexture {
  std::vector<std::uint8_t> bytes;
  std::uint16_t palette[256];
  // Filled with the addresses of `palette` and of the pixels inside `bytes`, so once it is set the
  // struct must not be copied or moved, nor `bytes` resized.
  Texture texture;
};

std::vector<std::uint8_t> Txr(const toolkit::RgbaImage& image) {
  return toolkit::EncodeTxr(toolkit::MakeTxr(image, 0, 0));
}

// Widens five bits to eight by repeating the top three bits at the bottom, so that both ends of
// the range are reached: 0 stays 0, 16 becomes 132 and 31 becomes 255. A plain shift would stop at
// 248 and dull the whites.
toolkit::Rgba FromRgb555(std::uint16_t c) {
  auto widen = [](int v) { return static_cast<std::uint8_t>(v << 3 | v >> 2); };
  return {widen(c >> 10 & 31), widen(c >> 5 & 31), widen(c & 31), 255};
}

}  // namespace

// Each hole goes through the same mesh and record steps as in make_course, but in memory, and is
// then read back by HoleModel, so the picture shows what the game loads. CheckHole is not run
// here, so a hole that stops make_course can still be looked at if the loader takes it.
int main(int argc, char** argv) {
  return toolkit::RunGenerator(argc, argv, [&](const std::filesystem::path& out) {
    if (argc < 3) throw std::runtime_error("usage: teevale2_hole_preview OUTPUT_DIR COURSE_FILE [HOLE...]");
    using namespace golfcourse;
    BuildSinCosTables();
    const CourseText course = ReadCourseText(argv[2]);
    // Indexed by Ground value, the same order as kMaterialNames, which the texture finder below
    // relies on.
    static OwnedTexture textures[6];
    for (int g = 0; g < 6; ++g) {
      OwnedTexture& t = textures[g];
      t.bytes = Txr(DrawTerrainTexture(static_cast<Ground>(g)));
      // The palette is 256 two-byte entries from byte 20, so it ends at 20 + 512 = 532, where the
      // pixels start.
      for (int i = 0; i < 256; ++i) t.palette[i] = Le16(t.bytes, 20 + 2 * i);
      t.texture = {32, 32, 5, 32, t.palette, t.bytes.data() + 532};
    }
    const toolkit::RgbaImage sky = DrawSky();
    std::vector<int> holes;
    for (int i = 3; i < argc; ++i) holes.push_back(std::atoi(argv[i]));
    if (holes.empty()) {
      // Holes count from 1 here, and kHoles + 1 stands for the practice green.
      for (int i = 1; i <= kHoles + 1; ++i) holes.push_back(i);
    }
    for (int number : holes) {
      const std::filesystem::path file =
          number == kHoles + 1 ? course.practice : course.holes[static_cast<std::size_t>(number - 1)];
      const HoleDesign design = ParseHoleDesign(
          [&] { const auto b = toolkit::ReadFileBytes(file); return std::string(b.begin(), b.end()); }(), file.string());
      const HoleRecords records = WriteHoleRecords(BuildHoleMesh(design));
      HoleModel hole;
      // Matches a material name with ".txr" added; an unknown name gets an empty Texture. Set
      // before LoadRecords so that it is in place while the records load.
      hole.SetTextureFinder([&](const std::string& name) {
        for (int g = 0; g < 6; ++g) {
          if (kMaterialNames[static_cast<std::size_t>(g)] + ".txr" == name) return textures[g].texture;
        }
        return Texture{};
      });
      if (!hole.LoadRecords(records.materials, records.vertices, records.triangles, records.objects)) {
        throw std::runtime_error(file.string() + ": the game refuses this hole");
      }
      // From the tee as the round shows it, and from high behind the tee to see the layout.
      for (int view = 0; view < 2; ++view) {
        std::vector<std::uint16_t> pixels(240 * 320);
        // A fresh depth buffer for each view, or the second would be tested against the depths of
        // the first.
        std::vector<float> depth(240 * 320, ClearedInverseDepth());
        for (int y = 0; y < 320; ++y) {
          for (int x = 0; x < 240; ++x) {
            // The backdrop below the sky is fairway coloured, so that places no triangle covers
            // still look like ground.
            const toolkit::Rgb c = y < kSkyHeight ? sky.at(x, y).rgb() : GroundColor(Ground::kFairway);
            pixels[static_cast<std::size_t>(y * 240 + x)] = toolkit::ToRgb555(c);
          }
        }
        SoftwareRenderer renderer;
        renderer.target.pixels = pixels.data();
        renderer.target.depth = depth.data();
        GolfCamera camera;
        // The first view keeps the camera's defaults; the second sets its own offset and tilt
        // before TrackBall and BuildView use them.
        if (view == 1) {
          camera.own.position = {0, 700, -420};
          camera.own.angles = {42, 0, 0};
        }
        MotionState ball;
        ball.position = hole.GetTee();
        ball.angles.y = DirectionAngle(hole.GetPin().x - ball.position.x, hole.GetPin().z - ball.position.z);
        camera.TrackBall(ball, hole.GetPin(), kViewNormal);
        camera.BuildView(renderer);
        renderer.SetModelMatrix(Matrix4());
        const auto vertices = hole.vertices();
        // The whole vertex array is transformed and lit before the first triangle is drawn, since
        // triangles share vertices.
        renderer.TransformVertices(vertices.data(), static_cast<int>(vertices.size()));
        renderer.SetVertexLights({1, -1, 1}, vertices.data(), static_cast<int>(vertices.size()));
        for (const TerrainTriangle& t : hole.triangles()) {
          renderer.SetTexture(hole.materialTexture(t.material));
          renderer.DrawTerrainPolygon(t);
        }
        // Trees as dark marks where they stand.
        for (const HoleObject& tree : hole.trees()) {
          ProjectedVertex p;
          renderer.TransformFloat(p, {static_cast<float>(tree.x), hole.HeightAt(tree.x, tree.z), static_cast<float>(tree.z)});
          // Leaves out trees behind the camera or almost at it, which also keeps the division
          // below away from zero.
          if (p.z < 7) continue;
          // The mark shrinks with distance: at depth 100 the size is 48, giving a mark 97 rows
          // high and 49 wide, standing on the tree's foot. The depth buffer is not consulted, so
          // trees behind a hill show too.
          const int size = std::max(1, 40 * 240 / p.z / 2);
          for (int dy = -size * 2; dy <= 0; ++dy) {
            for (int dx = -size / 2; dx <= size / 2; ++dx) {
              const int x = p.sx + dx, y = p.sy + dy;
              if (x >= 0 && x < 240 && y >= 0 && y < 320) pixels[static_cast<std::size_t>(y * 240 + x)] = 0x1144;
            }
          }
        }
        toolkit::RgbaImage image(240, 320);
        for (std::size_t i = 0; i < pixels.size(); ++i) image.pixels[i] = FromRgb555(pixels[i]);
        char name[32];
        // Named by the number counted from 1, while make_course numbers its record files from 0:
        // hole01.png shows the hole whose records start with hole00_.
        std::snprintf(name, sizeof name, view ? "hole%02d_over.png" : "hole%02d.png", number);
        toolkit::WritePng(out / name, image);
      }
      std::cout << number << ": " << design.name << ", " << YardsOf(design) << " yards\n";
    }
  });
}
