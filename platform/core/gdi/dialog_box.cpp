#include "core/gdi/dialog_box.h"

#include <algorithm>
#include <cstring>

#include "core/device.h"
#include "core/gdi/graphics.h"
#include "core/screen_geometry.h"
#include "core/system/resource_store.h"
#include "core/windows/message_box.h"
#include "core/windows/window_manager.h"
#include "handheld/gdi.h"
#include "handheld/resources.h"
#include "text/utf_codec.h"

namespace handheld::gdi {

namespace {

constexpr char16_t kDialogClass[] = u"HandheldDialog";
constexpr WORD kButtonClicked = 0;  // WM_COMMAND's notification code for a button
// A message box keeps this far from the picture's edges, and is no wider than the
// handheld's screen was, however wide the picture is.
constexpr int kBoxMargin = 8;
constexpr int kWidestBox = 240;

bool IsButton(const DialogControl& c) {
  return c.kind == DialogControl::Kind::Button || c.kind == DialogControl::Kind::DefaultButton;
}

// What the desktop shows: the game's window on the screen, or the whole screen before
// there is one.
RECT ShownArea() {
  WindowManager& windows = Device::Get().windows();
  return windows.ScreenRect(windows.MainWindow()).value_or(RECT{0, 0, kScreenWidth, kScreenHeight});
}

// The icon of an icon resource (an icon group first, as LoadIconW takes it), near the
// size of its box.
std::optional<IconImage> LoadIconImage(HINSTANCE instance, int id, int side) {
  for (LPCWSTR type : kIconSearchOrder) {
    if (auto bytes = Device::Get().resources().Bytes(instance, type, MAKEINTRESOURCE(id))) {
      return ReadIcon(*bytes, side);
    }
  }
  return std::nullopt;
}

// Registered with the first dialog of a device (a second registration is refused, which
// is as good).
void EnsureDialogClass(WNDPROC procedure) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = procedure;
  windowClass.lpszClassName = kDialogClass;
  RegisterClassW(&windowClass);
}

}  // namespace

DialogBox::DialogBox(HINSTANCE instance, DialogTemplate dialog, HWND owner, DLGPROC procedure)
    : instance_(instance), dialog_(std::move(dialog)), layout_(LayOutDialog(dialog_)), owner_(owner),
      procedure_(procedure) {
  for (std::size_t i = 0; i < dialog_.controls.size(); ++i) {
    const DialogControl& c = dialog_.controls[i];
    const IntRect& r = layout_.controls[i];
    icons_.push_back(c.kind == DialogControl::Kind::Icon
                         ? LoadIconImage(instance_, c.id, std::min(r.right - r.left, r.bottom - r.top))
                         : std::nullopt);
  }
}

DialogBox::DialogBox(MessageBoxLook look, HWND owner, MessageBoxRole role)
    : instance_(nullptr), dialog_(std::move(look.dialog)), layout_(std::move(look.layout)),
      icons_(dialog_.controls.size()), owner_(owner), procedure_(nullptr), messageBox_(std::move(role)) {}

DialogBox* DialogBox::Of(HWND window) {
  for (DialogBox* box : Device::Get().graphics().runningDialogs()) {
    if (box->window_ == window) return box;
  }
  return nullptr;
}

int DialogBox::Run(HINSTANCE instance, DialogTemplate dialog, HWND owner, DLGPROC procedure, LPARAM initParam) {
  DialogBox box(instance, std::move(dialog), owner, procedure);
  return RunRegistered(box, initParam);
}

int DialogBox::RunMessageBox(HWND owner, std::u16string_view text, std::u16string_view caption, UINT type,
                             std::function<int()> outsideAnswer) {
  std::vector<MessageBoxButtonText> buttons;
  for (const MessageBoxButton& button : ButtonsOf(type)) buttons.push_back({button.id, ToUtf16(button.label)});
  // MB_DEFBUTTON2 and on name the default button; the first is the default otherwise.
  std::size_t chosen = (type >> 8) & 0xFu;
  if (chosen >= buttons.size()) chosen = 0;

  // Laid out for the picture as shown: a turned screen shows its height across.
  bool turned = Device::Get().graphics().presenter().turned();
  RECT area = ShownArea();
  int across = static_cast<int>(turned ? area.bottom - area.top : area.right - area.left);
  int down = static_cast<int>(turned ? area.right - area.left : area.bottom - area.top);
  MessageBoxLook look = LayOutMessageBox(text, caption, buttons, std::min(across, kWidestBox) - 2 * kBoxMargin,
                                         std::max(down - 2 * kBoxMargin, 1));
  std::size_t lines = look.dialog.controls.size() - buttons.size();
  look.dialog.controls[lines + chosen].kind = DialogControl::Kind::DefaultButton;

  DialogBox box(std::move(look), owner != nullptr ? owner : Device::Get().windows().MainWindow(),
                MessageBoxRole{type, std::move(outsideAnswer)});
  int answer = RunRegistered(box, 0);
  // A box whose window could not be made takes the answer that declines, as a close would.
  return answer > 0 ? answer : DecliningAnswer(type);
}

int DialogBox::RunRegistered(DialogBox& box, LPARAM initParam) {
  box.turned_ = Device::Get().graphics().presenter().turned();
  auto& running = Device::Get().graphics().runningDialogs();
  running.push_back(&box);
  int result = box.RunModal(initParam);
  std::erase(running, &box);
  return result;
}

RECT DialogBox::PlaceOnScreen() const {
  // A template places the box on its owner's window, in dialog units, a message box in the
  // middle of the picture; both as the player sees them, upright.
  RECT area = ShownArea();
  int shownX = 0;
  int shownY = 0;
  if (!messageBox_) {
    area = Device::Get().windows().ScreenRect(owner_).value_or(RECT{0, 0, kScreenWidth, kScreenHeight});
    shownX = DialogUnitsToPixelsX(dialog_.x);
    shownY = DialogUnitsToPixelsY(dialog_.y);
  } else {
    int shownWidth = static_cast<int>(turned_ ? area.bottom - area.top : area.right - area.left);
    int shownHeight = static_cast<int>(turned_ ? area.right - area.left : area.bottom - area.top);
    shownX = (shownWidth - layout_.width) / 2;
    shownY = (shownHeight - layout_.height) / 2;
  }
  return PlaceShown(area, shownX, shownY);
}

RECT DialogBox::PlaceShown(const RECT& area, int shownX, int shownY) const {
  int left = static_cast<int>(area.left);
  int top = static_cast<int>(area.top);
  if (!turned_) return RECT{left + shownX, top + shownY, left + shownX + layout_.width, top + shownY + layout_.height};
  // On a turned screen the shown pixel (X, Y) is the area's pixel (Y, height - 1 - X): the
  // box's window lies across, its width down.
  int x = left + shownY;
  int y = top + static_cast<int>(area.bottom - area.top) - shownX - layout_.width;
  return RECT{x, y, x + layout_.height, y + layout_.width};
}

int DialogBox::RunModal(LPARAM initParam) {
  Graphics& graphics = Device::Get().graphics();
  WindowManager& windows = Device::Get().windows();
  EnsureDialogClass(&DialogBox::WindowProc);

  RECT place = PlaceOnScreen();
  window_ = CreateWindowExW(0, kDialogClass, dialog_.caption.c_str(), WS_POPUP | WS_CAPTION, place.left, place.top,
                            place.right - place.left, place.bottom - place.top, owner_, nullptr, instance_, nullptr);
  if (window_ == nullptr) return -1;
  graphics.MarkOverlay(window_, [this] { Repaint(); });

  if (procedure_ != nullptr) procedure_(window_, WM_INITDIALOG, 0, initParam);
  if (!ended_ && ::IsWindow(window_)) {
    ShowWindow(window_, SW_SHOW);
    Repaint();
    int handler = windows.PushInputHandler([this](const InputEvent& input) { return Input(input); });
    windows.RunModalLoop(
        owner_,
        [this] {
          if (!ended_ && messageBox_ && messageBox_->outsideAnswer) {
            if (int answer = messageBox_->outsideAnswer(); answer != 0) End(answer);
          }
          return ended_ || !::IsWindow(window_);
        },
        [this] {
          // Closed as its close button would, and ended even if its procedure does not.
          if (!ended_ && ::IsWindow(window_)) SendMessageW(window_, WM_CLOSE, 0, 0);
          if (!ended_) End(IDCANCEL);
        });
    windows.RemoveInputHandler(handler);
  }
  if (::IsWindow(window_)) DestroyWindow(window_);
  window_ = nullptr;
  return ended_ ? result_ : -1;
}

void DialogBox::CoverOwner() {
  if (window_ == nullptr) return;
  WindowManager& windows = Device::Get().windows();
  auto area = windows.ScreenRect(owner_);
  if (!area) area = windows.ScreenRect(windows.MainWindow());
  if (!area || area->right <= area->left || area->bottom <= area->top) return;
  // Laid out for the area as the player sees it: a turned screen shows its height across.
  int width = static_cast<int>(area->right - area->left);
  int height = static_cast<int>(area->bottom - area->top);
  layout_ = LayOutDialog(dialog_, turned_ ? std::pair{height, width} : std::pair{width, height});
  RECT place = PlaceShown(*area, 0, 0);
  MoveWindow(window_, static_cast<int>(place.left), static_cast<int>(place.top), static_cast<int>(place.right - place.left),
             static_cast<int>(place.bottom - place.top), FALSE);
}

void DialogBox::End(int result) {
  ended_ = true;
  result_ = result;
}

LRESULT CALLBACK DialogBox::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogBox* box = Of(window);
  if (box == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return box->Handle(message, wParam, lParam);
}

LRESULT DialogBox::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  // The dialog's procedure sees every message first; what it leaves is handled here.
  if (procedure_ != nullptr && procedure_(window_, message, wParam, lParam) != FALSE) return TRUE;
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window_, &paint);
      if (dc != nullptr && !turned_) Paint(dc);
      EndPaint(window_, &paint);
      if (turned_) RepaintTurned();
      return 0;
    }
    case WM_CLOSE:
      Command(messageBox_ ? DecliningAnswer(messageBox_->type) : IDCANCEL);
      return 0;
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

void DialogBox::Paint(HDC dc) { PaintDialog(dc, dialog_, layout_, icons_, shownPressed_); }

void DialogBox::Repaint() {
  if (window_ == nullptr) return;
  if (turned_) {
    RepaintTurned();
    return;
  }
  HDC dc = GetDC(window_);
  Paint(dc);
  ReleaseDC(window_, dc);
}

void DialogBox::RepaintTurned() {
  Graphics& graphics = Device::Get().graphics();
  std::shared_ptr<Surface> upright = Surface::Create(PixelFormat::Xrgb8888, layout_.width, layout_.height);
  HGDIOBJ bitmap = graphics.objects().Add(BitmapObject{upright});
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ before = SelectObject(dc, bitmap);
  Paint(dc);
  SelectObject(dc, before);
  DeleteDC(dc);
  DeleteObject(bitmap);
  const WindowPlace* place = graphics.screen().Find(window_);
  if (place == nullptr || !place->overlay) return;
  // The window's pixel (x, y) is the upright box's pixel (width - 1 - y, x).
  Surface& surface = *place->overlay;
  for (int y = 0; y < surface.height() && y < layout_.width; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(surface.Row(y));
    for (int x = 0; x < surface.width() && x < layout_.height; ++x) {
      std::memcpy(&row[x], upright->Row(x) + 4 * (layout_.width - 1 - y), 4);
    }
  }
  surface.Touch();
}

int DialogBox::HitAt(int x, int y) const {
  // Stylus points are in the shown window area; the box is placed on the screen.
  WindowManager& windows = Device::Get().windows();
  auto area = windows.ScreenRect(windows.MainWindow());
  auto box = windows.ScreenRect(window_);
  if (!box) return kNoControl;
  int boxX = x + (area ? area->left : 0) - box->left;
  int boxY = y + (area ? area->top : 0) - box->top;
  if (turned_) {
    // Back to the upright box (see RepaintTurned).
    int across = layout_.width - 1 - boxY;
    boxY = boxX;
    boxX = across;
  }
  return HitDialog(dialog_, layout_, boxX, boxY);
}

int DialogBox::FocusedButton() const {
  for (std::size_t i = 0; i < dialog_.controls.size(); ++i) {
    if (dialog_.controls[i].kind == DialogControl::Kind::DefaultButton) return static_cast<int>(i);
  }
  return kNoControl;
}

void DialogBox::MoveFocus(int step) {
  // To the next button that way, if there is one; the focus does not wrap round.
  int from = FocusedButton();
  if (from == kNoControl) return;
  for (int i = from + step; i >= 0 && i < static_cast<int>(dialog_.controls.size()); i += step) {
    DialogControl& to = dialog_.controls[static_cast<std::size_t>(i)];
    if (!IsButton(to)) continue;
    dialog_.controls[static_cast<std::size_t>(from)].kind = DialogControl::Kind::Button;
    to.kind = DialogControl::Kind::DefaultButton;
    Repaint();
    return;
  }
}

bool DialogBox::Input(const InputEvent& input) {
  auto show = [this](int pressed) {
    if (pressed == shownPressed_) return;
    shownPressed_ = pressed;
    Repaint();
  };
  switch (input.kind) {
    case InputEvent::Kind::StylusDown:
      held_ = HitAt(input.x, input.y);
      show(held_);
      break;
    case InputEvent::Kind::StylusMove:
      if (held_ != kNoControl) show(HitAt(input.x, input.y) == held_ ? held_ : kNoControl);
      break;
    case InputEvent::Kind::StylusUp: {
      int released = held_ != kNoControl && HitAt(input.x, input.y) == held_ ? held_ : kNoControl;
      held_ = kNoControl;
      show(kNoControl);
      if (released == kDoneButton) Command(IDOK);
      if (released >= 0) Command(dialog_.controls[static_cast<std::size_t>(released)].id);
      break;
    }
    case InputEvent::Kind::KeyDown:
      Key(input);
      break;
    default:
      break;
  }
  return true;  // nothing reaches the owner while the box is up
}

void DialogBox::Key(const InputEvent& input) {
  // Only a press acts: a key held since before the box, or held on, only repeats.
  if (input.repeat) return;
  const bool box = messageBox_.has_value();
  const bool confirm = input.key == VK_RETURN || (box && input.key == VK_SPACE) ||
                       (box && input.controller && input.key == VK_APP2);
  // Start is the desktop's Escape: it backs out of a dialog as of a message box.
  const bool decline = input.key == VK_ESCAPE || input.key == VK_APP4;
  if (confirm) {
    int focused = FocusedButton();
    Command(focused != kNoControl ? dialog_.controls[static_cast<std::size_t>(focused)].id : IDOK);
  } else if (decline) {
    Command(box ? DecliningAnswer(messageBox_->type) : IDCANCEL);
  } else if (input.key == VK_LEFT || input.key == VK_UP) {
    MoveFocus(-1);
  } else if (input.key == VK_RIGHT || input.key == VK_DOWN) {
    MoveFocus(1);
  }
}

void DialogBox::Command(int id) {
  if (window_ == nullptr || ended_) return;
  // A message box's buttons are its answers; a dialog's go to its procedure.
  if (messageBox_) {
    End(id);
    return;
  }
  SendMessageW(window_, WM_COMMAND, MAKEWPARAM(id, kButtonClicked), 0);
}

}  // namespace handheld::gdi
