// A running dialog box: its window (an overlay above the game), its template and layout,
// its procedure, the stylus and keys while it is up, and its modal loop.
#pragma once

#include <optional>
#include <vector>

#include "core/gdi/dialog_template.h"
#include "core/gdi/dialog_view.h"
#include "core/gdi/icon.h"
#include "handheld/dialog.h"

namespace handheld {
struct InputEvent;
}

namespace handheld::gdi {

class DialogBox {
 public:
  // Runs a dialog to its end; -1 when its window cannot be made.
  static int Run(HINSTANCE instance, DialogTemplate dialog, HWND owner, DLGPROC procedure, LPARAM initParam);

  // The running dialog a window belongs to, if any.
  static DialogBox* Of(HWND window);

  void End(int result);

  // Stretches the box over its owner's window (the whole screen without one), as a
  // full-screen dialog of the handheld covers the program's area.
  void CoverOwner();

 private:
  DialogBox(HINSTANCE instance, DialogTemplate dialog, HWND owner, DLGPROC procedure);
  int RunModal(LPARAM initParam);

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HDC dc);
  void Repaint();
  bool Input(const InputEvent& input);
  void Command(int id);
  int HitAt(int x, int y) const;  // a stylus point of the shown area

  HINSTANCE instance_;
  DialogTemplate dialog_;
  DialogLayout layout_;
  std::vector<std::optional<IconImage>> icons_;
  HWND owner_;
  DLGPROC procedure_;
  HWND window_ = nullptr;
  int held_ = kNoControl;      // the control the stylus went down on
  int shownPressed_ = kNoControl;
  bool ended_ = false;
  int result_ = 0;
};

}  // namespace handheld::gdi
