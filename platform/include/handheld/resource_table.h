// The table of resources linked into each program by the asset bundler, which the
// device's FindResourceW searches. A type or a name is either a number (the string
// pointer is null) or a string.
#pragma once

#include <cstddef>
#include <cstdint>

namespace handheld {

struct ResourceEntry {
  const char16_t* typeName;  // nullptr: the type is typeId
  std::uint16_t typeId;
  const char16_t* name;      // nullptr: the name is id
  std::uint16_t id;
  const std::uint8_t* data;
  std::uint32_t size;
};

struct ResourceTable {
  const ResourceEntry* entries;
  std::size_t count;
};

}  // namespace handheld
