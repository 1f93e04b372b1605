// The course as a whole: its text (name, description, the hole files in playing order and
// the practice green) and the checks every built hole must pass before it ships.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "assets/golf/course/hole_design.h"
#include "assets/golf/course/hole_mesher.h"

namespace golfcourse {

inline constexpr int kHoles = 18;
inline constexpr double kPracticeUnitsPerYard = 4.2822084;

struct CourseText {
  std::string name;
  std::string description;
  std::vector<std::filesystem::path> holes;  // 18
  std::filesystem::path practice;
};

CourseText ReadCourseText(const std::filesystem::path& file);

int YardsOf(const HoleDesign& design);
// What is wrong with a built hole, or nothing: the game's room, triangles wound for a
// downward normal, tee, pin, trees, drop and aim points on the mesh and on fitting
// ground, and (for a course hole) a par that fits the length.
std::vector<std::string> CheckHole(const HoleDesign& design, const HoleMesh& mesh, bool courseHole);

// The course descriptor's 852 bytes.
std::vector<std::uint8_t> WriteCourseDescriptor(const std::string& name, int slot, const std::vector<int>& par,
                                                const std::vector<int>& yards, const std::string& description);

}  // namespace golfcourse
