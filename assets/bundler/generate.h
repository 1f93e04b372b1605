// The bundler's output: one C++ source that defines the program's handheld::ResourceTable.
// Resource files are pulled in by the assembler's .incbin, so a large file costs the
// compiler nothing; strings are written inline. Each resource is 16-byte aligned,
// read-only, and followed by two zero bytes that its size does not count.
#pragma once

#include <string>

#include "manifest.h"

namespace bundler {

// `table` is the qualified name of the table to define, e.g. "conduo::kResources".
std::string GenerateSource(const Bundle& bundle, const std::string& table);

// A make-style dependency line: `output` depends on every input of the bundle.
std::string GenerateDepfile(const Bundle& bundle, const std::string& output);

}  // namespace bundler
