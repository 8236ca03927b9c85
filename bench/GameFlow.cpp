/*
 * Plays a fixed script of waits, taps, drags and back keys through the real game and measures each
 * frame it takes. Flow sets up a temporary writable folder, the search paths and the app, then
 * turns each step into queued touches and frames; frame() delivers the touches, steps and draws
 * the game, and records one entry. Which scene an entry belongs to comes from the event log, whose
 * sink writes into the Flow while it runs. At the end the entries are reduced to figures per scene
 * change and per scene, and the shared services are torn down so that another flow can follow in
 * the same process.
 */
#include "GameFlow.h"

#include <SDL_opengles2.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/base/EventLog.h"
#include "engine/base/Random.h"
#include "engine/platform/desktop/SdlDisplay.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Services.h"
#include "engine/storage/FileUtils.h"
#include "lookbook/LookBookStore.h"
#include "lookbook/LookKeeper.h"
#include "shell/GameApp.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
// The game advances by this much a frame however long the frame really took, so a slow machine
// plays the same frames as a fast one. The script's seconds are therefore game time: 1.9 s is 114
// frames.
constexpr double kStep = 1.0 / 60;

// What the player does, on the 768 x 1024 design canvas, and for how long the frames after it
// run; a step that changes the scene names the change.
struct Step {
  enum Kind { Wait, Tap, Back, Drag };
  // Null when the step is not to be reported as a change. The name is only a label for the report;
  // the per-scene figures take their names from the event log.
  const char* change = nullptr;
  double seconds = 0;
  // y counts upwards from the bottom of the canvas; touch() turns it over.
  float x = 0, y = 0;
  Kind kind = Wait;
  bool reachesLevels = false;  // the launch-to-level-selection flow ends with this step
  float toX = 0, toY = 0;      // where a drag ends
};

// These helpers fill Step by position, so a member added or moved in Step has to be followed in
// each of them.
Step wait(double seconds, const char* change = nullptr) { return {change, seconds, 0, 0, Step::Wait, false}; }
Step tap(float x, float y, const char* change = nullptr, double seconds = 2.0) {
  return {change, seconds, x, y, Step::Tap, false};
}
Step back(const char* change) { return {change, 2.0, 0, 0, Step::Back, false}; }
Step levelsReached(double seconds) { return {nullptr, seconds, 0, 0, Step::Wait, true}; }
// A finger moved every frame from one point to another over `seconds`, then lifted.
Step drag(float x, float y, float toX, float toY, double seconds) {
  return {nullptr, seconds, x, y, Step::Drag, false, toX, toY};
}

// Every tap relies on the scene and the open category that the steps before it left behind, so
// steps cannot be reordered or dropped singly. The splash is split at 1.9 s so that its handover
// at 2 s, about the sixth frame of the next step, is counted as that change.
const Step kFlow[] = {
    wait(1.9),                                              // the splash
    wait(0.6, "SplashScreen to Main_Screen"),               // it hands over at 2 s
    wait(2.0),                                              // the main screen
    tap(384, 100, "Main_Screen to CharacterSelection"),     // play
    wait(1.5),                                              // the girls
    tap(384, 600, "CharacterSelection to LevelSelection"),  // this one
    levelsReached(1.5),                                     // the activities
    // Each activity: a tool or an item or two at work, then the back key.
    tap(225, 680, "LevelSelection to HairSalon", 4.0),                                           // the salon
    tap(140, 177, nullptr, 0.3),                                                                 // the shampoo
    drag(300, 820, 470, 900, 2.0),                                                               // over her hair
    back("HairSalon to LevelSelection"), tap(565, 680, "LevelSelection to halloween_spa", 4.0),  // the spa
    tap(210, 90, nullptr, 0.3),                                                                  // the first brush
    drag(300, 600, 450, 650, 2.0),                                                               // over her face
    back("halloween_spa to LevelSelection"),
    tap(225, 275, "LevelSelection to P3_MakeUp_View", 4.0),                                        // the make-up table
    tap(596, 114, nullptr, 1.0),                                                                   // a category
    tap(701, 492, nullptr, 1.0),                                                                   // an item
    tap(701, 362, nullptr, 1.0),                                                                   // another
    back("P3_MakeUp_View to LevelSelection"), tap(565, 275, "LevelSelection to P4_DressUp", 4.0),  // the dress-up room
    tap(78, 65, nullptr, 1.0),                                                                     // a category
    tap(690, 800, nullptr, 1.0),                                                                   // an outfit
    tap(198, 65, nullptr, 1.0),                                                                    // another category
    tap(690, 800, nullptr, 1.0),                                                                   // its item
    back("P4_DressUp to LevelSelection"),
    back("LevelSelection to CharacterSelection"),  // back
    wait(1.0),                                     // the girls again
    back("CharacterSelection to Main_Screen"),     // back to the title
    wait(1.0),                                     // its buttons land
    tap(228, 100, "Main_Screen to LookBook"),      // the look book, a page of looks
    wait(1.0),                                     //
    tap(384, 690, nullptr, 1.5),                   // a look opened full size
};

// Looks kept before the game starts, so that the book shows a full page and a second one.
void keepLooks(int count) {
  engine::Image picture{640, 1136, std::vector<uint8_t>(640 * 1136 * 4)};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      uint8_t* p = picture.at(x, y);
      // The divisors keep the gradient within a byte: at most 639 / 3 = 213 and 1135 / 5 = 227.
      p[0] = static_cast<uint8_t>(x / 3), p[1] = static_cast<uint8_t>(y / 5), p[2] = 160, p[3] = 255;
    }
  }
  // Encoded once and stored for every look, as only the girl differs. If either encoding fails,
  // the loop below keeps nothing and the book starts without these looks.
  const auto png = picture.encodePng();
  const auto thumb = picture.shrunk(LookKeeper::kThumbnailWidth, LookKeeper::kThumbnailHeight).encodePng();
  // The writable path must be set by now, or the looks would not go into the flow's temporary
  // folder.
  const LookBookStore store = LookBookStore::InWritableFolder();
  for (int i = 0; i < count && png && thumb; ++i) {
    Look look;
    // Goes round the girls 1, 2, 3; eight looks give 1, 2, 3, 1, 2, 3, 1, 2.
    look.girl = 1 + i % 3;
    store.keep(look, *png, *thumb);
  }
}

// Good for one run: the frames, peaks and first-frame time pile up in its members and are not
// reset. The display is borrowed and has to outlive it.
class Flow {
 public:
  Flow(engine::SdlDisplay& display, std::string pictures) : display_(display), pictures_(std::move(pictures)) {}

  FlowFigures run(double startMs) {
    setUp();
    FlowFigures out;
    for (const Step& step : kFlow) {
      // Marks where the step's frames begin, before any touch, so the frames drawn during a tap or
      // drag count towards its seconds and its change.
      const size_t first = frames_.size();
      switch (step.kind) {
        case Step::Wait: break;
        case Step::Tap:
          // touch() only queues. The frame between the two calls lets the game see the finger down
          // for a whole step; the lift arrives with the frame after it.
          touch(engine::TouchPhase::Began, step.x, step.y);
          frame();
          touch(engine::TouchPhase::Ended, step.x, step.y);
          break;
        // Goes straight to the director, before the next frame's clocks start, whereas touches are
        // delivered inside the timed part.
        case Step::Back: engine::Services::director().handleBackKey(); break;
        case Step::Drag: {
          // At least one frame, so the division below is never by zero. Two seconds make 120
          // frames; halfway, i = 60 gives k = 0.5, and the drag over her hair is at (385, 860).
          const int frames = std::max(1, static_cast<int>(std::lround(step.seconds / kStep)));
          touch(engine::TouchPhase::Began, step.x, step.y);
          for (int i = 1; i <= frames; ++i) {
            frame();
            const float k = static_cast<float>(i) / static_cast<float>(frames);
            touch(engine::TouchPhase::Moved, step.x + (step.toX - step.x) * k, step.y + (step.toY - step.y) * k);
          }
          // The drag's frames have used up its seconds, so the last move and this lift stay queued
          // until the first frame of the following step.
          touch(engine::TouchPhase::Ended, step.toX, step.toY);
          break;
        }
      }
      while (frames_.size() - first < static_cast<size_t>(std::lround(step.seconds / kStep))) frame();
      // Set after the first step and then left alone, because it is no longer 0.
      if (out.firstFrameMs == 0) out.firstFrameMs = firstFrameEnd_ - startMs;
      if (step.change) out.changes.push_back(change(step.change, first, frames_.size()));
      if (step.reachesLevels) {
        out.decodedToLevelsMb = decodedMb();
        out.peakRssToLevelsMb = peakRssMb();
      }
    }
    out.scenes = scenes();
    out.decodedMb = decodedMb();
    out.peakResidentMb = peakResidentMb_;
    out.peakRssMb = peakRssMb();
    out.drawingThreadDecodes =
        static_cast<unsigned>(engine::TextureCache::decodesOnDrawingThread() - drawingDecodesBefore_);
    tearDown();
    return out;
  }

 private:
  struct Frame {
    FrameCost cost;
    std::string scene;
    bool settled = false;
    double peakRssMb = 0;
    double stepMs = 0;  // the touches and the step
    double uploadedMb = 0;
    size_t decodeWaits = 0;
  };

  // The decoder's counter runs for the whole process; taking off the value noted in setUp makes a
  // second flow start from zero.
  double decodedMb() const {
    return static_cast<double>(engine::PictureDecoder::decodedBytes() - decodedBefore_) / 1e6;
  }

  void setUp() {
    auto& files = engine::Services::files();
    // Paths from an earlier flow are dropped first. The pictures to compare go in ahead of the
    // usual folders, so that they are found before the build's own.
    files.setSearchPaths({});
    if (!pictures_.empty()) files.addSearchPath(pictures_);
    files.addSearchPath(GGP_SOURCE_ASSETS);
    files.addSearchPath(GGP_BUILD_ASSETS);
    std::string pattern = (fs::temp_directory_path() / "ggp-bench-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so pattern then holds the real folder. If it
    // fails, writable_ stays empty and tearDown has nothing to delete.
    if (::mkdtemp(pattern.data())) writable_ = pattern;
    files.setWritablePath(writable_);
    keepLooks(8);
    // A fixed seed and language make the game's random choices and texts repeat, so that runs can
    // be compared.
    engine::Random::shared().reseed(1);
    engine::Device::setLanguageCode("en");
    // Must be in place before the app launches, or the first scene's event would be missed. It
    // holds this, so tearDown replaces it before the Flow is gone. The first field of a scene
    // event has to be a string; std::get throws on any other type.
    engine::EventLog::setSink([this](const engine::Event& e) {
      if (e.name == "scene" && !e.fields.empty()) scene_ = std::get<std::string>(e.fields[0].value);
      if (e.name == "scene" || e.name == "transition") sinceChange_ = 0;
    });
    // Noted after the looks are written and before the launch, so the figures cover the game's own
    // decoding from its first picture on.
    decodedBefore_ = engine::PictureDecoder::decodedBytes();
    drawingDecodesBefore_ = engine::TextureCache::decodesOnDrawingThread();
    engine::Director& director = engine::Services::director();
    director.setWindowSize(display_.drawableSize());
    app_ = std::make_unique<GameApp>();
    app_->applicationDidFinishLaunching();
  }

  void tearDown() {
    // The app goes before the director and the textures it works with. The sink is replaced only
    // after them, so events logged while they close still reach a living Flow.
    app_.reset();
    engine::Services::endDirector();
    engine::Services::textures().clear();
    engine::EventLog::setSink([](const engine::Event&) {});
    // With an error code a folder that cannot be removed does not throw and lose the finished
    // figures.
    std::error_code ec;
    if (!writable_.empty()) fs::remove_all(writable_, ec);
  }

  void touch(engine::TouchPhase phase, float x, float y) {
    const engine::Size win = display_.drawableSize();
    // From the canvas to window pixels, each axis scaled by itself and y turned to count from the
    // top: (384, 100) becomes x = 320 and y = 924 / 1024 * 1136, about 1025, in a 640 x 1136
    // window.
    touches_.push_back({phase, {x / 768 * win.width, (1024 - y) / 1024 * win.height}});
  }

  void frame() {
    engine::Director& director = engine::Services::director();
    const double cpu0 = threadCpuMs(), wall0 = wallMs();
    const size_t waits0 = engine::TextureCache::decodesOnDrawingThread();
    // Each queued touch is handed over separately, in order and with the same id 0, so the game
    // sees a single finger.
    for (const auto& [phase, pixel] : touches_) director.handleTouches(phase, {{0, pixel}});
    touches_.clear();
    director.step(kStep);
    const double stepped = wallMs();
    display_.draw(director);
    const double busy = wallMs() - wall0;  // the main thread's part: no wait for GL in it
    glFinish();
    display_.swap();
    Frame f;
    f.stepMs = stepped - wall0;
    f.decodeWaits = engine::TextureCache::decodesOnDrawingThread() - waits0;
    f.cost.cpuMs = threadCpuMs() - cpu0;
    f.cost.busyMs = busy;
    f.cost.wallMs = wallMs() - wall0;
    // Taken after glFinish and the swap, so the first frame counts as reached only when it is
    // completely drawn.
    if (firstFrameEnd_ == 0) firstFrameEnd_ = wallMs();
    const auto& counted = display_.renderer().lastFrame();
    const engine::Size win = display_.drawableSize();
    f.cost.drawCalls = static_cast<double>(counted.drawCalls);
    f.uploadedMb = static_cast<double>(counted.uploadedBytes) / 1e6;
    // Filled pixels over the window's area: 1,454,080 pixels at 640 x 1136 are 2.0 screens.
    f.cost.screens = counted.pixelsFilled / (win.width * win.height);
    const size_t resident = engine::Texture::residentBytes() + engine::PictureDecoder::waitingBytes();
    f.cost.residentMb = static_cast<double>(resident) / 1e6;
    peakResidentMb_ = std::max(peakResidentMb_, f.cost.residentMb);
    // Read after the step, so a frame in which the scene changes already belongs to the new one.
    f.scene = scene_;
    f.peakRssMb = peakRssMb();
    // A scene has settled half a second after it started or a transition into it ended.
    f.settled = !director.isInTransition() && ++sinceChange_ > 30;
    // Holds the count at zero throughout a transition; the half second starts with the first frame
    // after it, and the 31st such frame is the first settled one.
    if (director.isInTransition()) sinceChange_ = 0;
    frames_.push_back(std::move(f));
  }

  // Looks at frames from up to but not including to. All details come from the one frame with the
  // longest busy time, the earlier on a tie, while the longest CPU time is sought separately and
  // may belong to another. The position is game time: the seventh frame is at 100 ms.
  ChangeFigures change(const char* name, size_t from, size_t to) const {
    ChangeFigures c{name};
    for (size_t i = from; i < to; ++i) {
      if (frames_[i].cost.busyMs > c.longestBusyMs) {
        c.longestBusyMs = frames_[i].cost.busyMs;
        c.atMs = static_cast<double>(i - from) * kStep * 1000;
        c.stepMs = frames_[i].stepMs;
        c.drawMs = frames_[i].cost.busyMs - frames_[i].stepMs;
        c.uploadedMb = frames_[i].uploadedMb;
        c.decodeWaits = frames_[i].decodeWaits;
      }
      c.longestCpuMs = std::max(c.longestCpuMs, frames_[i].cost.cpuMs);
    }
    return c;
  }

  std::vector<SceneFigures> scenes() const {
    // The map sorts by name, so this list keeps the order in which scenes first settled. A scene
    // visited several times, such as the level selection, has its frames pooled into one row.
    std::vector<std::string> order;
    std::map<std::string, std::vector<const Frame*>> byScene;
    for (const Frame& f : frames_) {
      // A scene that never settles gets no row, so no median below is taken of an empty list.
      if (!f.settled || f.scene.empty()) continue;
      if (!byScene.count(f.scene)) order.push_back(f.scene);
      byScene[f.scene].push_back(&f);
    }
    std::vector<SceneFigures> out;
    for (const auto& name : order) {
      std::vector<double> cpu, busy, wall, draws, screens, resident;
      double rss = 0;
      for (const Frame* f : byScene[name]) {
        rss = std::max(rss, f->peakRssMb);
        cpu.push_back(f->cost.cpuMs);
        busy.push_back(f->cost.busyMs);
        wall.push_back(f->cost.wallMs);
        draws.push_back(f->cost.drawCalls);
        screens.push_back(f->cost.screens);
        resident.push_back(f->cost.residentMb);
      }
      out.push_back({name,
                     {median(cpu), median(busy), median(wall), median(draws), median(screens), median(resident)},
                     maxOf(screens),
                     rss,
                     percentile(wall, 0.99)});
    }
    return out;
  }

  engine::SdlDisplay& display_;
  std::string pictures_;
  std::unique_ptr<GameApp> app_;
  std::vector<std::pair<engine::TouchPhase, engine::Vec2>> touches_;
  std::vector<Frame> frames_;
  std::string scene_;
  int sinceChange_ = 0;
  double firstFrameEnd_ = 0;
  double peakResidentMb_ = 0;
  size_t decodedBefore_ = 0;
  size_t drawingDecodesBefore_ = 0;
  std::string writable_;
};

}  // namespace

// Each call plays a new Flow from launch to tear-down. startMs must come from the same clock as
// wallMs, since the first-frame time is the difference of the two.
FlowFigures runGameFlow(engine::SdlDisplay& display, double startMs, const std::string& pictures) {
  return Flow(display, pictures).run(startMs);
}

}  // namespace bench
