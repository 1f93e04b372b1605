// Window classes, windows, their geometry, painting state and the focus.
#include "core/windows/window_manager.h"

#include <algorithm>

#include "core/device.h"
#include "core/gdi/graphics.h"
#include "core/screen_geometry.h"
#include "core/windows/rect_math.h"
#include "core/windows/single_instance.h"
#include "core/windows/window_records.h"
#include "handheld/strings.h"

namespace handheld {

namespace {

// CW_USEDEFAULT gives a top-level window the work area below the handheld's top bar.
constexpr RECT kDefaultWindowRect = kWorkArea;
// The first class atom, as the handheld numbered registered classes.
constexpr ATOM kFirstClassAtom = 0xC000;

std::u16string_view ViewOf(LPCWSTR text) { return text == nullptr ? std::u16string_view() : std::u16string_view(text); }

}  // namespace

WindowManager::WindowManager(Device& device) : device_(device), backend_(device.backend()) {}

WindowManager::~WindowManager() = default;

// --- Look-ups ------------------------------------------------------------------------

WindowManager::Window* WindowManager::Find(HWND window) {
  // Each record is its own heap object, so the pointer returned here survives windows being added,
  // but not the destruction of its window. Code that sends a message must therefore look the
  // handle up again, or stop using the pointer, as a handler may destroy windows.
  if (window == nullptr) return nullptr;
  for (auto& record : windows_) {
    if (record->handle == window) return record.get();
  }
  return nullptr;
}

const WindowManager::Window* WindowManager::Find(HWND window) const {
  return const_cast<WindowManager*>(this)->Find(window);
}

bool WindowManager::IsWindow(HWND window) const { return Find(window) != nullptr; }

bool WindowManager::IsTopLevel(const Window& window) const { return (window.style & WS_CHILD) == 0; }

// A child's rectangle is relative to its parent, so each parent's corner is added until a
// top-level window is reached. A child at (10, 20) inside a child at (5, 5) of a window at (0, 26)
// comes out at (15, 51). A missing parent ends the walk with the sum so far.
RECT WindowManager::ScreenRectOf(const Window& window) const {
  RECT rect = window.rect;
  const Window* current = &window;
  while (!IsTopLevel(*current)) {
    const Window* parent = Find(current->parent);
    if (parent == nullptr) break;
    rect = OffsetBy(rect, parent->rect.left, parent->rect.top);
    current = parent;
  }
  return rect;
}

std::optional<RECT> WindowManager::ScreenRect(HWND window) const {
  const Window* record = Find(window);
  if (record == nullptr) return std::nullopt;
  return ScreenRectOf(*record);
}

// Class names, like window titles, match without regard to ASCII case, as on the handheld.
std::shared_ptr<WindowManager::WindowClass> WindowManager::FindClass(LPCWSTR className) const {
  if (className == nullptr) return nullptr;
  for (const auto& windowClass : classes_) {
    // A small integer in place of the name is a class atom and is compared as a number; treating
    // it as a string would read an invalid address.
    if (IS_INTRESOURCE(className) ? windowClass->atom == reinterpret_cast<ULONG_PTR>(className)
                                  : _wcsicmp(windowClass->name.c_str(), className) == 0) {
      return windowClass;
    }
  }
  return nullptr;
}

// --- Classes -------------------------------------------------------------------------

ATOM WindowManager::RegisterClass(const WNDCLASSW& info) {
  // The name must be real text, because it is copied below; an atom value cannot be read as a
  // string.
  if (info.lpszClassName == nullptr || IS_INTRESOURCE(info.lpszClassName) || info.lpfnWndProc == nullptr) return 0;
  if (FindClass(info.lpszClassName) != nullptr) return 0;
  ATOM atom = kFirstClassAtom;
  // The new atom is one above the highest in use. With 0xC000 and 0xC002 registered the next is
  // 0xC003, so the gap is not filled.
  for (const auto& windowClass : classes_) atom = std::max<ATOM>(atom, static_cast<ATOM>(windowClass->atom + 1));
  auto windowClass = std::make_shared<WindowClass>();
  windowClass->name = info.lpszClassName;
  windowClass->atom = atom;
  windowClass->info = info;
  // The copied info still points at the caller's string, which may not outlive this call. It is
  // pointed at the record's own copy, and the menu name is dropped.
  windowClass->info.lpszClassName = windowClass->name.c_str();
  windowClass->info.lpszMenuName = nullptr;
  classes_.push_back(std::move(windowClass));
  return atom;
}

bool WindowManager::UnregisterClass(LPCWSTR className) {
  std::shared_ptr<WindowClass> windowClass = FindClass(className);
  // Searched by identity, not by name. The null test on the next line must come before found is
  // dereferenced further down.
  auto found = std::find(classes_.begin(), classes_.end(), windowClass);
  if (windowClass == nullptr || found == classes_.end()) return false;
  // A class with windows still open stays.
  for (const auto& window : windows_) {
    if (window->windowClass == *found) return false;
  }
  classes_.erase(found);
  return true;
}

// --- Windows -------------------------------------------------------------------------

HWND WindowManager::CreateWindow(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                                 int width, int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
  std::shared_ptr<WindowClass> windowClass = FindClass(className);
  if (windowClass == nullptr) return nullptr;
  bool child = (style & WS_CHILD) != 0;
  // A child must have a living parent. For other windows the parent argument is the owner, which
  // may be null but must not be a handle that is gone.
  if (child && !IsWindow(parent)) return nullptr;
  if (parent != nullptr && !IsWindow(parent)) return nullptr;

  // The default is decided by x alone, and then the y passed in is ignored. Width does the same
  // for height below. Children get 0 where top-level windows get the work area.
  if (x == CW_USEDEFAULT) {
    x = child ? 0 : kDefaultWindowRect.left;
    y = child ? 0 : kDefaultWindowRect.top;
  }
  if (width == CW_USEDEFAULT) {
    width = child ? 0 : kDefaultWindowRect.right - kDefaultWindowRect.left;
    height = child ? 0 : kDefaultWindowRect.bottom - kDefaultWindowRect.top;
  }
  width = std::max(width, 0);
  height = std::max(height, 0);

  auto record = std::make_unique<Window>();
  HWND handle = reinterpret_cast<HWND>(nextHandle_);
  nextHandle_ += 4;  // handles stay even: games pass "handle | 1" to SetForegroundWindow
  record->handle = handle;
  record->windowClass = windowClass;
  // Each window has its own procedure field, filled from the class when it is created.
  record->procedure = windowClass->info.lpfnWndProc;
  record->title = std::u16string(ViewOf(windowName));
  record->style = style;
  record->exStyle = exStyle;
  (child ? record->parent : record->owner) = parent;
  record->menu = menu;
  record->instance = instance;
  record->rect = RECT{x, y, x + width, y + height};
  record->enabled = (style & WS_DISABLED) == 0;
  // The record joins the list before WM_CREATE is sent, so the handler can already use its handle.
  // After the move the local pointer is empty, and the code below works with the handle.
  windows_.push_back(std::move(record));

  if (!child) {
    // The first top-level window becomes the main one, whose size and title go to the backend.
    // This must be set before GeometryChanged, which compares against it.
    if (main_ == nullptr) main_ = handle;
    GeometryChanged(handle);
  }

  // The structure's order is height, width, y, x. The values are the resolved ones, so the handler
  // sees real numbers in place of CW_USEDEFAULT and negative sizes.
  CREATESTRUCTW create{param, instance, menu, parent, height, width, y, x, static_cast<LONG>(style), windowName,
                       className, exStyle};
  LRESULT result = SendMessage(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create));
  // The WM_CREATE handler may have destroyed its own window, so this is checked before the result
  // is looked at.
  if (!IsWindow(handle)) return nullptr;
  if (result == -1) {
    DestroyWindow(handle);
    return nullptr;
  }
  // Showing the window can send focus messages, whose handlers may destroy it too; hence the
  // second check before the handle is returned.
  if ((style & WS_VISIBLE) != 0) BecomeVisible(handle, true);
  return IsWindow(handle) ? handle : nullptr;
}

// Returns whether the window was visible before, which ShowWindow passes on. Only a change from
// hidden to visible marks the whole window for repainting.
bool WindowManager::BecomeVisible(HWND handle, bool activate) {
  Window* window = Find(handle);
  if (window == nullptr) return false;
  bool wasVisible = window->visible;
  window->visible = true;
  if (!wasVisible) InvalidateWhole(*window, true);
  // A top-level window that shows up while nothing has the focus takes it.
  if (activate && IsTopLevel(*window) && focus_ == nullptr && modalDepth_ == 0) {
    // While the desktop focus is elsewhere no message is sent. The window is just remembered for
    // DesktopFocus to use later, and only if no other window is remembered already.
    if (desktopFocused_) {
      ChangeFocus(handle);
    } else if (lastFocus_ == nullptr) {
      lastFocus_ = handle;
    }
  }
  return wasVisible;
}

bool WindowManager::DestroyWindow(HWND handle) {
  Window* window = Find(handle);
  if (window == nullptr) return false;
  // A WM_DESTROY handler may call DestroyWindow on the same window again. The flag makes that call
  // return at once, so the window is not taken down twice.
  if (window->destroying) return true;
  window->destroying = true;

  // The windows it owns go first, then it hears WM_DESTROY, then its children.
  std::vector<HWND> owned;
  // The handles are collected before any is destroyed, because each nested call erases from
  // windows_ and would break a loop running over it.
  for (const auto& other : windows_) {
    if (other->owner == handle) owned.push_back(other->handle);
  }
  for (HWND other : owned) DestroyWindow(other);
  SendMessage(handle, WM_DESTROY, 0, 0);
  std::vector<HWND> children;
  // Children are gathered after WM_DESTROY, so the list reflects what the handler created or
  // destroyed. They go while their parent's record still exists.
  for (const auto& other : windows_) {
    if (other->parent == handle) children.push_back(other->handle);
  }
  for (HWND other : children) DestroyWindow(other);

  // Timers and queued messages are cleared after the handlers have run, so those the handlers
  // added for this window go too. Input entries stay in the queue.
  timers_.KillAll(handle);
  std::erase_if(queue_, [&](const QueueEntry& entry) { return !entry.isInput && entry.message.hwnd == handle; });
  // The focus is dropped directly, without ChangeFocus, so no WM_KILLFOCUS goes to a window that
  // has already had its WM_DESTROY.
  if (focus_ == handle) focus_ = nullptr;
  if (lastFocus_ == handle) lastFocus_ = nullptr;
  const Window* record = Find(handle);
  // Must be read before the record is erased; the graphics are told only about top-level windows.
  bool topLevel = record != nullptr && IsTopLevel(*record);
  std::erase_if(windows_, [&](const auto& record) { return record->handle == handle; });
  if (topLevel) device_.graphics().OnWindowDestroyed(handle);
  if (main_ == handle) ChooseMainWindow();
  return true;
}

// Takes the first top-level window in creation order that is not being destroyed, and
// GeometryChanged then sends its size and title to the backend. If none is left, main_ stays null
// and the backend is not told anything.
void WindowManager::ChooseMainWindow() {
  main_ = nullptr;
  for (const auto& window : windows_) {
    if (IsTopLevel(*window) && !window->destroying) {
      main_ = window->handle;
      GeometryChanged(main_);
      return;
    }
  }
}

bool WindowManager::ShowWindow(HWND handle, int command) {
  Window* window = Find(handle);
  if (window == nullptr) return false;
  if (command == SW_HIDE) {
    bool wasVisible = window->visible;
    window->visible = false;
    return wasVisible;
  }
  // These commands show the window without giving it the focus. SW_MINIMIZE is among them and
  // otherwise acts like a plain show.
  bool activate = command != SW_SHOWNA && command != SW_SHOWNOACTIVATE && command != SW_MINIMIZE;
  return BecomeVisible(handle, activate);
}

bool WindowManager::IsVisible(HWND handle) const {
  const Window* window = Find(handle);
  return window != nullptr && window->visible;
}

bool WindowManager::MoveWindow(HWND handle, int x, int y, int width, int height, bool repaint) {
  Window* window = Find(handle);
  if (window == nullptr) return false;
  // Negative sizes count as zero, so right and bottom never lie before left and top.
  window->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
  // Keep what waits to be repainted inside the new client area.
  window->update = Intersection(window->update, RECT{0, 0, std::max(width, 0), std::max(height, 0)});
  if (repaint) InvalidateWhole(*window, true);
  // Moving a child reports nothing to the graphics or backend, since both are told about top-level
  // windows only.
  if (IsTopLevel(*window)) GeometryChanged(handle);
  return true;
}

// Passes a top-level window's screen rectangle to the graphics. For the main window it also sets
// the backend's area and title, which is how a newly chosen main window gets its title shown.
void WindowManager::GeometryChanged(HWND handle) {
  const Window* window = Find(handle);
  if (window == nullptr) return;
  RECT screen = ScreenRectOf(*window);
  device_.graphics().OnWindowGeometry(handle, screen);
  if (handle == main_) {
    backend_.SetWindowArea(screen.right - screen.left, screen.bottom - screen.top);
    backend_.SetTitle(window->title);
  }
}

bool WindowManager::GetClientRect(HWND handle, RECT& rect) const {
  const Window* window = Find(handle);
  if (window == nullptr) return false;
  // The client area is the whole window moved to the origin, with no border or caption taken off.
  // A window at (0, 26, 240, 320) gives (0, 0, 240, 294).
  rect = RECT{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
  return true;
}

// A child answers with its parent, another window with its owner, which may be null.
HWND WindowManager::GetParent(HWND handle) const {
  const Window* window = Find(handle);
  if (window == nullptr) return nullptr;
  return window->parent != nullptr ? window->parent : window->owner;
}

bool WindowManager::EnableWindow(HWND handle, bool enable) {
  Window* window = Find(handle);
  if (window == nullptr) return false;
  bool wasDisabled = !window->enabled;
  window->enabled = enable;
  return wasDisabled;
}

bool WindowManager::IsEnabled(HWND handle) const {
  const Window* window = Find(handle);
  return window != nullptr && window->enabled;
}

bool WindowManager::SetText(HWND handle, std::u16string_view text) {
  Window* window = Find(handle);
  if (window == nullptr) return false;
  window->title = std::u16string(text);
  if (handle == main_) backend_.SetTitle(window->title);
  return true;
}

std::optional<std::u16string> WindowManager::GetText(HWND handle) const {
  const Window* window = Find(handle);
  if (window == nullptr) return std::nullopt;
  return window->title;
}

// Looks through this copy's top-level windows first, where a null class or title matches anything.
// A class name that is not registered here skips that search but still reaches the check for
// another running copy.
HWND WindowManager::FindWindow(LPCWSTR className, LPCWSTR windowName) const {
  std::shared_ptr<WindowClass> wanted;
  if (className != nullptr) {
    wanted = FindClass(className);
  }
  if (className == nullptr || wanted != nullptr) {
    for (const auto& window : windows_) {
      if (!IsTopLevel(*window) || window->destroying) continue;
      if (wanted != nullptr && window->windowClass != wanted) continue;
      if (windowName != nullptr && _wcsicmp(window->title.c_str(), windowName) != 0) continue;
      return window->handle;
    }
  }
  if (singleInstance_ != nullptr && singleInstance_->AnotherIsRunning()) return SingleInstance::OtherWindow();
  return nullptr;
}

bool WindowManager::SetForegroundWindow(HWND handle) {
  // The lowest bit asked the handheld to bring the owned windows along; ours are.
  handle = reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(handle) & ~std::uintptr_t{1});
  // The low bit is already cleared here, so 0x7FFE0001 matches the other copy's handle 0x7FFE0000.
  // That window is not in windows_, so this must come before the IsWindow check.
  if (handle == SingleInstance::OtherWindow()) {
    return singleInstance_ != nullptr && singleInstance_->AskOtherToRaise();
  }
  if (!IsWindow(handle)) return false;
  backend_.Raise();
  // A window of ours that already has the focus keeps it; raising does not move it.
  if (desktopFocused_ && modalDepth_ == 0 && focus_ == nullptr) ChangeFocus(handle);
  return true;
}

HWND WindowManager::ForegroundWindow() const {
  // This is the main window whenever the desktop focus is ours, even if the keyboard focus is on
  // another window. During a modal loop it is null.
  return (desktopFocused_ && modalDepth_ == 0) ? main_ : nullptr;
}

// Null is accepted and takes the focus away from all windows. An unknown handle returns null and
// changes nothing.
HWND WindowManager::SetFocus(HWND handle) {
  HWND previous = focus_;
  if (handle != nullptr && !IsWindow(handle)) return nullptr;
  if (!desktopFocused_ || modalDepth_ > 0) {
    // Nothing of ours has the focus now; this is where it goes when it comes back.
    lastFocus_ = handle;
    return previous;
  }
  ChangeFocus(handle);
  return previous;
}

// The new state is stored before any message goes out, so a handler that asks for the focus sees
// the new window. lastFocus_ is left alone when the focus goes to nobody, which lets DesktopFocus
// restore it.
void WindowManager::ChangeFocus(HWND handle) {
  HWND old = focus_;
  if (old == handle) return;
  focus_ = handle;
  if (handle != nullptr) lastFocus_ = handle;
  if (IsWindow(old)) SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(handle), 0);
  // The WM_KILLFOCUS handler may have moved the focus or destroyed this window. Without the check
  // a window could be told it has a focus that is already elsewhere.
  if (handle != nullptr && focus_ == handle && IsWindow(handle)) {
    SendMessage(handle, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  }
}

void WindowManager::DesktopFocus(bool gained) {
  if (gained == desktopFocused_) return;
  // Stored even during a modal loop, so the state is right when the loop ends.
  desktopFocused_ = gained;
  if (modalDepth_ > 0) return;  // the modal loop gives the focus back when it ends
  if (!gained) {
    ChangeFocus(nullptr);
  } else if (focus_ == nullptr) {
    // The remembered window may have been destroyed or never set; the main window is then used, if
    // there is one.
    HWND target = IsWindow(lastFocus_) ? lastFocus_ : main_;
    if (target != nullptr) ChangeFocus(target);
  }
}

// --- Painting ------------------------------------------------------------------------

void WindowManager::InvalidateWhole(Window& window, bool erase) {
  // The whole client area covers whatever was waiting, so it replaces the old area. An erase
  // request, once made, is kept until painting or validation clears it.
  window.update = RECT{0, 0, window.rect.right - window.rect.left, window.rect.bottom - window.rect.top};
  window.erase = window.erase || erase;
}

bool WindowManager::InvalidateRect(HWND handle, const RECT* rect, bool erase) {
  // A null handle marks every window, children and hidden ones included, and ignores the
  // rectangle.
  if (handle == nullptr) {
    for (auto& window : windows_) InvalidateWhole(*window, erase);
    return true;
  }
  Window* window = Find(handle);
  if (window == nullptr) return false;
  RECT client{0, 0, window->rect.right - window->rect.left, window->rect.bottom - window->rect.top};
  // Clipped to the client area: with a client of 100 by 80, (90, 70, 120, 100) becomes (90, 70,
  // 100, 80). A rectangle wholly outside adds nothing and does not set the erase flag, but still
  // counts as success.
  RECT added = rect == nullptr ? client : Intersection(*rect, client);
  if (IsEmpty(added)) return true;
  window->update = Union(window->update, added);
  window->erase = window->erase || erase;
  return true;
}

bool WindowManager::ValidateRect(HWND handle, const RECT* rect) {
  Window* window = Find(handle);
  if (window == nullptr) return false;
  // The waiting area is a single rectangle, so it is cleared only when the given one covers all of
  // it. Validating a part leaves it as it was.
  if (rect == nullptr || Contains(*rect, window->update)) {
    window->update = RECT{};
    window->erase = false;
  }
  return true;
}

bool WindowManager::GetUpdateRect(HWND handle, RECT& rect) const {
  const Window* window = Find(handle);
  if (window == nullptr) return false;
  rect = window->update;
  return !IsEmpty(rect);
}

bool WindowManager::UpdateWindow(HWND handle) {
  Window* window = Find(handle);
  if (window == nullptr) return false;
  if (!IsEmpty(window->update)) {
    // WM_PAINT is sent straight to the procedure, not queued, and the result is presented before
    // returning. The handler may destroy the window, so the record is not used afterwards.
    SendMessage(handle, WM_PAINT, 0, 0);
    device_.graphics().PresentIfChanged();
  }
  return true;
}

HDC WindowManager::BeginPaint(HWND handle, PAINTSTRUCT& paint) {
  paint = PAINTSTRUCT{};
  Window* window = Find(handle);
  if (window == nullptr) return nullptr;
  RECT paintRect = window->update;
  bool erase = window->erase;
  // Cleared before WM_ERASEBKGND is sent, so an area the handler invalidates counts as new work
  // and is not lost. The saved copies describe this paint.
  window->update = RECT{};
  window->erase = false;
  HDC dc = device_.graphics().BeginPaintDc(handle, paintRect);
  bool erased = false;
  if (erase) erased = SendMessage(handle, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) != 0;
  paint.hdc = dc;
  // fErase tells the caller that the background still has to be erased: an erase was asked for and
  // the WM_ERASEBKGND handler returned 0.
  paint.fErase = erase && !erased ? TRUE : FALSE;
  paint.rcPaint = paintRect;
  return dc;
}

bool WindowManager::EndPaint(HWND handle, const PAINTSTRUCT& paint) {
  // If the window was destroyed since BeginPaint, this returns false and the graphics are not
  // asked to end the paint.
  if (!IsWindow(handle)) return false;
  device_.graphics().EndPaintDc(handle, paint.hdc);
  return true;
}

}  // namespace handheld
