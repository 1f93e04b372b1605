/*
 * Ties the registry's contents to their file in the data folder and to the handles given out for
 * key paths. The first call of Data reads the file, and later calls return the same contents from
 * memory. Callers change those contents directly and then call Save, which writes them out whole.
 * The two share keptUnread_: once a file that exists could not be read, Save does nothing, so that
 * the file is not replaced by contents that lack what it holds.
 */
#include "core/system/registry_store.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/device.h"
#include "core/system/file_system.h"

namespace handheld {

RegistryStore::RegistryStore(Device& device) : device_(device) {}
RegistryStore::~RegistryStore() = default;

std::filesystem::path RegistryStore::FilePath() const { return device_.files().DataFolder() / FileSystem::kDeviceFilePrefix; }

std::optional<std::u16string> RegistryStore::PathOf(HKEY key) const {
  auto value = reinterpret_cast<std::uintptr_t>(key);
  // Tested before the cast, which drops the high bits: with 64-bit handles 0x180000001 would
  // otherwise pass for the root 0x80000001.
  if (value <= 0xFFFFFFFFu) {
    if (const char16_t* root = RegistryData::RootName(static_cast<std::uint32_t>(value))) return std::u16string(root);
  }
  auto it = handles_.find(value);
  if (it == handles_.end()) return std::nullopt;
  return it->second;
}

HKEY RegistryStore::OpenHandle(const std::u16string& path) {
  std::uintptr_t value = nextHandle_;
  // Numbers go up and are not taken back on closing, so a closed handle does not come to mean
  // another key.
  nextHandle_ += 4;
  handles_.emplace(value, path);
  return reinterpret_cast<HKEY>(value);
}

bool RegistryStore::CloseHandle(HKEY key) { return handles_.erase(reinterpret_cast<std::uintptr_t>(key)) > 0; }

namespace {

enum class ReadResult { Read, TooLarge, Failed };

// The whole of an open file, up to `limit` bytes; on a failure `why` says why.
ReadResult ReadAll(int fd, std::size_t limit, std::string& text, std::string& why) {
  char buffer[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal broke off the read before any byte came; it is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = std::strerror(errno);
      return ReadResult::Failed;
    }
    // Checked before appending, so `text` stays within the limit. A file of exactly `limit` bytes
    // passes, as the next read returns 0.
    if (text.size() + static_cast<std::size_t>(n) > limit) return ReadResult::TooLarge;
    if (n == 0) return ReadResult::Read;
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

// Why the registry file cannot be written where it stands; empty when it can.
std::string WhyNotWritable(const FileTarget& target) {
  switch (target.kind) {
    case FileTarget::Kind::Missing:
      // No file yet is no obstacle: saving creates it.
      return {};
    case FileTarget::Kind::Regular:
      // Renaming over a file needs only the folder's permission: a read-only registry is
      // kept, as a read-only save is.
      return ::access(target.host.c_str(), W_OK) == 0 ? std::string() : std::string(std::strerror(errno));
    case FileTarget::Kind::Folder:
      return "it is a folder";
    case FileTarget::Kind::NoFolder:
      return "its folder does not exist";
    case FileTarget::Kind::Refused:
      break;
  }
  return target.why;
}

}  // namespace

RegistryData& RegistryStore::Data() {
  if (data_) return *data_;
  // Filled before anything can fail, so each early return below gives an empty registry and the
  // next call does not try the file again.
  data_.emplace();
  FileSystem& files = device_.files();
  if (!files.EnsureDataFolder()) return *data_;
  FileTarget target = files.Inspect(FilePath());
  // Nothing there to protect, so keptUnread_ stays false and a later Save may write the file.
  if (target.kind == FileTarget::Kind::Missing || target.kind == FileTarget::Kind::NoFolder) return *data_;
  if (target.kind != FileTarget::Kind::Regular) {
    KeepUnread(target.kind == FileTarget::Kind::Folder ? std::string("it is a folder") : target.why);
    return *data_;
  }
  std::string why;
  int fd = FileSystem::OpenRegular(target.host, &why);
  if (fd < 0) {
    KeepUnread(why);
    return *data_;
  }
  std::string text;
  ReadResult read = ReadAll(fd, RegistryData::kMaxFileBytes, text, why);
  if (read == ReadResult::Failed) {
    ::close(fd);
    KeepUnread(why);
    return *data_;
  }
  std::size_t skipped = 0;
  // A file over the limit is not parsed from the part that was read; it takes the same path as a
  // failed parse and leaves the registry empty.
  auto parsed = read == ReadResult::Read ? RegistryData::Parse(text, &skipped) : std::nullopt;
  if (parsed) *data_ = std::move(*parsed);
  if (!parsed || skipped > 0) {
    // The file as it was stays beside the new one, for whoever wants to mend it.
    std::filesystem::path bad = FilePath();
    bad += ".bad";
    std::string error;
    // The copy is made from the descriptor already open, which is why it is closed after this
    // block and not straight after reading.
    auto copy = ReplacementFile::Begin(bad, fd, true, files.faults(), error);
    bool kept = copy != nullptr && copy->Commit(error);
    std::string what = parsed ? "has " + std::to_string(skipped) + " damaged line" + (skipped == 1 ? "" : "s") +
                                    " (skipped; the rest is read)"
                              : std::string("is too large to be a registry (the registry starts empty)");
    std::string fate = kept ? "the file as it was is kept as " + bad.filename().string()
                            : "it cannot be kept aside (" + error + ")";
    std::fprintf(stderr, "handheld: the registry file %s %s; %s\n", FilePath().c_str(), what.c_str(),
                 fate.c_str());
  }
  ::close(fd);
  return *data_;
}

void RegistryStore::KeepUnread(const std::string& why) {
  // Stops Save for as long as it is set; changes to the registry then live in memory.
  keptUnread_ = true;
  std::fprintf(stderr,
               "handheld: the registry file %s cannot be read (%s); it is left as it is, and the game runs on "
               "its default settings without saving them\n",
               FilePath().c_str(), why.c_str());
  device_.Log("file", "failed read registry: " + why + " (the file is kept; settings are not saved this run)");
}

void RegistryStore::Save() {
  // Without data_ nothing has been loaded, so there is nothing to write.
  if (!data_ || keptUnread_) return;
  FileSystem& files = device_.files();
  if (!files.EnsureDataFolder()) return;
  FileTarget target = files.Inspect(FilePath());
  std::string error = WhyNotWritable(target);
  // The write is tried when WhyNotWritable found no obstacle, and either one leaves its reason in
  // `error`. Save returns nothing, so a registry call still succeeds after a failed write and the
  // change stays in memory.
  if (error.empty() && ReplaceFileContents(target.host, data_->Serialize(), files.faults(), error)) {
    files.NoteWritten("registry");
  } else {
    files.NoteFailure("registry", error);
  }
}

}  // namespace handheld
