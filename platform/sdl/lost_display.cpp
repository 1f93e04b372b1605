#include "sdl/lost_display.h"

#include <dlfcn.h>
#include <unistd.h>

namespace handheld {

namespace {

// Xlib's IO error handler type (XIOErrorHandler), on the display it lost.
using IoErrorHandler = int (*)(void* display);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);

constexpr int kExitDisplayLost = 1;

int DisplayLost(void*) {
  static constexpr char kLine[] = "handheld: the display went away; the game ends\n";
  [[maybe_unused]] ssize_t written = ::write(STDERR_FILENO, kLine, sizeof kLine - 1);
  ::_exit(kExitDisplayLost);
}

}  // namespace

void EndWhenTheDisplayGoes() {
  // Only the copy SDL loaded (or linked): a library not loaded yet is none of ours.
  void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  void* set = library != nullptr ? dlsym(library, "XSetIOErrorHandler") : dlsym(RTLD_DEFAULT, "XSetIOErrorHandler");
  if (set != nullptr) reinterpret_cast<SetIoErrorHandler>(set)(&DisplayLost);
  // The library stays loaded for as long as SDL keeps it; this reference goes.
  if (library != nullptr) dlclose(library);
}

}  // namespace handheld
