#include "core/gdi/dialog_box.h"

#include "core/device.h"
#include "core/gdi/graphics.h"
#include "core/system/resource_store.h"
#include "core/windows/window_manager.h"
#include "handheld/gdi.h"
#include "handheld/resources.h"

namespace handheld::gdi {

namespace {

constexpr char16_t kDialogClass[] = u"HandheldDialog";
constexpr WORD kButtonClicked = 0;  // WM_COMMAND's notification code for a button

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

DialogBox* DialogBox::Of(HWND window) {
  for (DialogBox* box : Device::Get().graphics().runningDialogs()) {
    if (box->window_ == window) return box;
  }
  return nullptr;
}

int DialogBox::Run(HINSTANCE instance, DialogTemplate dialog, HWND owner, DLGPROC procedure, LPARAM initParam) {
  DialogBox box(instance, std::move(dialog), owner, procedure);
  auto& running = Device::Get().graphics().runningDialogs();
  running.push_back(&box);
  int result = box.RunModal(initParam);
  std::erase(running, &box);
  return result;
}

int DialogBox::RunModal(LPARAM initParam) {
  Graphics& graphics = Device::Get().graphics();
  WindowManager& windows = Device::Get().windows();
  EnsureDialogClass(&DialogBox::WindowProc);

  // The template places the box on its owner's window, in dialog units.
  int x = DialogUnitsToPixelsX(dialog_.x);
  int y = DialogUnitsToPixelsY(dialog_.y);
  if (auto ownerRect = windows.ScreenRect(owner_)) {
    x += ownerRect->left;
    y += ownerRect->top;
  }
  window_ = CreateWindowExW(0, kDialogClass, dialog_.caption.c_str(), WS_POPUP | WS_CAPTION, x, y, layout_.width,
                            layout_.height, owner_, nullptr, instance_, nullptr);
  if (window_ == nullptr) return -1;
  graphics.MarkOverlay(window_, [this] { Repaint(); });

  if (procedure_ != nullptr) procedure_(window_, WM_INITDIALOG, 0, initParam);
  if (!ended_ && ::IsWindow(window_)) {
    ShowWindow(window_, SW_SHOW);
    Repaint();
    int handler = windows.PushInputHandler([this](const InputEvent& input) { return Input(input); });
    windows.RunModalLoop(
        owner_, [this] { return ended_ || !::IsWindow(window_); },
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
  layout_ = LayOutDialog(dialog_, std::pair{static_cast<int>(area->right - area->left), static_cast<int>(area->bottom - area->top)});
  MoveWindow(window_, static_cast<int>(area->left), static_cast<int>(area->top), layout_.width, layout_.height, FALSE);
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
      if (dc != nullptr) Paint(dc);
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_CLOSE:
      Command(IDCANCEL);
      return 0;
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

void DialogBox::Paint(HDC dc) { PaintDialog(dc, dialog_, layout_, icons_, shownPressed_); }

void DialogBox::Repaint() {
  if (window_ == nullptr) return;
  HDC dc = GetDC(window_);
  Paint(dc);
  ReleaseDC(window_, dc);
}

int DialogBox::HitAt(int x, int y) const {
  // Stylus points are in the shown window area; the box is placed on the screen.
  WindowManager& windows = Device::Get().windows();
  auto area = windows.ScreenRect(windows.MainWindow());
  auto box = windows.ScreenRect(window_);
  if (!box) return kNoControl;
  int screenX = x + (area ? area->left : 0);
  int screenY = y + (area ? area->top : 0);
  return HitDialog(dialog_, layout_, screenX - box->left, screenY - box->top);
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
      if (input.key == VK_RETURN) {
        int command = IDOK;
        for (const DialogControl& c : dialog_.controls) {
          if (c.kind == DialogControl::Kind::DefaultButton) command = c.id;
        }
        Command(command);
      } else if (input.key == VK_ESCAPE) {
        Command(IDCANCEL);
      }
      break;
    default:
      break;
  }
  return true;  // nothing reaches the owner while the box is up
}

void DialogBox::Command(int id) {
  if (window_ == nullptr || ended_) return;
  SendMessageW(window_, WM_COMMAND, MAKEWPARAM(id, kButtonClicked), 0);
}

}  // namespace handheld::gdi
