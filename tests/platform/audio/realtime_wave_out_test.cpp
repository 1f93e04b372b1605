// Wave output in real time: the output pulls the mix, a driver thread of the layer delivers
// WOM_DONE. The output here is pulled by hand so that each test decides what has played.
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>

#include "realtime_device.h"
#include "stream_fixture.h"

namespace handheld {
namespace {

using testing::RealTimeDevice;
using testing::StreamClient;

constexpr OutputFormat kMono8000{8000, 1};

std::vector<DWORD_PTR> Ids(std::initializer_list<DWORD_PTR> ids) { return ids; }

TEST(RealTimeWaveOut, CompletionsArriveInOrderOnTheDriverThreadOnceTheOutputHasPlayedThem) {
  RealTimeDevice handheld(kMono8000);
  StreamClient client(3, 100);
  ASSERT_EQ(client.Open(StreamClient::Format(8000)), MMSYSERR_NOERROR);
  for (std::size_t i = 0; i < 3; ++i) ASSERT_EQ(client.Write(i), MMSYSERR_NOERROR);

  handheld.Pull(250);
  ASSERT_TRUE(client.WaitForDone(2));
  handheld.Pull(100);
  ASSERT_TRUE(client.WaitForDone(3));
  EXPECT_EQ(client.DoneOrder(), Ids({0, 1, 2}));
  for (const auto& record : client.Records()) {
    if (record.message == WOM_DONE) {
      EXPECT_NE(record.thread, std::this_thread::get_id());
    }
  }
  ASSERT_EQ(waveOutClose(client.handle()), MMSYSERR_NOERROR);
}

TEST(RealTimeWaveOut, ACallbackWritingFromInsideItselfGivesAnUnbrokenStream) {
  RealTimeDevice handheld(kMono8000);
  StreamClient client(2, 100, 128 + 40);
  std::atomic<bool> playing{true};
  client.OnDone([&](WAVEHDR* header) {
    if (playing) {
      EXPECT_EQ(waveOutWrite(client.handle(), header, sizeof(WAVEHDR)), MMSYSERR_NOERROR);
    }
  });
  client.Open(StreamClient::Format(8000));
  client.Write(0);
  client.Write(1);

  std::vector<std::int16_t> played;
  for (std::size_t i = 1; i <= 10; ++i) {
    auto part = handheld.Pull(100);
    played.insert(played.end(), part.begin(), part.end());
    ASSERT_TRUE(client.WaitForDone(i));  // the refill is queued before the next pull
  }
  EXPECT_EQ(client.DoneOrder(), Ids({0, 1, 0, 1, 0, 1, 0, 1, 0, 1}));
  // Interpolation starts from silence; from then on every frame is the buffers' level.
  ASSERT_EQ(played.size(), 1000u);
  EXPECT_EQ(played[0], 0);
  for (std::size_t i = 1; i < played.size(); ++i) ASSERT_EQ(played[i], 40 * 256) << "frame " << i;

  playing = false;
  ASSERT_EQ(waveOutReset(client.handle()), MMSYSERR_NOERROR);
  EXPECT_EQ(client.DoneOrder().size(), 12u);
  EXPECT_EQ(waveOutClose(client.handle()), MMSYSERR_NOERROR);
}

// Waits until a sound log line starts with `prefix` (real threads only).
bool WaitForLog(Device& device, const std::string& prefix) {
  // Generous, for a loaded machine: the loop ends as soon as the line is seen.
  for (int i = 0; i < 10000; ++i) {
    for (const auto& line : device.log().Details("sound")) {
      if (line.rfind(prefix, 0) == 0) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

TEST(RealTimeWaveOut, ResetWaitsForARunningCallbackAndReturnsEveryQueuedBufferFirst) {
  RealTimeDevice handheld(kMono8000);
  StreamClient client(3, 100);
  std::promise<void> entered;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> firstCallbackOver{false};
  std::atomic<MMRESULT> lateWrite{MMSYSERR_NOERROR};
  client.OnDone([&](WAVEHDR* header) {
    if (header->dwUser != 0) return;
    entered.set_value();
    released.wait();
    // Still inside the callback while the reset runs: a write now is refused, so that the
    // reset really ends with nothing queued.
    lateWrite = waveOutWrite(client.handle(), header, sizeof(WAVEHDR));
    firstCallbackOver = true;
  });
  client.Open(StreamClient::Format(8000));
  for (std::size_t i = 0; i < 3; ++i) client.Write(i);

  handheld.Pull(120);  // buffer 0 played, buffer 1 begun
  entered.get_future().wait();
  auto reset = std::async(std::launch::async, [&] {
    const MMRESULT result = waveOutReset(client.handle());
    // What had happened by the time the reset returned.
    return std::make_tuple(result, firstCallbackOver.load(), client.DoneOrder());
  });
  // Give a wrong reset every chance to return early; a right one cannot before the release.
  EXPECT_EQ(reset.wait_for(std::chrono::milliseconds(30)), std::future_status::timeout);
  // The callback's late write must come while the reset is under way, however late its
  // thread started: the reset logs under the audio lock that it then holds until it waits
  // for the callback, so once the line is there the write meets the reset.
  ASSERT_TRUE(WaitForLog(handheld.device(), "waveout reset "));
  release.set_value();
  auto [result, callbackOver, done] = reset.get();
  EXPECT_EQ(result, static_cast<MMRESULT>(MMSYSERR_NOERROR));
  EXPECT_TRUE(callbackOver);
  EXPECT_EQ(done, Ids({0, 1, 2}));
  EXPECT_EQ(lateWrite.load(), static_cast<MMRESULT>(MMSYSERR_ERROR));
  EXPECT_EQ(waveOutClose(client.handle()), MMSYSERR_NOERROR);
}

TEST(RealTimeWaveOut, AResetFromInsideTheCallbackReturnsTheRestThereAndThen) {
  RealTimeDevice handheld(kMono8000);
  StreamClient client(3, 100);
  std::atomic<std::size_t> doneWhenResetReturned{0};
  client.OnDone([&](WAVEHDR* header) {
    if (header->dwUser != 0) return;
    EXPECT_EQ(waveOutReset(client.handle()), MMSYSERR_NOERROR);
    doneWhenResetReturned = client.DoneOrder().size();
  });
  client.Open(StreamClient::Format(8000));
  for (std::size_t i = 0; i < 3; ++i) client.Write(i);
  handheld.Pull(100);
  ASSERT_TRUE(client.WaitForDone(3));
  EXPECT_EQ(client.DoneOrder(), Ids({0, 1, 2}));
  EXPECT_EQ(doneWhenResetReturned.load(), 3u);
  EXPECT_EQ(waveOutClose(client.handle()), MMSYSERR_NOERROR);
}

TEST(RealTimeWaveOut, CloseDeliversCompletionsStillOnTheirWayBeforeWomClose) {
  RealTimeDevice handheld(kMono8000);
  StreamClient client(1, 100);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  client.OnDone([&](WAVEHDR*) { released.wait(); });
  client.Open(StreamClient::Format(8000));
  client.Write(0);
  handheld.Pull(100);  // played: its completion is on its way (held in the callback)
  auto close = std::async(std::launch::async, [&] { return waveOutClose(client.handle()); });
  EXPECT_EQ(close.wait_for(std::chrono::milliseconds(30)), std::future_status::timeout);
  release.set_value();
  EXPECT_EQ(close.get(), static_cast<MMRESULT>(MMSYSERR_NOERROR));
  const auto records = client.Records();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].message, static_cast<UINT>(WOM_DONE));
  EXPECT_EQ(records[2].message, static_cast<UINT>(WOM_CLOSE));
}

}  // namespace
}  // namespace handheld
