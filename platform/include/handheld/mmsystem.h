// Sound: wave output with its completion callback, PlaySoundW and sndPlaySoundW.
//
// Wave output
// -----------
// waveOutOpen opens an output stream of 8- or 16-bit PCM, mono or stereo, at any rate; the
// layer converts it to the desktop's format and mixes it with the other streams and with the
// one voice of PlaySoundW. Buffers play in the order written and complete in that order.
//
// Which thread runs the callback:
// - WOM_DONE (one per buffer, in order) runs on the layer's driver thread, never inside
//   waveOutWrite. Under the headless backend there is no driver thread: WOM_DONE runs on the
//   thread that moves the virtual clock (inside the waits of GetMessageW, PeekMessageW, Sleep
//   and the like), once the clock has passed the buffer's end.
// - waveOutReset and waveOutClose return the buffers still queued with WOM_DONE before they
//   return: on the driver thread while the caller waits, or on the caller's own thread when
//   the caller is the driver thread itself (a reset from inside the callback) or headless.
// - WOM_OPEN and WOM_CLOSE are sent on the calling thread, inside waveOutOpen and
//   waveOutClose.
//
// What the callback may call: waveOutPrepareHeader, waveOutWrite (so it can queue the next
// buffer from inside itself), waveOutUnprepareHeader, waveOutReset and waveOutClose of its
// own output. No lock of the layer is held while it runs. It must not wait for the game
// thread, which may itself be waiting in waveOutReset for the callback to finish.
//
// Sharing state between the game thread and the callback: waveOutWrite and the delivery of
// WOM_DONE synchronise with each other (the header and the samples written before
// waveOutWrite are seen by the callback), but any other state that both threads touch, such as
// a "playing" flag or effect channels, must be atomics on the game side.
//
// waveOutReset stops the output, returns every queued buffer through the callback and waits
// for a callback of this output running on another thread to finish, so that after it
// returns no callback of this output runs or is pending. Writes made while a reset of the
// same output is in progress are refused with MMSYSERR_ERROR. waveOutClose refuses with
// WAVERR_STILLPLAYING while buffers are queued: reset first. Buffer loops (WHDR_BEGINLOOP,
// dwLoops) are not supported: every buffer plays once.
//
// One voice
// ---------
// PlaySoundW and sndPlaySoundW play one WAVE image at a time for the whole program: a new
// sound cuts the one playing; SND_NOSTOP does nothing and returns FALSE while a sound plays;
// a null sound stops the current one. SND_RESOURCE takes a numbered (or named) resource of
// type "WAVE" or of the numbered type 55; SND_MEMORY takes a WAVE image in memory, which must
// stay valid while it plays (the program's own resources always do). Without SND_ASYNC the
// call returns when the sound ends or when another call, from any thread, replaces or stops
// it; under the headless backend it returns at once and the sound plays on in virtual time.
// Images that are short, truncated or not RIFF PCM (8 or 16 bits, mono or stereo) play
// nothing and the call returns FALSE (after cutting the sound that played). Sounds by file
// or alias name do not exist here (FALSE); SND_LOOP is not supported (the sound plays once).
#pragma once

#include "handheld/types.h"

// Wave formats.
#define WAVE_FORMAT_PCM 1

#pragma pack(push, 1)
// The wave format block, 18 bytes as stored in WAVE files and resources.
struct WAVEFORMATEX {
  WORD wFormatTag;
  WORD nChannels;
  DWORD nSamplesPerSec;
  DWORD nAvgBytesPerSec;
  WORD nBlockAlign;
  WORD wBitsPerSample;
  WORD cbSize;
};
#pragma pack(pop)
static_assert(sizeof(WAVEFORMATEX) == 18, "WAVEFORMATEX is the 18-byte block of WAVE files");
using LPWAVEFORMATEX = WAVEFORMATEX*;
using LPCWAVEFORMATEX = const WAVEFORMATEX*;

// One buffer of samples. dwUser is pointer-sized: games keep a pointer there.
struct WAVEHDR {
  LPSTR lpData;
  DWORD dwBufferLength;
  DWORD dwBytesRecorded;
  DWORD_PTR dwUser;
  DWORD dwFlags;
  DWORD dwLoops;
  WAVEHDR* lpNext;
  DWORD_PTR reserved;
};
using LPWAVEHDR = WAVEHDR*;
using PWAVEHDR = WAVEHDR*;

// WAVEHDR::dwFlags.
#define WHDR_DONE 0x00000001
#define WHDR_PREPARED 0x00000002
#define WHDR_BEGINLOOP 0x00000004
#define WHDR_ENDLOOP 0x00000008
#define WHDR_INQUEUE 0x00000010

// Results.
#define MMSYSERR_NOERROR 0
#define MMSYSERR_ERROR 1
#define MMSYSERR_BADDEVICEID 2
#define MMSYSERR_NOTENABLED 3
#define MMSYSERR_ALLOCATED 4
#define MMSYSERR_INVALHANDLE 5
#define MMSYSERR_NODRIVER 6
#define MMSYSERR_NOMEM 7
#define MMSYSERR_NOTSUPPORTED 8
#define MMSYSERR_INVALFLAG 10
#define MMSYSERR_INVALPARAM 11
#define WAVERR_BADFORMAT 32
#define WAVERR_STILLPLAYING 33
#define WAVERR_UNPREPARED 34

// Devices and waveOutOpen flags.
#define WAVE_MAPPER (static_cast<UINT>(-1))
#define WAVE_FORMAT_QUERY 0x00000001
#define CALLBACK_TYPEMASK 0x00070000
#define CALLBACK_NULL 0x00000000
#define CALLBACK_WINDOW 0x00010000
#define CALLBACK_THREAD 0x00020000
#define CALLBACK_FUNCTION 0x00030000
#define CALLBACK_EVENT 0x00050000

// Messages to the callback.
#define WOM_OPEN 0x3BB
#define WOM_CLOSE 0x3BC
#define WOM_DONE 0x3BD

// The callback: (output, message, instance data given to waveOutOpen, WAVEHDR* for WOM_DONE, 0).
using WAVEOUTPROC = void (*)(HWAVEOUT output, UINT message, DWORD_PTR instance, DWORD_PTR param1,
                             DWORD_PTR param2);
using LPWAVEOUTPROC = WAVEOUTPROC;

// deviceId: WAVE_MAPPER or 0. callback: a WAVEOUTPROC cast to DWORD_PTR with
// CALLBACK_FUNCTION, or 0 with CALLBACK_NULL.
MMRESULT waveOutOpen(LPHWAVEOUT output, UINT deviceId, LPCWAVEFORMATEX format, DWORD_PTR callback,
                     DWORD_PTR instance, DWORD flags);
MMRESULT waveOutPrepareHeader(HWAVEOUT output, LPWAVEHDR header, UINT headerSize);
MMRESULT waveOutUnprepareHeader(HWAVEOUT output, LPWAVEHDR header, UINT headerSize);
MMRESULT waveOutWrite(HWAVEOUT output, LPWAVEHDR header, UINT headerSize);
MMRESULT waveOutReset(HWAVEOUT output);
MMRESULT waveOutClose(HWAVEOUT output);

// PlaySoundW / sndPlaySoundW flags.
#define SND_SYNC 0x00000000
#define SND_ASYNC 0x00000001
#define SND_NODEFAULT 0x00000002
#define SND_MEMORY 0x00000004
#define SND_LOOP 0x00000008
#define SND_NOSTOP 0x00000010
#define SND_NOWAIT 0x00002000
#define SND_ALIAS 0x00010000
#define SND_FILENAME 0x00020000
#define SND_RESOURCE 0x00040004  // includes the SND_MEMORY bit, as on the handheld

BOOL PlaySoundW(LPCWSTR sound, HMODULE module, DWORD flags);
BOOL sndPlaySoundW(LPCWSTR sound, UINT flags);
