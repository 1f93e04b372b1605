/*
 * Turns the module, type and name of a resource call into an entry of a linked table. A module
 * handle is the address of a ResourceTable, and only addresses already listed in tables_ are
 * accepted. Type and name are first brought to one form by ResourceKey, then the table is scanned
 * in order and the first match wins. Results point into the tables and are not copies, so the
 * tables must outlive the store and its callers' use.
 */
#include "core/system/resource_store.h"

#include <algorithm>

#include "core/device.h"
#include "text/ascii_case.h"

namespace handheld {

namespace {

// A number matches only an entry without text, and text only an entry with it, so an entry's id
// counts for nothing once it has a name.
bool Matches(const char16_t* entryText, std::uint16_t entryId, const ResourceKey& key) {
  if (key.text == nullptr) return entryText == nullptr && entryId == key.id;
  return entryText != nullptr && SameIgnoringAsciiCase(std::u16string_view(entryText), std::u16string_view(key.text));
}

HMODULE HandleFor(const ResourceTable* table) {
  return reinterpret_cast<HMODULE>(const_cast<ResourceTable*>(table));
}

}  // namespace

ResourceKey ResourceKey::From(LPCWSTR key) {
  ResourceKey out;
  // This comes before key[0] is read, since a numeric key is not an address that can be read.
  if (IS_INTRESOURCE(key)) {
    out.id = static_cast<std::uint16_t>(reinterpret_cast<ULONG_PTR>(key));
    return out;
  }
  if (key[0] == u'#' && key[1] != 0) {
    std::uint32_t value = 0;
    const char16_t* c = key + 1;
    // Stopping once the value passes 0xFFFF keeps it from overflowing. "#123" ends at 123;
    // "#70000" and "#12a" fail the test below and stay text.
    for (; *c >= u'0' && *c <= u'9' && value <= 0xFFFF; ++c) value = value * 10 + (*c - u'0');
    if (*c == 0 && value <= 0xFFFF) {
      out.id = static_cast<std::uint16_t>(value);
      return out;
    }
  }
  out.text = key;
  return out;
}

// Without a table in the options the empty one stands in, so program_ is never null.
ResourceStore::ResourceStore(Device& device)
    : program_(device.options().resources != nullptr ? device.options().resources : &empty_) {
  tables_.push_back(program_);
}

ResourceStore::~ResourceStore() = default;

HINSTANCE ResourceStore::ProgramInstance() const { return HandleFor(program_); }

HMODULE ResourceStore::ModuleHandle(const ResourceTable& table) {
  // Listed once however often it is asked for; TableOf accepts only what is listed here.
  if (std::find(tables_.begin(), tables_.end(), &table) == tables_.end()) tables_.push_back(&table);
  return HandleFor(&table);
}

const ResourceTable* ResourceStore::TableOf(HMODULE module) const {
  if (module == nullptr) return program_;
  // Compares addresses only, so an unknown handle is never followed.
  auto it = std::find(tables_.begin(), tables_.end(), reinterpret_cast<const ResourceTable*>(module));
  return it == tables_.end() ? nullptr : *it;
}

const ResourceEntry* ResourceStore::Find(HMODULE module, ResourceKey type, ResourceKey name) const {
  const ResourceTable* table = TableOf(module);
  if (table == nullptr) return nullptr;
  for (std::size_t i = 0; i < table->count; ++i) {
    const ResourceEntry& entry = table->entries[i];
    if (Matches(entry.typeName, entry.typeId, type) && Matches(entry.name, entry.id, name)) return &entry;
  }
  return nullptr;
}

const ResourceEntry* ResourceStore::Lookup(HMODULE module, LPCWSTR type, LPCWSTR name) const {
  // From would turn a null into the number 0, which an entry could match.
  if (name == nullptr || type == nullptr) return nullptr;
  return Find(module, ResourceKey::From(type), ResourceKey::From(name));
}

std::optional<std::span<const std::uint8_t>> ResourceStore::Bytes(HMODULE module, LPCWSTR type,
                                                                  LPCWSTR name) const {
  const ResourceEntry* entry = Lookup(module, type, name);
  if (entry == nullptr || entry->data == nullptr) return std::nullopt;
  return std::span<const std::uint8_t>(entry->data, entry->size);
}

}  // namespace handheld
