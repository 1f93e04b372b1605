// How a handheld path becomes a place in the data folder: the path is split into its
// folder and file names, each checked so that none can lead out of the folder, then
// matched against what exists without regard to case, as the handheld's file system
// matched names.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace handheld {

// Splits "\name", "name", "\dir\name" (either slash) into UTF-8 names. Nothing when the
// path is empty, longer than the handheld's MAX_PATH - 1 characters, holds a character
// the handheld refuses in names (controls, NUL, < > : " | ? *) or a lone surrogate,
// starts with two separators, has an empty, "." or ".." name, or a name longer than the
// desktop allows.
std::optional<std::vector<std::string>> SplitHandheldPath(std::u16string_view path);

// How the run log names a path the game gave, refused or not: "\" and the names, with
// any control character shown as "?" so that the log stays one line an event, and no
// longer than the handheld's longest path.
std::string DisplayHandheldPath(std::u16string_view path);

// The names joined below `folder`, each taking the spelling of an existing entry that
// matches it without regard to case (the name as given when none does).
std::filesystem::path ResolveInFolder(const std::filesystem::path& folder, const std::vector<std::string>& names);

}  // namespace handheld
