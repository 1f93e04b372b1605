#include "core/audio/sound_request.h"

#include <span>

#include "core/device.h"
#include "core/system/resource_store.h"
#include "handheld/mmsystem.h"
#include "handheld/resource_table.h"
#include "text/utf_codec.h"

namespace handheld {

namespace {

constexpr std::uint16_t kNumberedWaveType = 55;  // the numbered type some programs keep WAVEs in

struct FoundResource {
  std::string label;
  std::span<const std::uint8_t> bytes;
};

bool IsNumber(LPCWSTR name) { return IS_INTRESOURCE(name); }
std::uint16_t NumberOf(LPCWSTR name) { return static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(name)); }

std::string LabelOf(const ResourceEntry& entry) {
  return "resource " + (entry.name == nullptr ? std::to_string(entry.id) : ToUtf8(entry.name));
}

FoundResource Found(const ResourceEntry& entry) { return FoundResource{LabelOf(entry), {entry.data, entry.size}}; }

// A "WAVE" resource of the module first, then one of the numbered type.
std::optional<FoundResource> FindWaveResource(Device& device, HMODULE module, LPCWSTR name) {
  const ResourceStore& store = device.resources();
  const ResourceKey key = ResourceKey::From(name);
  if (const ResourceEntry* entry = store.Find(module, ResourceKey::From(u"WAVE"), key)) return Found(*entry);
  if (const ResourceEntry* entry = store.Find(module, ResourceKey{nullptr, kNumberedWaveType}, key)) {
    return Found(*entry);
  }
  return std::nullopt;
}

// The resource (of the module, or of the program) whose bytes `p` points into, so that an
// image in memory is bounded by its real size and named in the log.
std::optional<FoundResource> ResourceHolding(Device& device, HMODULE module, const std::uint8_t* p) {
  const ResourceStore& store = device.resources();
  for (const ResourceTable* table : {store.TableOf(module), store.TableOf(nullptr)}) {
    if (table == nullptr) continue;
    for (std::size_t i = 0; i < table->count; ++i) {
      const ResourceEntry& entry = table->entries[i];
      if (entry.data == nullptr || p < entry.data || p >= entry.data + entry.size) continue;
      const auto offset = static_cast<std::size_t>(p - entry.data);
      return FoundResource{LabelOf(entry), {p, entry.size - offset}};
    }
  }
  return std::nullopt;
}

std::string DescribeName(LPCWSTR name) {
  return IsNumber(name) ? std::to_string(NumberOf(name)) : ToUtf8(name);
}

SoundRequest Parse(std::string label, std::span<const std::uint8_t> bytes, std::vector<std::uint8_t> copy) {
  SoundRequest request;
  request.label = std::move(label);
  std::string whyNot;
  auto image = ParseWaveImage(bytes, &whyNot);
  if (!image) {
    request.error = "bad image (" + whyNot + ")";
    return request;
  }
  request.sound = std::make_shared<VoiceSound>();
  request.sound->label = request.label;
  request.sound->image = *image;
  request.sound->copy = std::move(copy);
  return request;
}

}  // namespace

SoundRequest ResolveSound(Device& device, LPCWSTR name, HMODULE module, DWORD flags) {
  if ((flags & SND_RESOURCE) == SND_RESOURCE) {
    auto found = FindWaveResource(device, module, name);
    if (!found) {
      SoundRequest missing;
      missing.label = "resource " + DescribeName(name);
      missing.error = "missing";
      return missing;
    }
    return Parse(found->label, found->bytes, {});
  }
  if ((flags & SND_MEMORY) != 0) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(name);
    if (auto found = ResourceHolding(device, module, p)) return Parse(found->label, found->bytes, {});
    // Memory of unknown extent: trust its RIFF header for the length, and keep a copy so that
    // the caller may free its own while the sound plays.
    const std::size_t declared = DeclaredRiffLength(p);
    if (declared == 0 || declared > kMaxMemoryImageBytes) {
      SoundRequest refused;
      refused.label = "memory";
      refused.error = declared == 0 ? "bad image (not RIFF WAVE)" : "bad image (too large)";
      return refused;
    }
    std::vector<std::uint8_t> copy(p, p + declared);
    std::span<const std::uint8_t> bytes(copy.data(), copy.size());
    return Parse("memory " + std::to_string(declared) + " bytes", bytes, std::move(copy));
  }
  SoundRequest unsupported;
  unsupported.label = DescribeName(name);
  unsupported.error = "unsupported (only SND_RESOURCE and SND_MEMORY sounds exist here)";
  return unsupported;
}

}  // namespace handheld
