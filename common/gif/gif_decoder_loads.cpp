// Loading GIF pictures from the program's resources and from files into a caller's
// RGB565 buffer.
#include "gif/gif_decoder.h"
#include "gif/gif_sources.h"
#include "handheld/files.h"
#include "handheld/resources.h"

namespace gif {
namespace {

// No picture of the games comes near this; a header that claims more is not one of them
// and is refused rather than given gigabytes.
constexpr std::size_t kMaxPixels = std::size_t{4096} * 4096;
// Larger files are not pictures the games load.
constexpr DWORD kMaxFileSize = 64u << 20;

}  // namespace

std::span<const std::uint8_t> GifResourceBytes(HINSTANCE instance, int resourceId) {
  HRSRC resource = FindResourceW(instance, MAKEINTRESOURCEW(resourceId), u"GIF");
  if (resource == nullptr) return {};
  const void* bytes = LockResource(LoadResource(instance, resource));
  if (bytes == nullptr) return {};
  return {static_cast<const std::uint8_t*>(bytes), SizeofResource(instance, resource)};
}

std::vector<std::uint8_t> ReadWholeFile(LPCWSTR path) {
  // Read access only: the picture is never written.
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::vector<std::uint8_t> bytes;
  const DWORD size = GetFileSize(file, nullptr);
  if (size != INVALID_FILE_SIZE && size <= kMaxFileSize) {
    bytes.resize(size);
    DWORD read = 0;
    if (ReadFile(file, bytes.data(), size, &read, nullptr) == FALSE) read = 0;
    bytes.resize(read);
  }
  CloseHandle(file);
  return bytes;
}

bool GifDecoder::DecodeToPixelBuffer(std::span<const std::uint8_t> data) {
  pixels_ = {};
  const auto size = ReadPictureSize(data);
  if (!size || size->PixelCount() == 0 || size->PixelCount() > kMaxPixels) return false;
  pixels_.resize(size->PixelCount());
  if (Decode(data, pixels_) == DecodeStatus::kOk) return true;
  pixels_ = {};
  return false;
}

bool GifDecoder::LoadRgb565(std::span<const std::uint8_t> data, std::span<std::uint16_t> destination, int width,
                            int height) {
  pixels_ = {};
  const auto size = ReadPictureSize(data);
  // The caller's buffer is sized for the picture it expects; any other picture is refused
  // before a pixel is written.
  if (!size || *size != PictureSize{width, height} || size->PixelCount() > destination.size()) return false;
  const bool decoded = DecodeToPixelBuffer(data);
  if (decoded) {
    const std::array<std::uint16_t, 256> table = Rgb565Table();
    for (std::size_t i = 0; i < pixels_.size(); ++i) destination[i] = table[pixels_[i]];
  }
  pixels_ = {};
  return decoded;
}

bool GifDecoder::LoadResourceRgb565(HINSTANCE instance, int resourceId, std::span<std::uint16_t> destination,
                                    int width, int height) {
  return LoadRgb565(GifResourceBytes(instance, resourceId), destination, width, height);
}

bool GifDecoder::LoadFileRgb565(LPCWSTR path, std::span<std::uint16_t> destination, int width, int height) {
  return LoadRgb565(ReadWholeFile(path), destination, width, height);
}

}  // namespace gif
