// Dialog boxes from templates: DialogBoxIndirectParamW, DialogBoxParamW, EndDialog.
//
// A dialog template is the readable text that a dialog resource holds (the bundler stores
// it as written), one statement a line, sizes in dialog units (4 a character wide, 8 a
// line high):
//
//   DIALOG 0 0 140 57                  position on the owner and size; comes first
//   CAPTION "About Conduo"
//   FONT 8 "System"                    accepted; the system font is used
//   ICON 101 11 17 20 20               an icon resource (an icon file as written)
//   LTEXT "Conduo Version 1.0" 40 10 70 8
//   CTEXT "centred" 0 30 140 8         (RTEXT: right aligned)
//   DEFPUSHBUTTON "OK" 1 45 40 50 14   text, command id, place and size
//   PUSHBUTTON "Cancel" 2 ...
//
// '#' starts a comment; strings take \" and \\. The box is drawn by the layer over the
// game with a caption bar whose "ok" sends IDOK, as the handheld's dialogs had; Enter
// presses the default button (else IDOK), Escape (and Start, the desktop's Escape key)
// sends IDCANCEL. The dialog is modal:
// while it runs, the owner's timer and paint messages are still dispatched, but no input
// reaches it and the caller's own loop does not run.
#pragma once

#include "handheld/types.h"
#include "handheld/window.h"

// A template is readable text; the type only marks the pointer.
struct DLGTEMPLATE;
using LPCDLGTEMPLATEW = const DLGTEMPLATE*;
using LPCDLGTEMPLATE = LPCDLGTEMPLATEW;

using DLGPROC = BOOL (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Runs the dialog until EndDialog; returns EndDialog's result, or -1 when the template is
// malformed (the reason goes to the run log) or the box cannot be made.
int DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND owner, DLGPROC procedure,
                            LPARAM initParam);
// The same with the template taken from the RT_DIALOG resource `name`.
int DialogBoxParamW(HINSTANCE instance, LPCWSTR name, HWND owner, DLGPROC procedure, LPARAM initParam);
// Ends a running dialog once its procedure returns; FALSE for a window that is none.
BOOL EndDialog(HWND dialog, int result);
