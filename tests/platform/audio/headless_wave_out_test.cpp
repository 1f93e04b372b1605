// Wave output in virtual time (the headless backend): no thread, completions when the clock
// passes a buffer's end, on the thread that moves the clock.
#include <gtest/gtest.h>

#include "stream_fixture.h"
#include "support/headless_device.h"

namespace handheld {
namespace {

using testing::HeadlessDeviceTest;
using testing::StreamClient;

constexpr DWORD kRate = 11025;
// 1378 / 11025 s is 124.99 ms, and one frame is one byte in 8-bit mono. The end therefore falls
// after 124 ms and before 125 ms, which the single-millisecond steps below rely on.
constexpr std::size_t kEighth = 1378;  // the shooter's buffer: 1/8 s at 11025 Hz (125 ms)

// Gives the braced list a type to compare with DoneOrder(). The call's parentheses also keep its
// commas from splitting the arguments of the EXPECT_EQ macro.
std::vector<DWORD_PTR> Ids(std::initializer_list<DWORD_PTR> ids) { return ids; }

TEST_F(HeadlessDeviceTest, BuffersCompleteInOrderOnceTheClockPassesTheirEnd) {
  StreamClient client(3, kEighth);
  ASSERT_EQ(client.Open(StreamClient::Format(kRate)), MMSYSERR_NOERROR);
  // All three are queued at time 0 and play one after another, so they end at about 125, 250 and
  // 375 ms.
  for (std::size_t i = 0; i < 3; ++i) ASSERT_EQ(client.Write(i), MMSYSERR_NOERROR);
  EXPECT_TRUE(client.header(0).dwFlags & WHDR_INQUEUE);

  backend().Advance(124);
  EXPECT_TRUE(client.DoneOrder().empty());
  backend().Advance(1);
  EXPECT_EQ(client.DoneOrder(), Ids({0}));
  backend().Advance(1000);  // one jump past both remaining ends
  EXPECT_EQ(client.DoneOrder(), Ids({0, 1, 2}));

  // The callbacks run inside Advance, on the test's own thread.
  for (const auto& record : client.Records()) EXPECT_EQ(record.thread, std::this_thread::get_id());
  EXPECT_EQ(client.header(2).dwFlags & (WHDR_DONE | WHDR_INQUEUE), static_cast<DWORD>(WHDR_DONE));
  EXPECT_EQ(client.Records().front().message, static_cast<UINT>(WOM_OPEN));
  EXPECT_EQ(device().log().Details("sound").front(), "waveout open 11025 Hz 8-bit mono");
}

// The shooter's pattern: two buffers in flight, each completion writes the next from inside
// the callback until the game clears its playing flag.
struct Refiller {
  StreamClient client{2, kEighth};
  std::atomic<bool> playing{true};
  std::atomic<int> refused{0};
  Refiller() {
    // The callback captures this, so the object must stay where it was built; its atomic members
    // already rule out copying and moving.
    client.OnDone([this](WAVEHDR* header) {
      // Once playing is false a returned buffer is left alone, which lets the queue run empty and
      // the stream be closed.
      if (!playing) return;
      waveOutUnprepareHeader(client.handle(), header, sizeof(WAVEHDR));
      waveOutPrepareHeader(client.handle(), header, sizeof(WAVEHDR));
      // A failed write ends the refilling, and the test later checks that the count stayed 0.
      if (waveOutWrite(client.handle(), header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) {
        ++refused;
        playing = false;
      }
    });
  }
  // Two buffers are queued so that one is still playing while the callback writes the other again
  // behind it.
  void Start() {
    client.Open(StreamClient::Format(kRate));
    client.Write(0);
    client.Write(1);
  }
};

TEST_F(HeadlessDeviceTest, ACallbackThatWritesFromInsideItselfKeepsTheStreamGoingWithoutGaps) {
  Refiller jump;
  jump.Start();
  // Eight buffers last 8 x 1378 / 11025 s = 999.9 ms, so the eighth just fits. Within this one
  // step each refill has to be timed from the end of the buffer before it, not from the step's
  // target time.
  backend().Advance(1000);
  // Ends at 125, 250, ..., 1000: eight buffers, alternating, whatever the size of the step.
  EXPECT_EQ(jump.client.DoneOrder(), Ids({0, 1, 0, 1, 0, 1, 0, 1}));

  // The same second in 1 ms steps must add the same eight completions; sixteen buffers end at
  // 1999.8 ms.
  for (int ms = 0; ms < 1000; ++ms) backend().Advance(1);
  EXPECT_EQ(jump.client.DoneOrder().size(), 16u);

  // Must come before the reset, which returns buffers through the same callback: with the flag
  // still set, the callback would queue them again.
  jump.playing = false;
  ASSERT_EQ(waveOutReset(jump.client.handle()), MMSYSERR_NOERROR);
  EXPECT_EQ(jump.client.DoneOrder().size(), 18u) << "the two buffers in flight come back";
  EXPECT_EQ(waveOutClose(jump.client.handle()), MMSYSERR_NOERROR);
  EXPECT_EQ(jump.refused, 0);
}

TEST_F(HeadlessDeviceTest, ResetReturnsEveryQueuedBufferBeforeItReturnsAndCloseFollows) {
  StreamClient client(3, kEighth);
  client.Open(StreamClient::Format(kRate));
  for (std::size_t i = 0; i < 3; ++i) client.Write(i);
  backend().Advance(130);  // the first has played, the second is half way

  // Closing is refused while buffers are queued and leaves the stream open, so the reset can
  // follow on the same handle.
  EXPECT_EQ(waveOutClose(client.handle()), static_cast<MMRESULT>(WAVERR_STILLPLAYING));
  ASSERT_EQ(waveOutReset(client.handle()), MMSYSERR_NOERROR);
  EXPECT_EQ(client.DoneOrder(), Ids({0, 1, 2}));
  for (std::size_t i = 0; i < 3; ++i) {
    // Completion replaces WHDR_INQUEUE with WHDR_DONE but keeps WHDR_PREPARED, so unpreparing
    // remains the client's task.
    EXPECT_EQ(client.header(i).dwFlags, static_cast<DWORD>(WHDR_DONE | WHDR_PREPARED));
    EXPECT_EQ(waveOutUnprepareHeader(client.handle(), &client.header(i), sizeof(WAVEHDR)), MMSYSERR_NOERROR);
  }
  ASSERT_EQ(waveOutClose(client.handle()), MMSYSERR_NOERROR);
  EXPECT_EQ(client.Records().back().message, static_cast<UINT>(WOM_CLOSE));

  // The old end times, 250 and 375 ms, pass here without a second completion for the buffers that
  // the reset returned.
  backend().Advance(1000);
  EXPECT_EQ(client.DoneOrder().size(), 3u);
  EXPECT_EQ(waveOutWrite(client.handle(), &client.header(0), sizeof(WAVEHDR)), static_cast<MMRESULT>(MMSYSERR_INVALHANDLE));
  const auto log = device().log().Details("sound");
  // "2 returned" counts the buffers still queued at 130 ms; buffer 0 had completed at 125 ms.
  EXPECT_EQ(log, (std::vector<std::string>{"waveout open 11025 Hz 8-bit mono", "waveout reset 2 returned", "waveout close"}));
}

TEST_F(HeadlessDeviceTest, AWriteAfterTheStreamRanDryPlaysFromNow) {
  StreamClient client(2, kEighth);
  client.Open(StreamClient::Format(kRate));
  client.Write(0);
  backend().Advance(500);  // played out long ago
  // Written at 500 ms, so it ends at 625 ms. Had it been placed right behind the first buffer, it
  // would have ended at 250 ms and completed at the next step.
  client.Write(1);
  backend().Advance(124);
  EXPECT_EQ(client.DoneOrder(), Ids({0}));
  backend().Advance(1);
  EXPECT_EQ(client.DoneOrder(), Ids({0, 1}));
}

TEST_F(HeadlessDeviceTest, StreamsCompleteByTheirEndTimesTheOlderFirstOnATie) {
  // Declared before the streams, so it outlives the callbacks that refer to it.
  std::vector<std::string> order;
  StreamClient a(3, 80);   // 10 ms each at 8000 Hz: ends 10, 20, 30
  StreamClient b(2, 120);  // 15 ms each: ends 15, 30
  a.OnDone([&](WAVEHDR* h) { order.push_back("a" + std::to_string(h->dwUser)); });
  b.OnDone([&](WAVEHDR* h) { order.push_back("b" + std::to_string(h->dwUser)); });
  a.Open(StreamClient::Format(8000));
  b.Open(StreamClient::Format(8000));
  for (std::size_t i = 0; i < 3; ++i) a.Write(i);
  for (std::size_t i = 0; i < 2; ++i) b.Write(i);
  // One step covers both streams, so their completions have to be merged by end time: 10 a0, 15
  // b0, 20 a1, then both at 30, where a, opened first, precedes b.
  backend().Advance(100);
  EXPECT_EQ(order, (std::vector<std::string>{"a0", "b0", "a1", "a2", "b1"}));
}

TEST_F(HeadlessDeviceTest, WaveOutRefusesWhatItCannotDo) {
  struct OpenCase {
    const char* what;
    WAVEFORMATEX format;
    UINT device;
    DWORD flags;
    MMRESULT expected;
  };
  const auto pcm = StreamClient::Format(22050);
  // Each case starts from a valid 22050 Hz 8-bit mono format and changes what it tests. The 24-bit
  // and three-channel cases set the block align to a matching 3, so they are not refused for a
  // mismatch; the block align case sets 2 where 1 is right.
  auto with = [&](auto change) {
    WAVEFORMATEX f = pcm;
    change(f);
    return f;
  };
  const std::vector<OpenCase> cases = {
      {"not PCM", with([](auto& f) { f.wFormatTag = 2; }), WAVE_MAPPER, CALLBACK_NULL, WAVERR_BADFORMAT},
      {"24-bit", with([](auto& f) { f.wBitsPerSample = 24; f.nBlockAlign = 3; }), WAVE_MAPPER, CALLBACK_NULL, WAVERR_BADFORMAT},
      {"three channels", with([](auto& f) { f.nChannels = 3; f.nBlockAlign = 3; }), WAVE_MAPPER, CALLBACK_NULL, WAVERR_BADFORMAT},
      {"wrong block align", with([](auto& f) { f.nBlockAlign = 2; }), WAVE_MAPPER, CALLBACK_NULL, WAVERR_BADFORMAT},
      {"rate 0", with([](auto& f) { f.nSamplesPerSec = 0; }), WAVE_MAPPER, CALLBACK_NULL, WAVERR_BADFORMAT},
      {"no such device", pcm, 3, CALLBACK_NULL, MMSYSERR_BADDEVICEID},
      {"window callbacks", pcm, WAVE_MAPPER, CALLBACK_WINDOW, MMSYSERR_INVALFLAG},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HWAVEOUT handle = nullptr;
    EXPECT_EQ(waveOutOpen(&handle, c.device, &c.format, 0, 0, c.flags), c.expected);
  }
  // A query only asks whether the format would be accepted, so it needs no place for a handle and
  // leaves no log line.
  EXPECT_EQ(waveOutOpen(nullptr, WAVE_MAPPER, &pcm, 0, 0, WAVE_FORMAT_QUERY), MMSYSERR_NOERROR);
  EXPECT_TRUE(device().log().Details("sound").empty()) << "nothing was opened";

  StreamClient client(2, 100);
  ASSERT_EQ(client.Open(pcm), MMSYSERR_NOERROR);
  WAVEHDR& header = client.header(0);
  // Nothing has prepared this header yet. The client's own Write further down does so before it
  // queues the buffer.
  EXPECT_EQ(waveOutWrite(client.handle(), &header, sizeof(WAVEHDR)), static_cast<MMRESULT>(WAVERR_UNPREPARED));
  EXPECT_EQ(waveOutPrepareHeader(client.handle(), &header, sizeof(WAVEHDR) - 1), static_cast<MMRESULT>(MMSYSERR_INVALPARAM));
  EXPECT_EQ(waveOutPrepareHeader(nullptr, &header, sizeof(WAVEHDR)), static_cast<MMRESULT>(MMSYSERR_INVALHANDLE));
  ASSERT_EQ(client.Write(0), MMSYSERR_NOERROR);
  // The clock does not move in this test, so the buffer stays queued and can be neither written
  // again nor unprepared.
  EXPECT_EQ(waveOutWrite(client.handle(), &header, sizeof(WAVEHDR)), static_cast<MMRESULT>(WAVERR_STILLPLAYING));
  EXPECT_EQ(waveOutUnprepareHeader(client.handle(), &header, sizeof(WAVEHDR)), static_cast<MMRESULT>(WAVERR_STILLPLAYING));
  // Claims 10 bytes with a null data pointer. It is prepared first so that the write is refused
  // for the missing data and not as unprepared.
  WAVEHDR noData{};
  noData.dwBufferLength = 10;
  waveOutPrepareHeader(client.handle(), &noData, sizeof(WAVEHDR));
  EXPECT_EQ(waveOutWrite(client.handle(), &noData, sizeof(WAVEHDR)), static_cast<MMRESULT>(MMSYSERR_INVALPARAM));
  EXPECT_EQ(waveOutReset(reinterpret_cast<HWAVEOUT>(std::uintptr_t{77})), static_cast<MMRESULT>(MMSYSERR_INVALHANDLE));
  EXPECT_EQ(client.DoneOrder().size(), 0u) << "a refused write never completes";
}

}  // namespace
}  // namespace handheld
