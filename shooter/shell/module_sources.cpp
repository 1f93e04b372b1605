// Where an engine's module comes from: a "MOD" resource of the program, or a module file
// the player put in the data folder.
#include <optional>
#include <string>
#include <vector>

#include "handheld/files.h"
#include "handheld/handles.h"
#include "handheld/resources.h"
#include "handheld/run_log.h"
#include "shooter/shell/module_loader.h"
#include "shooter/shell/sound_engine.h"

namespace korvane {

namespace {

constexpr DWORD kReadBlockBytes = 16384;

// The whole file, or nothing when it is missing, a folder, unreadable or larger than any
// module can be.
std::optional<std::vector<std::uint8_t>> ReadModuleFile(LPCWSTR path) {
  WIN32_FIND_DATAW found{};
  HANDLE find = FindFirstFileW(path, &found);
  if (find == INVALID_HANDLE_VALUE) return std::nullopt;
  FindClose(find);
  if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return std::nullopt;

  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  bool ok = true;
  for (;;) {
    const std::size_t had = bytes.size();
    bytes.resize(had + kReadBlockBytes);
    DWORD read = 0;
    if (!ReadFile(file, bytes.data() + had, kReadBlockBytes, &read, nullptr)) {
      ok = false;
      break;
    }
    bytes.resize(had + read);
    if (bytes.size() > kMaxModuleFileBytes) {
      ok = false;
      break;
    }
    if (read < kReadBlockBytes) break;
  }
  CloseHandle(file);
  if (!ok) return std::nullopt;
  return bytes;
}

// A path for the run log: ASCII as it is, anything else as '?'.
std::string PathForLog(LPCWSTR path) {
  std::string text;
  for (; *path != 0; ++path) text += *path < 0x80 ? char(*path) : '?';
  return text;
}

}  // namespace

std::unique_ptr<SoundEngine> SoundEngine::LoadModuleResource(HINSTANCE instance, int id) {
  HRSRC resource = id != 0 ? FindResourceW(instance, MAKEINTRESOURCEW(id), u"MOD") : nullptr;
  HGLOBAL loaded = resource != nullptr ? LoadResource(instance, resource) : nullptr;
  if (loaded == nullptr) {
    handheld::LogEvent("sound", "music missing resource " + std::to_string(id));
    return std::make_unique<SoundEngine>();
  }
  const auto* bytes = static_cast<const std::uint8_t*>(LockResource(loaded));
  auto engine = std::make_unique<SoundEngine>(std::span(bytes, SizeofResource(instance, resource)));
  engine->source_ = "resource " + std::to_string(id);
  return engine;
}

std::unique_ptr<SoundEngine> SoundEngine::LoadModuleFile(LPCWSTR path) {
  const std::optional<std::vector<std::uint8_t>> bytes = ReadModuleFile(path);
  if (!bytes || bytes->empty()) return std::make_unique<SoundEngine>();
  auto engine = std::make_unique<SoundEngine>(*bytes);
  engine->source_ = "file " + PathForLog(path);
  return engine;
}

}  // namespace korvane
