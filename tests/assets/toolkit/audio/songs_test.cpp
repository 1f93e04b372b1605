// Whole songs in each layout, written the way the games' generators write theirs, and
// played through libxmp from start to loop.
#include <gtest/gtest.h>

#include "toolkit/audio/composer.h"
#include "xmp_check.h"

namespace toolkit::audio {
namespace {

// Four channels, with an intro played once before the loop mark. The verse also plays earlier in
// the loop, so the jump back has to sit in a copy of it, or the song would turn back after its
// first verse. A voice's second line in a pattern continues the first: the verse's bass is 32 + 32
// rows.
constexpr const char* kStageLoop = R"(
  title "Stage loop"
  speed 6
  tempo 125
  instrument bass bass
  instrument lead lead
  instrument kick kick
  instrument snare snare
  instrument hat hat

  pattern intro rows=32
    3: (kick/4 kick/4 snare/8)*2
    4: (hat/2 hat:v20)*8

  pattern verse                                  # A minor: Am F C G
    1: @bass A1/2 A1 A2 A1 A1 A1 A2 G1 | F1 F1 F2 F1 F1 F1 F2 E1
    1: @bass C2 C2 C3 C2 C2 C2 C3 B1 | G1 G1 G2 G1 E1 E1 E2 E1
    2: @lead A4/4:vib43 C5 E5/6:vib43 D5/2 | C5/4 A4 F4/8:vib33
    2: E4/4 G4 C5/6 B4/2 | B4/8:vib43 ~/4 -/4
    3: (kick/4 snare kick/2 kick snare/4)*4
    4: (hat/2 hat:v20)*16

  pattern chords
    1: @bass (A1/2 A2)*4 (F1 F2)*4 (C2 C3)*4 (G1 G2)*2 (E1 E2)*2
    2: @lead A4/16:arp37 F4:arp47 C5:arp47 G4/8:arp47 E4:arp37
    3: (kick/4 snare kick/2 kick snare/4)*3 (snare/2)*8
    4: (hat/2 hat:v20)*16

  order intro | verse verse chords verse
)";

// Six channels and no loop mark, so the song returns to its first position. The three pad voices
// hold one chord between them, and a hold lengthens the bass note before it: D2/8 ~/4 sounds for
// 12 rows.
constexpr const char* kTitleTheme = R"(
  title "Title theme"
  channels 6
  speed 6
  tempo 100
  instrument pad pad volume=24
  instrument bass bass volume=44
  instrument bell bell volume=40
  instrument pluck pluck volume=30

  pattern theme                                  # D major: D Bm G A
    1: @pad D4/16:trem42 B3 G3 A3:fade1
    2: @pad F#4/16 D4 B3 C#4
    3: @pad A4/16 F#4 D4 E4
    4: @bass D2/8 ~/4 A1/4 | B1/8 ~/4 F#1/4 | G1/8 ~/4 D2/4 | A1/8 A1/4 A1:glide6
    5: @bell A5/6 F#5/2 A5/4 B5/4 | D6/8 -/8 | B5/6 A5/2 G5/4 F#5/4 | E5/8:fade1 ~/8
    6: @pluck (D4/2 F#4 A4 D5)*2 (B3 D4 F#4 B4)*2 (G3 B3 D4 G4)*2 (A3 C#4 E4 A4)*2

  pattern answer
    1: @pad G3/16 A3 F#3 A3:fade2
    2: @pad B3/16 C#4 A3 C#4
    3: @pad D4/16 E4 D4 E4
    4: @bass G1/16 A1 F#1/8 B1 A1/16:down1
    5: @bell B5/4 A5 G5 F#5 | E5/8 C#5 | D5/4 F#5 A5 D6 | C#6/16:vib24
    6: @pluck (G3/2 B3 D4 G4)*2 (A3 C#4 E4 A4)*2 (F#3 A3 C#4 F#4)*2 (A3 C#4 E4 G4)*2

  order theme answer
)";

// Eight channels at speed 3, where a row lasts 3 * 2.5 / 125 seconds, 60 ms, half as long as in
// the stage loop. Channel 4 changes instrument inside a pattern, from tom to snare. The fill's
// full-length rests silence the pads left sounding by the pattern before.
constexpr const char* kBossTheme = R"(
  title "Boss"
  channels 8
  speed 3
  tempo 125
  instrument kick kick volume=48
  instrument snare snare volume=40
  instrument hat hat volume=20
  instrument openhat openhat volume=20
  instrument clap clap volume=28
  instrument tom tom volume=40
  instrument bass bass wave=square duty=0.3 cutoff=700 volume=40
  instrument lead lead wave=saw volume=32
  instrument pad pad wave=square volume=18

  pattern drive                                  # E phrygian, sixteenths at speed 3
    1: (kick/4 kick/4 kick/4 kick/2 kick/2)*4
    2: (-/8 snare/8)*4
    3: (hat/2 hat hat openhat)*8
    4: -/56 clap/2 clap clap clap
    5: @bass (E2/2 E2 E3 E2 F2 E2 G2 E2)*4
    6: @lead E4/8:vib45 F4/4 G4/4 B4/16:vib35:fade1 | A4/8 G4/4 F4/4 E4/12:up1 -/4
    7: @pad E3/32:trem32 F3/32
    8: @pad B3/32 C4/32:fade1

  pattern fill rows=32
    1: kick/16 kick/8 kick/4 kick/2 kick/2
    2: (-/4 snare/4)*4
    3: (hat/2)*16
    4: @tom G3/4:v40 G3 C4 D4 E4/2 E4 E4 E4 (snare/1)*8
    5: @bass E2/16:down2 E1/16:up3
    6: @lead B4/8 C5/8 D5/8:arp37 E5/8:glide20
    7: -/32
    8: -/32

  order drive drive fill drive
)";

// A fault in a text makes Compose throw, which fails the test before playback.
TEST(Songs, EachLayoutComposesAndPlaysToItsLoop) {
  for (const char* text : {kStageLoop, kTitleTheme, kBossTheme}) {
    const Module m = Compose(text);
    // The title is known only once the text is composed, so the trace labels failures in playback,
    // not in Compose.
    SCOPED_TRACE(m.title);
    testing::WriteAndPlay(m);
  }
}

}  // namespace
}  // namespace toolkit::audio
