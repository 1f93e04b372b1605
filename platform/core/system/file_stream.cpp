// The run-time's fopen on handheld paths. A stream that reads is the file itself; one
// that may write is a C stream of our own over a replacement (see replacement_file.h),
// which fclose puts in the file's place, so a save through stdio is all or nothing too.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "core/system/file_system.h"
#include "core/system/path_mapping.h"

namespace handheld {

namespace {

struct StreamMode {
  char kind;    // 'r', 'w' or 'a'
  bool update;  // '+': both reading and writing
};

// A handheld mode: "r", "w" or "a", then "+", "b", "t" in any order. Nothing for anything
// else.
std::optional<StreamMode> ParseMode(std::string_view mode) {
  if (mode.empty() || (mode[0] != 'r' && mode[0] != 'w' && mode[0] != 'a')) return std::nullopt;
  StreamMode parsed{mode[0], false};
  for (char c : mode.substr(1)) {
    if (c == '+') {
      parsed.update = true;
    } else if (c != 'b' && c != 't') {
      return std::nullopt;
    }
  }
  return parsed;
}

struct SavingStream {
  FileSystem& files;
  std::unique_ptr<ReplacementFile> replacement;
  std::string display;
  bool append;
  bool changed;
  std::string failure;
};

ssize_t StreamRead(void* cookie, char* buffer, std::size_t size) {
  auto& stream = *static_cast<SavingStream*>(cookie);
  ssize_t n = 0;
  do {
    n = ::read(stream.replacement->fd(), buffer, size);
  } while (n < 0 && errno == EINTR);
  return n;
}

ssize_t StreamWrite(void* cookie, const char* buffer, std::size_t size) {
  auto& stream = *static_cast<SavingStream*>(cookie);
  if (stream.append) ::lseek(stream.replacement->fd(), 0, SEEK_END);
  std::size_t done = 0;
  std::string error;
  if (!stream.replacement->Write(buffer, size, done, error) && stream.failure.empty()) stream.failure = error;
  stream.changed = true;
  return static_cast<ssize_t>(done);  // short: the C library reports an error
}

int StreamSeek(void* cookie, off64_t* offset, int whence) {
  auto& stream = *static_cast<SavingStream*>(cookie);
  off64_t at = ::lseek64(stream.replacement->fd(), *offset, whence);
  if (at < 0) return -1;
  *offset = at;
  return 0;
}

int StreamClose(void* cookie) {
  std::unique_ptr<SavingStream> stream(static_cast<SavingStream*>(cookie));
  std::string error = stream->failure;
  if (error.empty() && !stream->changed) return 0;
  if (error.empty() && stream->replacement->Commit(error)) {
    stream->files.NoteWritten(stream->display);
    return 0;
  }
  stream->files.NoteFailure(stream->display, error);
  return EOF;
}

}  // namespace

std::FILE* FileSystem::OpenStream(std::u16string_view path, std::string_view mode) {
  using Kind = FileTarget::Kind;
  std::optional<StreamMode> parsed = ParseMode(mode);
  if (!parsed) return nullptr;
  // A stream that may write is a save on its way: each way it can fail is told.
  const bool writes = parsed->kind != 'r' || parsed->update;
  std::string whyNot;
  auto mapped = Map(path, &whyNot);
  if (!mapped) {
    if (writes) NoteFailure(DisplayHandheldPath(path), whyNot);
    return nullptr;
  }
  auto fail = [&](std::string_view why) -> std::FILE* {
    if (writes) NoteFailure(mapped->display, why);
    return nullptr;
  };
  FileTarget target = Inspect(*mapped);
  if (target.kind == Kind::Refused) return fail(target.why);
  if (target.kind == Kind::Folder) return fail("it is a folder");
  if (target.kind == Kind::NoFolder) return fail("its folder does not exist");
  bool exists = target.kind == Kind::Regular;
  if (!exists && parsed->kind == 'r') return nullptr;  // nothing to read or update: the answer asked for

  int original = exists ? OpenRegular(target.host, &whyNot) : -1;
  if (exists && original < 0) return fail(whyNot);
  if (!writes) {
    std::FILE* stream = ::fdopen(original, "rb");
    if (stream == nullptr) ::close(original);
    return stream;
  }
  bool empties = parsed->kind == 'w';
  auto replacement = BeginReplacement(target, original, !empties, mapped->display);
  if (original >= 0) ::close(original);
  if (replacement == nullptr) return nullptr;
  auto* cookie = new SavingStream{*this, std::move(replacement), mapped->display, parsed->kind == 'a',
                                  !exists || empties, {}};
  std::string hostMode(1, parsed->kind);
  if (parsed->update) hostMode += '+';
  std::FILE* stream = ::fopencookie(cookie, hostMode.c_str(),
                                    cookie_io_functions_t{StreamRead, StreamWrite, StreamSeek, StreamClose});
  if (stream == nullptr) delete cookie;
  return stream;
}

}  // namespace handheld
