// The pictures of the screens around play: which "GIF" resource each is and the size the
// screens decode it at. A picture of another size is refused by the loader.
#pragma once

namespace korvane {

struct PictureSpec {
  int id;
  int width;
  int height;
};

inline constexpr PictureSpec kLogoPicture{577, 240, 320};
inline constexpr PictureSpec kStoryPictures[3] = {{571, 160, 160}, {583, 160, 160}, {578, 160, 160}};
inline constexpr PictureSpec kTitleBackground{557, 240, 320};
inline constexpr PictureSpec kLogotype{553, 240, 43};
// Six 240 x 23 captions, one every 29 rows: start game, options, hall of fame, credits,
// help, exit.
inline constexpr PictureSpec kMenuStrip{564, 240, 178};
inline constexpr int kMenuBandHeight = 23;
inline constexpr int kMenuBandPitch = 29;
inline constexpr PictureSpec kCraftSelectBackground{531, 240, 320};
inline constexpr PictureSpec kCraftSelectSheet{533, 240, 350};
inline constexpr PictureSpec kCraftSheet{532, 272, 180};
inline constexpr PictureSpec kMissionPictures[4] = {{579, 160, 160}, {580, 160, 160}, {581, 160, 160}, {582, 160, 160}};
inline constexpr PictureSpec kBackdrop{491, 240, 320};
inline constexpr PictureSpec kScoreHeadings{596, 240, 13};
inline constexpr PictureSpec kEndingPictures[2] = {{574, 160, 160}, {575, 160, 160}};
// The items' strip of play, shown on the help screen: eight 32 x 32 frames.
inline constexpr PictureSpec kItemStrip{560, 256, 32};

// Every picture above that the screens' own generator makes (the item strip is play's).
inline constexpr PictureSpec kScreenPictures[] = {
    kLogoPicture,        kStoryPictures[0],   kStoryPictures[1],   kStoryPictures[2],   kTitleBackground,
    kLogotype,           kMenuStrip,          kCraftSelectBackground, kCraftSelectSheet, kCraftSheet,
    kMissionPictures[0], kMissionPictures[1], kMissionPictures[2], kMissionPictures[3], kBackdrop,
    kScoreHeadings,      kEndingPictures[0],  kEndingPictures[1],
};

}  // namespace korvane
