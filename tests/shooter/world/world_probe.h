// Test objects of the game world: a probe that writes what happens to it into a shared
// log, and a fixture that leaves the lists, the release list and the view as at start.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shooter/shell/play_state.h"
#include "shooter/world/game_object.h"
#include "shooter/world/object_groups.h"

namespace korvane::testing {

class Probe : public GameObject {
 public:
  Probe(std::vector<std::string>* log, std::string name, std::int32_t group_, std::int32_t z_ = 1000)
      : log_(log), name_(std::move(name)) {
    group = group_;
    z = z_;
    state = kActive;
  }
  ~Probe() override { Note("deleted"); }
  void Move() override { Note("move"); }
  void Think() override { Note("think"); }
  void Draw() override { Note("draw"); }
  void OnMessage(std::int32_t code, std::int32_t a, std::int32_t b) override {
    Note(std::to_string(code));
    GameObject::OnMessage(code, a, b);
  }

 private:
  void Note(const std::string& what) {
    if (log_ != nullptr) log_->push_back(name_ + " " + what);
  }
  std::vector<std::string>* log_;
  std::string name_;
};

class WorldTest : public ::testing::Test {
 protected:
  WorldTest() { Reset(); }
  ~WorldTest() override { Reset(); }
  static void Reset() {
    DestroyAllObjects();
    gPlayView = {};
  }
  Probe* Add(const std::string& name, std::int32_t group, std::int32_t z = 1000) {
    return static_cast<Probe*>(AddToGroup(new Probe(&log, name, group, z)));
  }
  // The log lines that end in `what`, in order.
  std::vector<std::string> Only(const std::string& what) const {
    std::vector<std::string> lines;
    for (const std::string& line : log) {
      if (line.size() > what.size() && line.compare(line.size() - what.size(), what.size(), what) == 0) {
        lines.push_back(line.substr(0, line.size() - what.size() - 1));
      }
    }
    return lines;
  }
  std::vector<std::string> log;
};

}  // namespace korvane::testing
