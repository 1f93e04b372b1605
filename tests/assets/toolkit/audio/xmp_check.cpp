/*
 * Plays a module file through libxmp and compares what that player reports with what the toolkit
 * itself expects of the song. WriteAndPlay produces the bytes and the expected course, then hands
 * the bytes to PlayInXmp, which fills an XmpRun and reports trouble in its error text, leaving the
 * judging to the caller. The libxmp calls must keep their order: create, load, start, play frames,
 * end, release, free.
 */
#include "xmp_check.h"

#include <gtest/gtest.h>
#include <xmp.h>

#include <algorithm>
#include <cstdlib>

#include "toolkit/audio/module_writer.h"

namespace toolkit::audio::testing {

XmpRun PlayInXmp(const std::vector<std::uint8_t>& file) {
  XmpRun run;
  xmp_context context = xmp_create_context();
  if (xmp_load_module_from_memory(context, const_cast<std::uint8_t*>(file.data()), long(file.size())) != 0) {
    run.error = "libxmp does not load it";
    // Nothing was loaded, so only the context has to be freed.
    xmp_free_context(context);
    return run;
  }
  xmp_module_info info{};
  xmp_get_module_info(context, &info);
  run.channels = info.mod->chn;
  run.patterns = info.mod->pat;
  run.length = info.mod->len;
  run.type = info.mod->type;
  if (info.mod->pat > 0) {
    const xmp_pattern* pattern = info.mod->xxp[0];
    // A pattern holds no notes itself; it names a track for each channel, and index 0 is the first
    // channel.
    const xmp_track* track = info.mod->xxt[pattern->index[0]];
    for (int row = 0; row < track->rows; ++row) run.firstNotes.push_back(track->event[row].note);
  }
  if (xmp_start_player(context, 22050, XMP_FORMAT_MONO) != 0) {
    run.error = "libxmp does not start playing it";
  } else {
    // An hour of frames is far beyond any song here: a run that long never loops.
    for (int frame = 0;; ++frame) {
      if (frame > 180000) {
        run.error = "never loops";
        break;
      }
      const int result = xmp_play_frame(context);
      if (result != 0) {
        run.error = "xmp_play_frame failed with " + std::to_string(result);
        break;
      }
      xmp_frame_info fi{};
      xmp_get_frame_info(context, &fi);
      // Leaving before the tallies keeps the first repeated frame out of the time, positions and
      // peak.
      if (fi.loop_count > 0) break;
      run.positions.insert(fi.pos);
      run.seconds += fi.frame_time / 1e6;
      const auto* samples = static_cast<const std::int16_t*>(fi.buffer);
      // buffer_size counts bytes, and a 16-bit mono sample takes two.
      for (int i = 0; i < fi.buffer_size / 2; ++i) run.peak = std::max(run.peak, std::abs(int(samples[i])));
    }
    xmp_end_player(context);
  }
  xmp_release_module(context);
  xmp_free_context(context);
  return run;
}

std::vector<std::uint8_t> WriteAndPlay(const Module& module) {
  const std::vector<std::uint8_t> file = WriteModule(module);
  const PlaybackSummary song = FollowSong(module);
  const XmpRun run = PlayInXmp(file);
  EXPECT_EQ(run.error, "");
  EXPECT_EQ(run.channels, module.channels);
  EXPECT_EQ(run.patterns, int(module.patterns.size()));
  EXPECT_EQ(run.length, int(module.order.size()));
  EXPECT_EQ(run.positions, std::set<int>(song.positions.begin(), song.positions.end()));
  EXPECT_GT(run.peak, 0) << "silent";
  // The allowance is 1% plus 0.05 s, so 0.65 s for a one-minute song.
  EXPECT_NEAR(run.seconds, song.seconds, 0.01 * song.seconds + 0.05) << "libxmp's length differs from the song's";
  return file;
}

}  // namespace toolkit::audio::testing
