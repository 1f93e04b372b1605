// What the shell takes from the front-end scenes (intro, title menu, options, high
// scores, stage select, About, game over, all cleared): their handlers, the intro's frame
// drawing, the settings reader. front_end_scenes.cpp holds the table of scenes.
#pragma once

#include "gallery/shell/stage_module.h"

namespace tumbalo {

// The handler of front-end scene `scene` (95 to 102), or null.
SceneHandler FrontEndHandler(int scene);
// The picture sheet a front-end scene loads.
int FrontEndSheetId(int scene);
// Draws intro frame `frame` (1 to 61) on the window.
void DrawIntroFrame(int frame);
// Reads the settings into g.level, g.soundOn and g.reloadCorner.
void ReadSettings();

}  // namespace tumbalo
