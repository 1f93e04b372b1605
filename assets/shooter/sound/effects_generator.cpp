// The shooter's seven effect sounds, synthesised: 8-bit mono 11025 Hz WAVE files with the
// plain 44-byte header. They are mixed over the music at full level, so each is kept well
// under full scale to leave the music room before the output clips.
#include <string>
#include <vector>

#include "toolkit/audio/effects.h"
#include "toolkit/audio/synth.h"
#include "toolkit/audio/wave_file.h"
#include "toolkit/io/files.h"

namespace {

using namespace toolkit::audio;

constexpr int kRate = 11025;

// The player's volley: a bright, short double zap, light enough to fire many times a second.
Sound PlayerVolley() {
  Sound volley = Laser(2600, 700, 0.09);
  Sound echo = Laser(2200, 600, 0.07);
  echo.voices[0].delay = 0.035;
  echo.voices[0].gain = 0.5;
  volley.voices.push_back(echo.voices[0]);
  return volley;
}

// A big burst of noise over a falling thump, with a crackle on top.
Sound BigExplosion() {
  Sound boom = Explosion(0.9, 11);
  boom.voices.push_back(Voice{.wave = Wave::Noise, .pitch = 2500, .volume = Decay(0.25),
                              .filters = {{FilterKind::HighPass, 1800}}, .gain = 0.35, .seed = 23});
  return boom;
}

// A metallic knock: something of the enemy's struck by a shot.
Sound ShotHit() {
  Sound hit = Hit(0.14, 5);
  hit.voices.push_back(Voice{.wave = Wave::Square, .pitch = Sweep(1400, 500, 0.06), .volume = Decay(0.06),
                             .duty = 0.4, .gain = 0.4});
  return hit;
}

// Picking up an item: a quick rising three-note chime.
Sound ItemPickedUp() {
  Sound chime = Pickup(79.0, 0.16);
  Sound top = Pickup(86.0, 0.14);
  top.voices[0].delay = 0.08;
  top.voices[0].gain = 0.8;
  chime.voices.push_back(top.voices[0]);
  return chime;
}

// The player's craft damaged: a harsh falling buzz over a crunch.
Sound CraftDamaged() {
  return Sound{{Voice{.wave = Wave::Saw, .pitch = Sweep(420, 60, 0.45), .volume = Decay(0.45),
                      .vibrato = {22.0, 1.5, 0.0}, .filters = {{FilterKind::LowPass, Sweep(3000, 400, 0.45)}}},
                Voice{.wave = Wave::Noise, .pitch = 5000, .volume = Decay(0.3),
                      .filters = {{FilterKind::BandPass, Sweep(1500, 300, 0.3), 1.2}}, .gain = 0.7, .seed = 9}}};
}

// Enemy fire: a lower, rounder pulse than the player's, so the two never get confused.
Sound EnemyFire() {
  return Sound{{Voice{.wave = Wave::Square, .pitch = Sweep(900, 260, 0.16), .volume = Decay(0.16), .duty = 0.5,
                      .filters = {{FilterKind::LowPass, Sweep(2500, 700, 0.16)}}},
                Voice{.wave = Wave::Triangle, .pitch = Sweep(300, 120, 0.12), .volume = Decay(0.12), .gain = 0.6}}};
}

// Extra life, a hidden code accepted or a craft chosen: a bright little arpeggio up to
// the octave and its fifth.
Sound Jingle() { return Fanfare(76.0, {0, 4, 7, 12, 16, 19, 24}, 0.06); }

struct Effect {
  const char* file;
  Sound sound;
  double peak;  // of full scale
};

}  // namespace

int main(int argc, char** argv) {
  return toolkit::RunGenerator(argc, argv, [](const std::filesystem::path& out) {
    const Effect effects[] = {
        // Two explosions a tick apart and a volley, over the loudest music (peaking near
        // -6 dBFS), stay under full scale; the soundtrack test measures it. The volley
        // sounds many times a second while fire is held, so it sits well below the
        // music, which it would otherwise bury.
        {"player_volley.wav", PlayerVolley(), 0.17}, {"explosion.wav", BigExplosion(), 0.45},
        {"hit.wav", ShotHit(), 0.38},               {"item.wav", ItemPickedUp(), 0.35},
        {"craft_damaged.wav", CraftDamaged(), 0.42}, {"enemy_fire.wav", EnemyFire(), 0.3},
        {"jingle.wav", Jingle(), 0.38},
    };
    for (const Effect& effect : effects) toolkit::WriteFileIfChanged(out / effect.file, EffectWave(effect.sound, kRate, SampleBits::Eight, effect.peak));
  });
}
