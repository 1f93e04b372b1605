/*
 * Builds a course module and picture pack in memory, starts a headless device on them and opens
 * the application through a table of round links, so that tests can drive the real screens. Start
 * must run first, since the accessors and input helpers work on the application it opens. Taps and
 * typed text go to the application and are followed by one update and draw, so a test reads the
 * state after that tick. The resource entries point into the fixture's own buffers, which must
 * stay unchanged while the device runs.
 */
#include "front_fixture.h"

#include <fstream>
#include <iterator>

#include "front_art.h"
#include "golf/rounds/round_links.h"
#include "handheld/resources.h"
#include "handheld/window.h"
#include "support/bundled_resources.h"
#include "tests/golf/engine/golf_fixture.h"
#include "toolkit/image/txr_writer.h"

namespace teevale2::testing {

namespace {

// The front end's pictures as the game ships them, drawn once for every test.
const std::vector<toolkit::PackItem>& ShippedFrontPictures() {
  static const std::vector<toolkit::PackItem> items = [] {
    std::vector<toolkit::PackItem> out;
    for (const teevale2_art::PackPicture& p : teevale2_art::front::FrontPictures()) {
      toolkit::TxrImage txr = toolkit::MakeTxr(p.image, p.x, p.y, {.runLength = p.runLength, .dither = p.dither});
      // The encoder has to agree with the runLength flag given to MakeTxr, so both are taken from
      // the same field.
      out.push_back({p.name, p.runLength ? toolkit::EncodeTxrRle(txr) : toolkit::EncodeTxr(txr)});
    }
    // The golfers' first swing frames (the round's pictures) stand in as 20 x 40 figures.
    for (const char* name : {"golfer_1_0000.txr", "golfer0000.txr", "golfer_f0000.txr"}) {
      out.push_back({name, toolkit::EncodeTxrRle(FilledPicture(0, 0, 20, 40, 90))});
    }
    return out;
  }();
  return items;
}

void PutLe32(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t value) {
  // Lowest byte first: 300 (0x12C) is stored as 2C 01 00 00. The caller provides the four bytes.
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Writes 16-bit units low byte first and adds no terminator; the zero-filled buffer supplies it.
void PutText(std::vector<std::uint8_t>& bytes, std::size_t at, const std::u16string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    bytes[at + 2 * i] = static_cast<std::uint8_t>(text[i] & 0xFF);
    bytes[at + 2 * i + 1] = static_cast<std::uint8_t>(text[i] >> 8);
  }
}

// The screens as the program builds them, for the application being started.
void CreateFrontScreens(GolfApp& app) {
  // The choices come first because both selection screens are constructed on a reference to them.
  RoundChoices& choices = NewRoundChoices();
  auto courseSelect = std::make_unique<CourseSelectScreen>(choices);
  auto setup = std::make_unique<GameSetupScreen>(choices);
  auto title = std::make_unique<GolfTitleScreen>();
  app.screens[kCourseSelectScreen] = app.courseSelectScreen = courseSelect.get();
  app.screens[kGameSetupScreen] = app.gameSetupScreen = setup.get();
  app.screens[kTitleScreen] = app.titleScreen = title.get();
  // The raw pointers were taken above because the moves leave these locals null; the screens
  // themselves stay at the same address.
  app.ownedScreens.push_back(std::move(courseSelect));
  app.ownedScreens.push_back(std::move(setup));
  app.ownedScreens.push_back(std::move(title));
}

}  // namespace

std::vector<std::uint8_t> CourseDescriptor(int slot, const std::u16string& name, const std::u16string& description) {
  // Layout in bytes: name 0-63, slot 64-67, 18 pars 68-139, 18 yardages 140-211, description from
  // 212. A name of at most 31 units keeps a zero before the slot.
  std::vector<std::uint8_t> bytes(852, 0);
  PutText(bytes, 0, name);
  PutLe32(bytes, 64, slot);
  for (int i = 0; i < 18; ++i) {
    // Pars repeat 3, 4, 5, so the course adds up to 72; the yardages below run from 100 to 270.
    PutLe32(bytes, 68 + 4 * static_cast<std::size_t>(i), 3 + i % 3);
    PutLe32(bytes, 140 + 4 * static_cast<std::size_t>(i), 100 + 10 * i);
  }
  PutText(bytes, 212, description);
  return bytes;
}

void FrontTest::Start(std::vector<std::uint8_t> descriptor) {
  pack_ = toolkit::BuildPicturePack(StartUpPictures(ShippedFrontPictures()));
  descriptor_ = std::move(descriptor);
  pictures_ = {toolkit::EncodeTxr(FilledPicture(11, 36, 218, 118, 70)), toolkit::EncodeTxr(FilledPicture(12, 6, 216, 26, 71))};
  auto file = [](int id, const std::vector<std::uint8_t>& bytes) {
    return handheld::ResourceEntry{u"FILE", 0, nullptr, static_cast<std::uint16_t>(id), bytes.data(),
                                   static_cast<std::uint32_t>(bytes.size())};
  };
  entries_ = {file(kPackResourceId, pack_), file(kCoursePictureId, pictures_[0]), file(kCourseTitleId, pictures_[1])};
  // This may reallocate entries_, so table_ takes its pointer only afterwards.
  if (!descriptor_.empty()) entries_.push_back(file(kCourseDescriptorId, descriptor_));
  table_ = handheld::ResourceTable{entries_.data(), entries_.size()};
  handheld::Options options = handheld::testing::WithResources(table_);
  options.gameName = "teevale2";
  options.dataDir = dataDir_.path().string();
  device_ = std::make_unique<handheld::testing::HeadlessDevice>(options);
  RoundLinks links{};
  AddRoundLinks(links);
  // Set after AddRoundLinks, so that these two hooks stand whatever that call filled in.
  links.createScreens = CreateFrontScreens;
  links.syncInputPanel = SyncSetupInputPanel;
  app_ = OpenGolfApp(u"FrontTest", links, window_);
}

void FrontTest::TearDown() {
  // The application goes before the device it runs on. Resetting empty pointers does nothing, so a
  // test may call this itself before the framework does.
  app_.reset();
  device_.reset();
  roundLinks = RoundLinks{};
}

void FrontTest::PutDataFile(const char* name, const std::vector<std::uint8_t>& bytes) const {
  std::ofstream out(DataFile(name), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> FrontTest::DataFileBytes(const char* name) const {
  std::ifstream in(DataFile(name), std::ios::binary);
  // Stream buffer iterators keep whitespace bytes, and a file that cannot be opened gives an empty
  // vector.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

RoundChoices& FrontTest::choices() { return *TheRoundChoices(); }

void FrontTest::Tap(int x, int y) {
  app_->PenDown(x, y);
  app_->PenUp(x, y);
  Tick();
}

void FrontTest::Tap(const char* picture) {
  const TxrPicture& p = Picture(picture);
  // The pack's own position is used, so tests hold no coordinates: x 12 and width 216 give 120.
  // The name must be in the pack.
  Tap(p.x + p.width / 2, p.y + p.height / 2);
}

void FrontTest::Tick() {
  app_->Update();
  app_->Render();
}

void FrontTest::Type(const std::u16string& text) {
  for (char16_t c : text) app_->Char(c);
  // One tick follows the whole string, not each character.
  Tick();
}

std::u16string FrontTest::Message() const {
  return app_->message.shown ? std::u16string(app_->message.text) : std::u16string();
}

void FrontTest::Answer(bool yes) {
  // A box of another kind has just the OK button, so the answer's value does not matter there.
  const char* button = app_->message.kind == kMessageYesNo ? (yes ? "b_yes_on.txr" : "b_no_on.txr") : "b_ok_on.txr";
  Tap(button);
}

std::vector<std::string> FrontTest::Logged(const std::string& kind) const { return device_->device().log().Details(kind); }

}  // namespace teevale2::testing
