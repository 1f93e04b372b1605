// A running dialog box: its window (an overlay above the game), its template and layout,
// its procedure, the stylus and keys while it is up, and its modal loop. A message box is
// one too, laid out from its text and buttons instead of a template, with no procedure:
// its buttons end it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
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

  // Runs a message box (type: the MB_ flags) in the game's window to its end and gives its
  // answer, a button's id. It stands in the middle of the picture, over whatever the game
  // last drew, upright when the screen is turned. A tap on a button, Enter or Space (the
  // button with the focus, at first the default one), a controller's south button, and
  // Escape or Start (Cancel, else No; OK in a box without either) answer it, and the arrows
  // move the focus; a key's repeats do nothing. `outsideAnswer` is asked while it is up
  // for an answer given from outside the window (a headless script's), 0 while there is
  // none. A close from the desktop answers it as Escape would.
  static int RunMessageBox(HWND owner, std::u16string_view text, std::u16string_view caption, UINT type,
                           std::function<int()> outsideAnswer);

  // The running dialog a window belongs to, if any.
  static DialogBox* Of(HWND window);

  void End(int result);

  // Stretches the box over its owner's window (the whole screen without one), as a
  // full-screen dialog of the handheld covers the program's area.
  void CoverOwner();

 private:
  // What makes a message box of a dialog box.
  struct MessageBoxRole {
    UINT type = 0;
    std::function<int()> outsideAnswer;
  };

  DialogBox(HINSTANCE instance, DialogTemplate dialog, HWND owner, DLGPROC procedure);
  DialogBox(MessageBoxLook look, HWND owner, MessageBoxRole role);
  static int RunRegistered(DialogBox& box, LPARAM initParam);
  int RunModal(LPARAM initParam);
  // The box's screen rectangle: a template's place on its owner, or a message box's in
  // the middle of the picture.
  RECT PlaceOnScreen() const;
  // The screen rectangle of the box shown upright at (shownX, shownY) of `area` as the
  // player sees it: on a turned screen its window lies across the area.
  RECT PlaceShown(const RECT& area, int shownX, int shownY) const;

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HDC dc);
  void Repaint();
  // A box on a turned screen: painted upright, then turned into its window's surface.
  void RepaintTurned();
  bool Input(const InputEvent& input);
  void Key(const InputEvent& input);
  void Command(int id);
  int HitAt(int x, int y) const;  // a stylus point of the shown area
  // The focus: the button drawn as the default one, which Enter presses.
  int FocusedButton() const;
  void MoveFocus(int step);

  HINSTANCE instance_;
  DialogTemplate dialog_;
  DialogLayout layout_;
  std::vector<std::optional<IconImage>> icons_;
  HWND owner_;
  DLGPROC procedure_;
  std::optional<MessageBoxRole> messageBox_;
  bool turned_ = false;  // shown on a turned screen: drawn upright, its window lying across
  HWND window_ = nullptr;
  int held_ = kNoControl;      // the control the stylus went down on
  int shownPressed_ = kNoControl;
  bool ended_ = false;
  int result_ = 0;
};

}  // namespace handheld::gdi
