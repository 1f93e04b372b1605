// The handheld's sound calls, handed to the device's Audio component.
#include "core/audio/audio.h"
#include "core/device.h"
#include "handheld/mmsystem.h"

namespace {
// Looked up anew on each call, so no reference is kept here. The functions below pass their
// arguments on as they are and return the component's result unchanged; they check no handle,
// header or size themselves.
handheld::Audio& TheAudio() { return handheld::Device::Get().audio(); }
}  // namespace

MMRESULT waveOutOpen(LPHWAVEOUT output, UINT deviceId, LPCWAVEFORMATEX format, DWORD_PTR callback,
                     DWORD_PTR instance, DWORD flags) {
  return TheAudio().Open(output, deviceId, format, callback, instance, flags);
}

// The caller's own header goes on by pointer, not a copy of it.
MMRESULT waveOutPrepareHeader(HWAVEOUT output, LPWAVEHDR header, UINT headerSize) {
  return TheAudio().Prepare(output, header, headerSize);
}

MMRESULT waveOutUnprepareHeader(HWAVEOUT output, LPWAVEHDR header, UINT headerSize) {
  return TheAudio().Unprepare(output, header, headerSize);
}

MMRESULT waveOutWrite(HWAVEOUT output, LPWAVEHDR header, UINT headerSize) {
  return TheAudio().Write(output, header, headerSize);
}

MMRESULT waveOutReset(HWAVEOUT output) { return TheAudio().Reset(output); }

MMRESULT waveOutClose(HWAVEOUT output) { return TheAudio().Close(output); }

BOOL PlaySoundW(LPCWSTR sound, HMODULE module, DWORD flags) { return TheAudio().PlaySound(sound, module, flags); }

// This call has no module parameter, so null stands in; otherwise it takes the same path as
// PlaySoundW.
BOOL sndPlaySoundW(LPCWSTR sound, UINT flags) { return TheAudio().PlaySound(sound, nullptr, flags); }
