// ALSA writes its own error lines to standard error when it finds no sound card (five to
// eight lines of configuration trace before SDL gives up on it). The game already says in
// one line that it runs without sound, so while SDL looks for a device ALSA's messages are
// dropped. ALSA is reached the way SDL reaches it, loaded at run time: without it there is
// nothing to silence.
#pragma once

namespace handheld {

class QuietAlsaErrors {
 public:
  QuietAlsaErrors();   // ALSA's error lines are dropped from here...
  ~QuietAlsaErrors();  // ...to here, where ALSA's own printing comes back
  QuietAlsaErrors(const QuietAlsaErrors&) = delete;
  QuietAlsaErrors& operator=(const QuietAlsaErrors&) = delete;

 private:
  void* library_ = nullptr;
  void* setHandler_ = nullptr;  // snd_lib_error_set_handler
};

}  // namespace handheld
