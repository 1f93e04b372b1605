/*
 * Replaces ALSA's error handler with an empty function for the lifetime of one object, then passes
 * null to bring the default back.
 */
#include "sdl/quiet_alsa.h"

#include <dlfcn.h>

namespace handheld {

namespace {

// ALSA's error handler type (snd_lib_error_handler_t); a null handler restores its own.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

QuietAlsaErrors::QuietAlsaErrors() {
  library_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
  // Both pointers stay null here, so the destructor has nothing to undo.
  if (library_ == nullptr) return;
  setHandler_ = dlsym(library_, "snd_lib_error_set_handler");
  if (setHandler_ != nullptr) reinterpret_cast<SetErrorHandler>(setHandler_)(&DropAlsaError);
}

QuietAlsaErrors::~QuietAlsaErrors() {
  // The handler is reset before dlclose, while this object's reference still keeps the library
  // loaded.
  if (setHandler_ != nullptr) reinterpret_cast<SetErrorHandler>(setHandler_)(nullptr);
  if (library_ != nullptr) dlclose(library_);
}

}  // namespace handheld
