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
  if (target.kind != FileTarget::Kind::Regular) {
    std::fprintf(stderr, "handheld: the registry file %s cannot be read (it is not a regular file); the registry "
                 "starts empty\n", FilePath().c_str());
    return *data_;
  }
  int fd = FileSystem::OpenRegular(target.host);
  if (fd < 0) return *data_;
  std::optional<std::string> text = ReadAll(fd, RegistryData::kMaxFileBytes);
  std::size_t skipped = 0;
  auto parsed = text ? RegistryData::Parse(*text, &skipped) : std::nullopt;
  if (parsed) *data_ = std::move(*parsed);
  if (!parsed || skipped > 0) {
    // The file as it was stays beside the new one, for whoever wants to mend it.
    std::filesystem::path bad = FilePath();
    bad += ".bad";
    std::string error;
    auto copy = ReplacementFile::Begin(bad, fd, true, files.faults(), error);
    bool kept = copy != nullptr && copy->Commit(error);
    std::string what = parsed ? "has " + std::to_string(skipped) + " damaged line" + (skipped == 1 ? "" : "s") +
                                    " (skipped; the rest is read)"
                              : std::string("is too large or unreadable (the registry starts empty)");
    std::string fate = kept ? "the file as it was is kept as " + bad.filename().string()
                            : "it cannot be kept aside (" + error + ")";
    std::fprintf(stderr, "handheld: the registry file %s %s; %s\n", FilePath().c_str(), what.c_str(),
                 fate.c_str());
  }
  ::close(fd);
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
