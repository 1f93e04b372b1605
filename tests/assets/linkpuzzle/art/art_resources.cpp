/*
 * Decodes a bundled bitmap, found by id, for the picture tests.
 */
#include "art_resources.h"

namespace conduo_art_tests {

std::optional<toolkit::DecodedDib> Picture(int id) { return toolkit::DecodePackedDib(ResourceBytes(RT_BITMAP, id)); }

}  // namespace conduo_art_tests
