// The screens around play: the handlers the state machine calls for every state other
// than the play states (which the rules and the play painter give).
#pragma once

#include <cstdint>

#include "handheld/types.h"

namespace conduo {

// Intro (100): the maker's picture, four seconds.
void IntroTick();
void PaintIntro(HDC dc);
void IntroFrame(HDC dc, std::int32_t step);
void LoadIntroPicture();
void FreeIntroPicture();

// Title (200): the menu, and the measurement of the timer's rate.
extern std::int32_t titleSelection;  // row 1 to 5
extern std::int32_t titleAction;     // 0, or the state the chosen row leads to
void TitleTick();
void PaintTitle(HDC dc);
void TitleTap(int x, int y);
void TitleKey(int keyCode);
void DrawTitleRow(HDC dc, int row);
void EraseTitleRow(HDC dc, int row);

// Mission select (510).
extern std::int32_t missionSelection;  // picture 1 to 4
extern std::int32_t missionAction;     // 0, or 600 once a mission is chosen
void MissionSelectTick();
void PaintMissionSelect(HDC dc);
void MissionSelectTap(int x, int y);
void MissionSelectKey(int keyCode);
void DrawMissionPicture(HDC dc, int picture);
void HighlightMissionPicture(HDC dc, int picture);

// Mission story (520), MISSION COMPLETE (750) and the end screen (850).
void MissionStoryTick();
void PaintMissionStory(HDC dc);
void StoryTap(int x, int y);
void StoryKey(int keyCode);
void MissionCompleteTick();
void PaintMissionComplete(HDC dc);
void CompleteTap(int x, int y);
void CompleteKey(int keyCode);
void EndScreenTick();
void PaintEndScreen(HDC dc);
void EndScreenTap(int x, int y);
void EndScreenKey(int keyCode);

// Best scores and name entry (900).
enum BestScoresMode : std::int32_t { BestScoresViewing = 0, BestScoresNameEntry = 100 };
extern std::int32_t bestScoresMode;
extern std::int32_t newScoreRow;  // 0 to 4, or kNoRow
extern std::int32_t newLinkRow;
void EnterBestScores();
void BestScoresTick();
void PaintBestScores(HDC dc);
void BestScoresTap(int x, int y);
void NameEntryKey(int keyCode);
void StoreEnteredNames();
void DrawNameCaret(HDC dc, int x, int y);
// While a name is typed the input panel's button stays shown.
bool NameEntryInProgress();

// LOAD GAME (450) and SAVE GAME (470).
extern std::int32_t selectedSlot;  // 0 to 3
void LoadDialogTick();
void PaintLoadDialog(HDC dc);
void LoadDialogTap(int x, int y);
void LoadDialogKey(int keyCode);
void SaveDialogTick();
void PaintSaveDialog(HDC dc);
void SaveDialogTap(int x, int y);
void SaveDialogKey(int keyCode);

}  // namespace conduo
