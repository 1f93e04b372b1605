#include "core/system/registry_store.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "core/device.h"
#include "core/system/file_system.h"

namespace handheld {

RegistryStore::RegistryStore(Device& device) : device_(device) {}
RegistryStore::~RegistryStore() = default;

std::filesystem::path RegistryStore::FilePath() const { return device_.files().DataFolder() / FileSystem::kDeviceFilePrefix; }

std::optional<std::u16string> RegistryStore::PathOf(HKEY key) const {
  auto value = reinterpret_cast<std::uintptr_t>(key);
  if (value <= 0xFFFFFFFFu) {
    if (const char16_t* root = RegistryData::RootName(static_cast<std::uint32_t>(value))) return std::u16string(root);
  }
  auto it = handles_.find(value);
  if (it == handles_.end()) return std::nullopt;
  return it->second;
}

HKEY RegistryStore::OpenHandle(const std::u16string& path) {
  std::uintptr_t value = nextHandle_;
  nextHandle_ += 4;
  handles_.emplace(value, path);
  return reinterpret_cast<HKEY>(value);
}

bool RegistryStore::CloseHandle(HKEY key) { return handles_.erase(reinterpret_cast<std::uintptr_t>(key)) > 0; }

namespace {

// The whole of an open file, or nothing when it is larger than `limit` or cannot be read.
std::optional<std::string> ReadAll(int fd, std::size_t limit) {
  std::string text;
  char buffer[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || text.size() + static_cast<std::size_t>(n) > limit) return std::nullopt;
    if (n == 0) return text;
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace

RegistryData& RegistryStore::Data() {
  if (data_) return *data_;
  data_.emplace();
  FileSystem& files = device_.files();
  if (!files.EnsureDataFolder()) return *data_;
  FileTarget target = files.Inspect(FilePath());
  if (target.kind == FileTarget::Kind::Missing) return *data_;
  std::optional<std::string> text;
  std::string why = "it is not a regular file";
  if (target.kind == FileTarget::Kind::Regular) {
    int fd = FileSystem::OpenRegular(target.host);
    if (fd >= 0) {
      text = ReadAll(fd, RegistryData::kMaxFileBytes);
      ::close(fd);
    }
    why = text ? "it is damaged" : "it is too large or unreadable";
  }
  auto parsed = text ? RegistryData::Parse(*text) : std::nullopt;
  if (parsed) {
    *data_ = std::move(*parsed);
  } else {
    std::fprintf(stderr, "handheld: the registry file %s cannot be read (%s); the registry starts empty and the "
                 "file is rewritten at the next change\n", FilePath().c_str(), why.c_str());
  }
  return *data_;
}

void RegistryStore::Save() {
  if (!data_) return;
  FileSystem& files = device_.files();
  if (!files.EnsureDataFolder()) return;
  FileTarget target = files.Inspect(FilePath());
  std::string error = target.why;
  bool written = target.kind == FileTarget::Kind::Regular || target.kind == FileTarget::Kind::Missing;
  if (written) written = ReplaceFileContents(target.host, data_->Serialize(), files.faults(), error);
  if (written) {
    files.NoteWritten("registry");
  } else {
    files.NoteFailure("registry", error);
  }
}

}  // namespace handheld
