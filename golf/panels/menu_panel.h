// MenuPanel: the menus of the round, in a column at the right of the view. The menu
// button opens the popup of actions (new game, save, load, score card, best scores, quit,
// about, sound, and retake or, in pro rounds, the player's record); the map button shows
// or hides the hole map, on which a tap aims the shot; the view button opens the view
// menu (four camera presets, portrait or landscape layout), and shows the view in use.
#pragma once

#include <cstdint>

#include "golf/engine/golf_app.h"
#include "golf/engine/golf_screen.h"

namespace teevale2 {

struct TxrPicture;

inline constexpr int kPopupItems = 9;
inline constexpr int kViewItems = 6;  // four presets, then portrait and landscape

// The main buttons, popup items and view items by code.
enum MenuButton : int { kMenuButton = 0, kMapButton = 1, kViewButton = 2, kMapArea = 3 };
enum PopupItem : int {
  kItemNewGame = 0, kItemSave = 1, kItemLoad = 2, kItemScoreCard = 3, kItemBestScore = 4,
  kItemQuit = 5, kItemAbout = 6, kItemSound = 7, kItemRetake = 8,  // pro rounds: the player's record
};
enum ViewItem : int { kItemPortrait = 4, kItemLandscape = 5 };

// Where the hole map's thumbnail lies and how ground points map to it.
struct HoleMap {
  int left = 0, top = 0, width = 0, height = 0;
  int bounds[4] = {0, 0, 0, 0};  // ground x, z, width, depth
  bool Usable() const { return width > 0 && height > 0 && bounds[2] > 0 && bounds[3] > 0; }
  // A ground point's map pixel, and a map pixel's ground point (portrait coordinates).
  void ToMap(float x, float z, int& mx, int& my) const;
  void ToGround(int px, int py, int& x, int& z) const;
};

class MenuPanel : public GolfScreen {
 public:
  explicit MenuPanel(GolfApp& app);

  int Init() override;
  int PenDown(int x, int y) override;
  int PenUp(int x, int y) override;
  int DrawBackground(GolfDisplay& display) override;
  // A camera preset (0 normal, 1 down, 2 top, 3 back) or layout (4 portrait, 5 landscape).
  void SetView(int n);
  void RunAction(int item);
  // The thumbnail's place for the hole in play (none while there is no thumbnail).
  HoleMap CurrentMap() const;

  const TxrPicture* menuBack = nullptr;      // "menu_back.txr"
  const TxrPicture* menuFrame = nullptr;     // "menu_frame.txr"
  const TxrPicture* menuOn = nullptr;        // "menu_on.txr"
  const TxrPicture* viewOn = nullptr;        // "view_on.txr"
  const TxrPicture* bigBack = nullptr;       // "menubig_back.txr"
  const TxrPicture* bigFrame = nullptr;      // "menubig_frame.txr"
  const TxrPicture* popBack = nullptr;       // "pop_menu_back.txr"
  const TxrPicture* popFrame = nullptr;      // "pop_menu_frame.txr"
  const TxrPicture* popOn = nullptr;         // "pop_menu_on.txr"
  const TxrPicture* popFramePro = nullptr;   // "pop_menu_frame_pro.txr"
  const TxrPicture* viewMenuBack = nullptr;  // "v_menu_back.txr"
  const TxrPicture* viewMenuFrame = nullptr; // "v_menu_frame.txr"
  const TxrPicture* viewMenuOn = nullptr;    // "v_menu_on.txr"
  const TxrPicture* viewLabels[4] = {};      // "normal_view_on.txr" ... by ViewPreset

  std::int32_t popupOpen = 0;
  std::int32_t viewMenuOpen = 0;
  std::int32_t mapShown = 0;       // the setup screen shows it when a round starts
  std::int32_t pressedMain = -1;   // -1 none
  std::int32_t pressedPopup = -1;
  std::int32_t pressedView = -1;
  std::int32_t litMain = -1;       // highlighted entries, -1 none
  std::int32_t litPopup = -1;
  std::int32_t litView = -1;
  // The hole's ground box (x, z, width, depth), which the scene's hole writes when it loads.
  int (&mapBounds)[4];
  // The engine reads the preset from its round inputs, so this is that field.
  std::int32_t& viewPreset;

 private:
  void RunMainAction(int button, int x, int y);
  void AimAtMap(int x, int y);
  void Retake();
  // The view menu's top: lower while the hole map is shown.
  int ViewMenuTop() const { return mapShown ? 47 : 0; }
  int ViewItemY(int item) const;
  void DrawHoleMap(GolfDisplay& display);

  GolfApp& app_;
};

}  // namespace teevale2
