// The Pocket PC shell calls, which have little to do on a desktop: each is recorded in
// the run log ("shell <call> <arguments>"), and those that show or hide the input panel
// (the handheld's on-screen keyboard) turn the desktop's text input on or off, so typed
// characters reach the game as WM_CHAR while the panel is up.
#pragma once

#include "handheld/types.h"

// SHFullScreen: the task bar, input-panel button and start icon (the button only shows
// the way to the panel; the panel itself stays as it is).
#define SHFS_SHOWTASKBAR 0x0001u
#define SHFS_HIDETASKBAR 0x0002u
#define SHFS_SHOWSIPBUTTON 0x0004u
#define SHFS_HIDESIPBUTTON 0x0008u
#define SHFS_SHOWSTARTICON 0x0010u
#define SHFS_HIDESTARTICON 0x0020u
BOOL SHFullScreen(HWND window, DWORD state);

// The input panel's state for SHSipInfo and SipShowIM.
#define SIPF_OFF 0x00000000u
#define SIPF_ON 0x00000001u
#define SIPF_DOCKED 0x00000002u
#define SIPF_LOCKED 0x00000004u

#define SPI_SETSIPINFO 224u
#define SPI_GETSIPINFO 225u

struct SIPINFO {
  DWORD cbSize;  // sizeof(SIPINFO), or the call fails
  DWORD fdwFlags;
  RECT rcVisibleDesktop;
  RECT rcSipRect;
  DWORD dwImDataSize;
  void* pvImData;
};

// SPI_GETSIPINFO fills `info` with the panel's state; SPI_SETSIPINFO shows or hides the
// panel by SIPF_ON in info->fdwFlags. FALSE for another action or a wrong cbSize.
BOOL SHSipInfo(UINT action, UINT parameter, PVOID info, UINT winIni);
BOOL SipShowIM(DWORD flags);

#define SHCMBF_EMPTYBAR 0x0001u
#define SHCMBF_HIDDEN 0x0002u
#define SHCMBF_HIDESIPBUTTON 0x0004u

struct SHMENUBARINFO {
  DWORD cbSize;
  HWND hwndParent;
  DWORD dwFlags;
  UINT nToolBarId;
  HINSTANCE hInstRes;
  int nBmpId;
  int cBmpImages;
  HWND hwndMB;  // no menu bar window is made here: set to null
};
BOOL SHCreateMenuBar(SHMENUBARINFO* info);

#define SHIDIM_FLAGS 0x0001u
#define SHIDIF_DONEBUTTON 0x0001u
#define SHIDIF_SIZEDLG 0x0002u
#define SHIDIF_SIZEDLGFULLSCREEN 0x0004u
#define SHIDIF_SIPDOWN 0x0008u

struct SHINITDLGINFO {
  DWORD dwMask;
  HWND hDlg;
  DWORD dwFlags;
};
// With SHIDIF_SIPDOWN the input panel goes down; with SHIDIF_SIZEDLGFULLSCREEN a running
// dialog box is stretched over its owner's window.
BOOL SHInitDialog(SHINITDLGINFO* info);

void InitCommonControls();
