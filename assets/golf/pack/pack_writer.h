// Writes a generator's pack pictures into its output folder: each picture record, a PNG
// preview of each (previews/), and the list of records the pack builder reads.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "shell_pictures.h"

namespace teevale2_art {

// `listName` is the list's file name in `out`; `title` its first (comment) line.
void WritePackPictures(const std::filesystem::path& out, const std::string& listName, const std::string& title,
                       const std::vector<PackPicture>& pictures);

}  // namespace teevale2_art
