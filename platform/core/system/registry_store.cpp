#include "core/system/registry_store.h"

#include <cstdio>
#include <fstream>
#include <iterator>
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

RegistryData& RegistryStore::Data() {
  if (data_) return *data_;
  data_.emplace();
  std::filesystem::path path = FilePath();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return *data_;
  std::ifstream in(path, std::ios::binary);
  std::string text;
  bool tooLarge = std::filesystem::file_size(path, ec) > RegistryData::kMaxFileBytes;
  if (in && !tooLarge) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  auto parsed = (in && !tooLarge) ? RegistryData::Parse(text) : std::nullopt;
  if (parsed) {
    *data_ = std::move(*parsed);
  } else {
    std::fprintf(stderr, "handheld: the registry file %s cannot be read; the registry starts empty and the file is "
                 "rewritten at the next change\n", path.c_str());
  }
  return *data_;
}

void RegistryStore::Save() {
  if (!data_ || !device_.files().EnsureDataFolder()) return;
  std::filesystem::path path = FilePath();
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  std::string text = data_->Serialize();
  bool written = false;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    written = static_cast<bool>(out.flush());
  }
  std::error_code ec;
  if (written) std::filesystem::rename(temporary, path, ec);
  if (!written || ec) {
    std::filesystem::remove(temporary, ec);
    if (!writeFailureReported_) {
      writeFailureReported_ = true;
      std::fprintf(stderr, "handheld: cannot write the registry file %s; changes are kept until the game ends\n",
                   path.c_str());
    }
    return;
  }
  device_.Log("file", "write registry");
}

}  // namespace handheld
