// Builds the course's resources into the output folder: the four records of each hole and
// of the practice green, the course descriptor, the sky, course picture, title and hole
// thumbnails, and the terrain textures for the picture pack. A hole that fails its checks
// stops the build with the reasons.
#include <cstdio>
#include <iostream>
#include <sstream>

#include "assets/golf/course/course_builder.h"
#include "assets/golf/course/course_pictures.h"
#include "assets/golf/course/scene_pictures.h"
#include "toolkit/image/txr_writer.h"
#include "toolkit/io/files.h"

namespace {

std::string ReadText(const std::filesystem::path& file) {
  const std::vector<std::uint8_t> bytes = toolkit::ReadFileBytes(file);
  return {bytes.begin(), bytes.end()};
}

// A picture record with a palette of its own.
std::vector<std::uint8_t> Txr(const toolkit::RgbaImage& image, int x = 0, int y = 0, bool dither = false) {
  toolkit::TxrOptions options;
  options.dither = dither;
  return toolkit::EncodeTxr(toolkit::MakeTxr(image, x, y, options));
}

std::string Numbered(const char* format, int n) {
  char name[64];
  std::snprintf(name, sizeof name, format, n);
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  return toolkit::RunGenerator(argc, argv, [&](const std::filesystem::path& out) {
    if (argc < 3) throw std::runtime_error("usage: make_course OUTPUT_DIR COURSE_FILE");
    using namespace golfcourse;
    const CourseText course = ReadCourseText(argv[2]);
    std::vector<int> par, yards;
    std::vector<std::string> faults;
    for (int index = 0; index <= kHoles; ++index) {
      const bool practice = index == kHoles;
      const std::filesystem::path file = practice ? course.practice : course.holes[static_cast<std::size_t>(index)];
      const HoleDesign design = ParseHoleDesign(ReadText(file), file.filename().string());
      const HoleMesh mesh = BuildHoleMesh(design);
      for (const std::string& f : CheckHole(design, mesh, !practice)) faults.push_back(file.filename().string() + ": " + f);
      const HoleRecords records = WriteHoleRecords(mesh);
      const std::vector<std::uint8_t>* parts[4] = {&records.materials, &records.vertices, &records.triangles, &records.objects};
      static const char* kParts[4] = {"materials", "vertices", "triangles", "objects"};
      for (int p = 0; p < 4; ++p) {
        toolkit::WriteFileIfChanged(out / (Numbered("hole%02d_", index) + kParts[p] + ".bin"), *parts[p]);
      }
      if (practice) continue;
      par.push_back(design.par);
      yards.push_back(YardsOf(design));
      double minX, minZ, maxX, maxZ;
      design.Bounds(minX, minZ, maxX, maxZ);
      std::vector<Point2> trees;
      for (const MeshObject& t : mesh.trees) trees.push_back({static_cast<double>(t.x), static_cast<double>(t.z)});
      // The mesh's bounds are its outer grid lines, which round the design's bounds.
      toolkit::WriteFileIfChanged(out / Numbered("thumbnail%02d.txr", index + 1),
                                  Txr(DrawThumbnail(design, trees, mesh.vertices.front().x, mesh.vertices.front().z,
                                                            mesh.vertices.back().x, mesh.vertices.back().z)));
      std::cout << Numbered("hole %2d: ", index + 1) << "par " << design.par << ", " << yards.back() << " yards, "
                << mesh.vertices.size() << " vertices, " << mesh.triangles.size() << " triangles, " << mesh.trees.size()
                << " trees  " << design.name << "\n";
    }
    if (!faults.empty()) {
      std::ostringstream message;
      for (const std::string& f : faults) message << f << "\n";
      throw std::runtime_error(message.str());
    }
    toolkit::WriteFileIfChanged(out / "course_descriptor.bin",
                                WriteCourseDescriptor(course.name, 0, par, yards, course.description));
    toolkit::WriteFileIfChanged(out / "sky.txr", Txr(DrawSky(), 0, 0, true));
    toolkit::WriteFileIfChanged(out / "course_picture.txr", Txr(DrawCoursePicture(), 11, 36, true));
    toolkit::WriteFileIfChanged(out / "course_title.txr", Txr(DrawCourseTitle(course.name), 12, 6));
    // The pictures the scene takes from the picture pack, with their list for the pack.
    std::string list = "# The course's terrain textures and scene pictures, for the picture pack.\n";
    for (int g = 0; g < 6; ++g) {
      const std::string name = kMaterialNames[static_cast<std::size_t>(g)] + ".txr";
      toolkit::WriteFileIfChanged(out / name, Txr(DrawTerrainTexture(static_cast<Ground>(g))));
      list += name + "\n";
    }
    for (const ScenePicture& p : DrawScenePictures()) {
      toolkit::WriteFileIfChanged(out / p.name, Txr(p.image, p.x, p.y));
      list += p.name + "\n";
    }
    toolkit::WriteFileIfChanged(out / "course_pictures.list", list);
  });
}
