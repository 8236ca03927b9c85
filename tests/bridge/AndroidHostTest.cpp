// The Android host's own Java classes (compiled against small stand-ins of the Android
// classes they use, the platform's picture, text and sound services among them) driving the
// Android build of the game's library through its JNI entry points on a real JVM, with a
// headless EGL context standing in for the GL surface. The library's device log lands in
// this program's own __android_log_write.

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "JniWarnings.h"

namespace {
// The events of the library's device log, in the order written. Nothing here empties it, so a
// count covers everything since the program started, and a test that expects exactly one event
// relies on no earlier test in the same process having logged it.
std::vector<std::string> g_events;
}  // namespace

// The device log the library writes: every line of the game's tag is one event.
extern "C" int __android_log_write(int /*priority*/, const char* tag, const char* text) {
  // A null tag or text is dropped before a string is built from it, and so are lines under other
  // tags.
  if (tag && text && std::string(tag) == "GhoulGlamParlor") g_events.emplace_back(text);
  return 1;
}

namespace {

namespace fs = std::filesystem;

// The design of 320 x 568 points at 2 pixels a point, so on this surface it fills every row and
// there are no bars.
constexpr int kWidth = 640, kHeight = 1136;
// Set by HostEnvironment::SetUp; env() may only be called after that.
JavaVM* g_vm = nullptr;
fs::path g_files;
// The latest context and its surface, kept so that the next makeHeadlessContext can destroy them
// and a test can release them.
EGLDisplay g_display = EGL_NO_DISPLAY;
EGLSurface g_surface = EGL_NO_SURFACE;
EGLContext g_context = EGL_NO_CONTEXT;

// The JNI environment of the calling thread. GetEnv does not attach a thread, so this works on the
// thread that created the JVM, the one the tests run on.
JNIEnv* env() {
  JNIEnv* e = nullptr;
  g_vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_4);
  return e;
}

// A GL ES 2 context on a pbuffer, current on this thread: the host's drawing thread. A
// second call loses the first context with everything in it, as Android may in the background.
int g_surfaceWidth = kWidth, g_surfaceHeight = kHeight;
// The insets the test gave the window (left, top, right, bottom pixels), bars and cutout met.
std::array<float, 4> g_insets{};

bool makeHeadlessContext(int width = kWidth, int height = kHeight) {
  g_surfaceWidth = width;
  g_surfaceHeight = height;
  g_insets = {};
  setenv("EGL_PLATFORM", "surfaceless", 0);
  EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return false;
  if (g_context != EGL_NO_CONTEXT) {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, g_context);
    eglDestroySurface(display, g_surface);
  }
  const EGLint configAttribs[] = {EGL_SURFACE_TYPE,
                                  EGL_PBUFFER_BIT,
                                  EGL_RENDERABLE_TYPE,
                                  EGL_OPENGL_ES2_BIT,
                                  EGL_RED_SIZE,
                                  8,
                                  EGL_GREEN_SIZE,
                                  8,
                                  EGL_BLUE_SIZE,
                                  8,
                                  EGL_ALPHA_SIZE,
                                  8,
                                  EGL_NONE};
  EGLConfig config;
  EGLint count = 0;
  if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count < 1) return false;
  const EGLint surfaceAttribs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttribs);
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
  g_display = display;
  g_surface = surface;
  g_context = context;
  return surface != EGL_NO_SURFACE && context != EGL_NO_CONTEXT && eglMakeCurrent(display, surface, surface, context);
}

// The same context on a new surface of another size, as a window resized keeps its context.
bool resizeHeadlessSurface(int width, int height) {
  EGLConfig config;
  EGLint count = 0;
  const EGLint configAttribs[] = {EGL_SURFACE_TYPE,
                                  EGL_PBUFFER_BIT,
                                  EGL_RENDERABLE_TYPE,
                                  EGL_OPENGL_ES2_BIT,
                                  EGL_RED_SIZE,
                                  8,
                                  EGL_GREEN_SIZE,
                                  8,
                                  EGL_BLUE_SIZE,
                                  8,
                                  EGL_ALPHA_SIZE,
                                  8,
                                  EGL_NONE};
  if (!eglChooseConfig(g_display, configAttribs, &config, 1, &count) || count < 1) return false;
  const EGLint surfaceAttribs[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  EGLSurface surface = eglCreatePbufferSurface(g_display, config, surfaceAttribs);
  if (surface == EGL_NO_SURFACE || !eglMakeCurrent(g_display, surface, surface, g_context)) return false;
  eglDestroySurface(g_display, g_surface);
  g_surface = surface;
  g_surfaceWidth = width;
  g_surfaceHeight = height;
  return true;
}

class HostEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    ASSERT_TRUE(makeHeadlessContext()) << "a headless EGL context";
    g_files = fs::temp_directory_path() / ("ggp-android-" + std::to_string(::getpid()));
    fs::remove_all(g_files);
    fs::create_directories(g_files);
    std::string classPath = "-Djava.class.path=" GGP_ANDROID_CLASSES;
    std::string libraryPath = "-Djava.library.path=" + fs::path(GGP_ANDROID_LIBRARY).parent_path().string();
    std::string files = "-Dghoulglam.stub.files=" + g_files.string();
    std::string assets = "-Dghoulglam.stub.assets=" GGP_ASSET_DIR;
    std::string language = "-Duser.language=fr";
    std::string headless = "-Djava.awt.headless=true";
    std::string checkJni = "-Xcheck:jni";
    std::string printer = "vfprintf";
    // The JVM's own log of every method run, for the test that every native and every
    // method the library calls by name is run by a test.
    std::string diagnostic = "-XX:+UnlockDiagnosticVMOptions";
    std::string touched = "-XX:+LogTouchedMethods";
    JavaVMOption options[] = {
        {diagnostic.data(), nullptr}, {touched.data(), nullptr},
        {classPath.data(), nullptr},  {libraryPath.data(), nullptr},
        {files.data(), nullptr},      {assets.data(), nullptr},
        {language.data(), nullptr},   {headless.data(), nullptr},
        {checkJni.data(), nullptr},   {printer.data(), reinterpret_cast<void*>(&bridge::jvmPrint)}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof options / sizeof options[0];
    args.options = options;
    JNIEnv* e = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&e), &args), JNI_OK);
  }
  void TearDown() override {
    // The activity finishes before the process ends: the game lets go of its sound then.
    JNIEnv* e = env();
    jclass driver = e->FindClass("com/kestrix/ghoulglamparlor/HostDriver");
    e->CallStaticVoidMethod(driver, e->GetStaticMethodID(driver, "finish", "()V"));
    if (e->ExceptionCheck()) e->ExceptionDescribe();
    e->ExceptionClear();
    e->DeleteLocalRef(driver);
    std::error_code ec;
    fs::remove_all(g_files, ec);
    EXPECT_EQ(bridge::jniWarnings(), "") << "the JVM's JNI checks warned";
  }
};

// Registered while the program's globals are initialised, before the tests run. GoogleTest takes
// ownership of the object and deletes it, so nothing here may.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new HostEnvironment);

// Calls HostDriver.method(signature, args...) and fails the test on a Java exception.
template <typename... Args>
void drive(const char* method, const char* signature, Args... args) {
  // The arguments travel through C varargs, where nothing converts them to the signature: callers
  // cast to jint or jlong themselves, and a jfloat goes as the double that JNI expects there. A
  // failed ASSERT leaves only this function, and the calling test goes on.
  JNIEnv* e = env();
  jclass driver = e->FindClass("com/kestrix/ghoulglamparlor/HostDriver");
  ASSERT_TRUE(driver);
  jmethodID id = e->GetStaticMethodID(driver, method, signature);
  ASSERT_TRUE(id) << method;
  e->CallStaticVoidMethod(driver, id, args...);
  // The exception is printed and cleared before failing, because hardly any JNI call is allowed
  // while one is pending and the rest of the test would break on it.
  if (e->ExceptionCheck()) {
    e->ExceptionDescribe();
    e->ExceptionClear();
    FAIL() << method << " threw";
  }
  e->DeleteLocalRef(driver);
}

// Runs the game for `count` frames. The tests reckon with 60 a second, so 4.5 * 60 is 270 frames,
// and no real time is waited for.
void frames(int count) { drive("frames", "(I)V", static_cast<jint>(count)); }

// Where the design area lies on the surface (pixels from its bottom-left) and its pixels a
// point: fitted by the smaller scale into what the insets leave, centred there.
struct Fit {
  float left, bottom, scale;
};
Fit designFit() {
  const float w = g_surfaceWidth - g_insets[0] - g_insets[2], h = g_surfaceHeight - g_insets[1] - g_insets[3];
  const float k = std::min(w / 320, h / 568);
  return {std::floor(g_insets[0] + (w - 320 * k) / 2), std::floor(g_insets[3] + (h - 568 * k) / 2), k};
}

// The design area's rows on the surface: its first row from the bottom, and how many.
std::pair<float, float> designRows() {
  const Fit f = designFit();
  return {f.bottom, 568 * f.scale};
}

// A design point in the surface's pixels from its top-left.
std::pair<float, float> designPoint(float x, float y) {
  const Fit f = designFit();
  return {f.left + x * f.scale, g_surfaceHeight - f.bottom - y * f.scale};
}

// A point of the 768 x 1024 canvas in the surface's pixels from its top-left.
std::pair<float, float> surfacePoint(float x, float y) { return designPoint(x / 768 * 320, y / 1024 * 568); }

// A tap at a surface pixel (from the top-left).
void tapPixel(float px, float py) {
  drive("touch", "(IIFF)V", static_cast<jint>(0), static_cast<jint>(7), px, py);
  frames(1);
  drive("touch", "(IIFF)V", static_cast<jint>(1), static_cast<jint>(7), px, py);
  frames(1);
}

// A tap at a point of the 768 x 1024 canvas.
void tap(float x, float y) {
  const auto [px, py] = surfacePoint(x, y);
  tapPixel(px, py);
}

// HostDriver.method(signature, arg...) answering a string; "" for null.
template <typename... Args>
std::string askDriver(const char* method, const char* signature, Args... args) {
  JNIEnv* e = env();
  jclass driver = e->FindClass("com/kestrix/ghoulglamparlor/HostDriver");
  auto value =
      static_cast<jstring>(e->CallStaticObjectMethod(driver, e->GetStaticMethodID(driver, method, signature), args...));
  if (e->ExceptionCheck()) {
    e->ExceptionDescribe();
    e->ExceptionClear();
    ADD_FAILURE() << method << " threw";
    value = nullptr;
  }
  const char* chars = value ? e->GetStringUTFChars(value, nullptr) : nullptr;
  std::string out = chars ? chars : "";
  if (chars) e->ReleaseStringUTFChars(value, chars);
  if (value) e->DeleteLocalRef(value);
  e->DeleteLocalRef(driver);
  return out;
}

std::string preference(const char* key) {
  jstring name = env()->NewStringUTF(key);
  std::string out = askDriver("preference", "(Ljava/lang/String;)Ljava/lang/String;", name);
  env()->DeleteLocalRef(name);
  return out;
}

// What the platform services' stand-ins were asked since the last call, one call a line.
std::string serviceCalls() { return askDriver("serviceCalls", "()Ljava/lang/String;"); }

// The search goes on one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa".
size_t countIn(const std::string& text, const std::string& fragment) {
  size_t n = 0;
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
  return n;
}

// The lines of `text` that start with `prefix`: one service's calls, in their order, without
// those the decoder's workers made meanwhile.
std::string linesStartingWith(const std::string& text, const std::string& prefix) {
  std::istringstream in(text);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    // Every kept line ends in a newline, so calls of one service that had others between them
    // become neighbours, and a search for "first\nsecond" tests their order.
    if (line.rfind(prefix, 0) == 0) out += line + "\n";
  }
  return out;
}

// Puts a preference in the host's store, with its type and value given as text. It has to come
// before start() for the game to begin with it.
void presetPreference(const char* key, const char* type, const char* value) {
  JNIEnv* e = env();
  jstring k = e->NewStringUTF(key), t = e->NewStringUTF(type), v = e->NewStringUTF(value);
  drive("presetPreference", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", k, t, v);
  e->DeleteLocalRef(k);
  e->DeleteLocalRef(t);
  e->DeleteLocalRef(v);
}

// The number of events that contain `fragment`; an event that contains it twice counts once.
size_t count(const std::string& fragment) {
  return static_cast<size_t>(std::count_if(g_events.begin(), g_events.end(),
                                           [&](const std::string& e) { return e.find(fragment) != e.npos; }));
}

std::string eventsText() {
  std::ostringstream out;
  for (const auto& e : g_events) out << e << '\n';
  return out.str();
}

// The host's sound adds its sounds up without a limiter: the library plays every bus at its
// plan's gain, which it logs once with the loudest sum the plan allows.
struct Plan {
  double gain = NAN, loudestDb = NAN;
};
Plan soundPlan() {
  const std::string gain = "every bus at ", loudest = "the loudest sum ";
  for (const auto& e : g_events) {
    const size_t g = e.find(gain), l = e.find(loudest);
    if (g != e.npos && l != e.npos) {
      return {std::atof(e.c_str() + g + gain.size()), std::atof(e.c_str() + l + loudest.size())};
    }
  }
  return {};
}

// The volume of every "pool.play SOUND volume V loop L" among `calls`.
std::vector<double> playVolumes(const std::string& calls) {
  std::vector<double> out;
  const std::string play = "pool.play ", volume = " volume ";
  for (size_t at = calls.find(play); at != calls.npos; at = calls.find(play, at + 1)) {
    const size_t v = calls.find(volume, at);
    if (v != calls.npos) out.push_back(std::atof(calls.c_str() + v + volume.size()));
  }
  return out;
}

// How many pixels of a row of the surface (from the bottom; its middle by default) are lit.
// One row of the surface's pixels (rows from the bottom), RGB.
std::vector<uint8_t> rowPixels(int row) {
  std::vector<uint8_t> rgba(static_cast<size_t>(g_surfaceWidth) * 4), rgb;
  // RGBA with unsigned bytes is the one format ES 2 always lets a program read, so alpha is read
  // as well and every fourth byte is dropped afterwards.
  glReadPixels(0, row, g_surfaceWidth, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  for (size_t i = 0; i < rgba.size(); ++i) {
    if (i % 4 != 3) rgb.push_back(rgba[i]);
  }
  return rgb;
}

int litPixels(int row = -1) {
  std::vector<uint8_t> pixels(static_cast<size_t>(g_surfaceWidth) * 4);
  glReadPixels(0, row < 0 ? g_surfaceHeight / 2 : row, g_surfaceWidth, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  int lit = 0;
  // A pixel is lit when its three channels add up to more than 60 of 765: (20, 20, 20) is not,
  // (21, 20, 20) is. The comparison comes before the +=, so each lit pixel adds one.
  for (int x = 0; x < g_surfaceWidth; ++x) lit += pixels[x * 4] + pixels[x * 4 + 1] + pixels[x * 4 + 2] > 60;
  return lit;
}

// Starts the host at the size of the latest context, so a test that wants another size calls
// makeHeadlessContext first.
void start() { drive("start", "(II)V", static_cast<jint>(g_surfaceWidth), static_cast<jint>(g_surfaceHeight)); }

// A Java int[] of `values` (a local reference, freed with the call's frame).
jintArray intArray(std::initializer_list<jint> values) {
  jintArray a = env()->NewIntArray(static_cast<jsize>(values.size()));
  env()->SetIntArrayRegion(a, 0, static_cast<jsize>(values.size()), values.begin());
  return a;
}

// The pixel size the platform's text engine was asked to set `text` at; 0 if it was not.
int textPixels(const std::string& calls, const std::string& text) {
  const auto at = calls.find("text " + text + " @");
  // The 7 is the length of "text " and " @" together, so atoi starts at the first digit after the
  // @. The length of `text` counts bytes, which keeps this right for accented letters.
  return at == std::string::npos ? 0 : std::atoi(calls.c_str() + at + text.size() + 7);
}

// Fingers in canvas points, as one MotionEvent: `action` for the pointer at `index`.
void fingers(int action, int index, const std::vector<int>& ids, const std::vector<std::pair<float, float>>& points) {
  JNIEnv* e = env();
  // `ids` and `points` run in parallel and need the same length. As in Android's own events, a
  // finger being lifted is still in both lists, with `index` its place in them and not its id.
  const auto n = static_cast<jsize>(ids.size());
  jintArray idArray = e->NewIntArray(n);
  jfloatArray xs = e->NewFloatArray(n), ys = e->NewFloatArray(n);
  for (jsize i = 0; i < n; ++i) {
    const jint id = ids[i];
    const auto [px, py] = surfacePoint(points[i].first, points[i].second);
    const jfloat x = px, y = py;
    e->SetIntArrayRegion(idArray, i, 1, &id);
    e->SetFloatArrayRegion(xs, i, 1, &x);
    e->SetFloatArrayRegion(ys, i, 1, &y);
  }
  drive("touches", "(II[I[F[F)V", static_cast<jint>(action), static_cast<jint>(index), idArray, xs, ys);
  e->DeleteLocalRef(idArray);
  e->DeleteLocalRef(xs);
  e->DeleteLocalRef(ys);
}

// The values of MotionEvent's ACTION_DOWN, ACTION_UP, ACTION_POINTER_DOWN and ACTION_POINTER_UP:
// the first finger down and the last one up have actions of their own.
constexpr int kDown = 0, kUp = 1, kPointerDown = 5, kPointerUp = 6;

TEST(AndroidHost, StartsDrawsTakesTouchesAndFollowsTheLifecycle) {
  start();
  EXPECT_EQ(preference("Scale_Ratio"), "1.0") << "the host reads what the game wrote, under its keys";
  EXPECT_EQ(preference("Ad_Gravity_Bottom"), "true");
  std::string mark;
  std::getline(std::ifstream(g_files / "assets" / ".installed"), mark);
  EXPECT_EQ(mark, "1 1") << "the copy is marked with the installed package's version and install time";
  EXPECT_FALSE(fs::exists(g_files / "assets.partial")) << "and put in place whole";
  frames(4.5 * 60);  // the splash, then the main screen's opening animation
  ASSERT_EQ(count(R"("name":"Main_Screen")"), 1u) << eventsText();
  EXPECT_EQ(count("missing_asset"), 0u) << "the unpacked assets are found:\n" << eventsText();
  EXPECT_GT(litPixels(), kWidth / 2) << "the main screen is drawn on the host's surface";
  for (const auto& e : g_events) EXPECT_EQ(e.find('\n'), std::string::npos) << "one line an event: " << e;
  const std::string opening = serviceCalls();
  EXPECT_GT(countIn(opening, "decode "), 5u) << "the pictures come from the platform's decoder:\n" << opening;
  EXPECT_NE(opening.find("music.source"), std::string::npos) << opening;
  EXPECT_NE(linesStartingWith(opening, "music.").find("music.looping true\nmusic.start"), std::string::npos) << opening;

  // A finger whose lift the host never reported: the next gesture's first finger still plays.
  drive("touch", "(IIFF)V", static_cast<jint>(0), static_cast<jint>(5), kWidth * 0.9f, kHeight * 0.5f);
  frames(1);
  tap(384, 100);  // play
  frames(2 * 60);
  EXPECT_EQ(count(R"("name":"CharacterSelection")"), 1u) << "the touch reached the game:\n" << eventsText();
  const std::string played = serviceCalls();
  EXPECT_NE(played.find("pool.load particle 1.mp3"), std::string::npos) << played;
  const Plan plan = soundPlan();
  EXPECT_LE(plan.loudestDb, -1.0) << "no sum of the sounds reaches full scale:\n" << eventsText();
  EXPECT_GT(plan.gain, 0.3) << eventsText();
  const auto volumes = playVolumes(played);
  ASSERT_FALSE(volumes.empty()) << played;
  for (const double v : volumes) EXPECT_NEAR(v, plan.gain, 1e-4) << "at the plan's full volume:\n" << played;

  frames(60);
  drive("back", "()V");
  frames(2 * 60);
  EXPECT_EQ(count(R"("name":"Main_Screen")"), 2u) << "the back key leads home again";

  serviceCalls();
  drive("pause", "()V");
  EXPECT_EQ(count("music_paused"), 1u);
  EXPECT_TRUE(fs::is_regular_file(g_files / "UserDefault.plist")) << "the store is in the app's files folder";
  EXPECT_NE(serviceCalls().find("music.pause"), std::string::npos) << "the platform's player pauses";
  drive("resume", "()V");
  frames(1);
  EXPECT_EQ(count("music_resumed"), 1u);
  EXPECT_NE(serviceCalls().find("music.start"), std::string::npos) << "and plays on";

  // The context and everything in it is gone; a new one comes with a new surface.
  ASSERT_TRUE(makeHeadlessContext());
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  drive("surface", "(II)V", static_cast<jint>(kWidth), static_cast<jint>(kHeight));
  frames(2);
  EXPECT_EQ(count("event_come_to_foreground"), 1u) << "a new context after the background";
  frames(30);
  EXPECT_GT(litPixels(), kWidth / 2) << "every picture uploaded again into the new context";

  JNIEnv* e = env();
  jclass bridge = e->FindClass("com/kestrix/ghoulglamparlor/AndroidJNI");
  ASSERT_TRUE(bridge);
  jstring request = e->NewStringUTF("89");
  e->CallStaticVoidMethod(bridge, e->GetStaticMethodID(bridge, "ScaleMyView", "(Ljava/lang/String;)V"), request);
  EXPECT_FALSE(e->ExceptionCheck());
  e->DeleteLocalRef(request);
  e->DeleteLocalRef(bridge);
  EXPECT_EQ(count("89 View Scale"), 1u);
}

// The whole surface, bottom row first, RGBA.
std::vector<uint8_t> surfacePixels() {
  std::vector<uint8_t> rgba(static_cast<size_t>(g_surfaceWidth) * g_surfaceHeight * 4);
  glReadPixels(0, 0, g_surfaceWidth, g_surfaceHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return rgba;
}

// The share of pixels of which a channel is off by more than 32, as the browser test counts them.
double shareDiffering(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  size_t off = 0;
  for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
    int most = 0;
    for (size_t k = 0; k < 3; ++k) most = std::max(most, std::abs(a[i + k] - b[i + k]));
    off += most > 32;
  }
  return static_cast<double>(off) / static_cast<double>(a.size() / 4);
}

// To the background and back on a new drawing context, as GLSurfaceView loses its own, then
// one frame.
void loseTheContextInTheBackground() {
  drive("pause", "()V");
  ASSERT_TRUE(makeHeadlessContext());
  glClearColor(1, 1, 1, 1);  // what a picture lost with the context would show
  glClear(GL_COLOR_BUFFER_BIT);
  drive("resume", "()V");
  drive("surface", "(II)V", static_cast<jint>(kWidth), static_cast<jint>(kHeight));
  frames(1);
}

// What a child made is on the GPU only: the salon's hair, kept in offscreen tiles, and the
// spa's mask painted with the finger still down. Both come back on the new context.
TEST(AndroidHost, ALostContextGivesBackTheSalonsHairAndTheSpasPaintMidStroke) {
  start();
  frames(4.5 * 60);
  tap(384, 100);  // play
  frames(3.5 * 60);
  tap(384, 600);  // the first girl
  frames(3.5 * 60);
  tap(225, 680);  // the salon
  frames(4 * 60);
  ASSERT_EQ(count(R"("name":"HairSalon")"), 1u) << eventsText();
  const auto salon = surfacePixels();
  loseTheContextInTheBackground();
  EXPECT_LT(shareDiffering(salon, surfacePixels()), 0.0025) << "her hair, as it was";

  drive("back", "()V");
  frames(3 * 60);
  tap(565, 680);  // the spa
  frames(5 * 60);
  ASSERT_EQ(count(R"("name":"halloween_spa")"), 1u) << eventsText();
  const auto [bx, by] = surfacePoint(210, 90);  // the first brush
  drive("touch", "(IIFF)V", static_cast<jint>(0), static_cast<jint>(3), bx, by);
  frames(1);
  const std::pair<float, float> stroke[] = {{300, 500}, {380, 560}, {450, 600}, {420, 520}, {330, 480}};
  for (const auto& [x, y] : stroke) {
    const auto [px, py] = surfacePoint(x, y);
    drive("touch", "(IIFF)V", static_cast<jint>(2), static_cast<jint>(3), px, py);
    frames(1);
  }
  const auto painting = surfacePixels();
  loseTheContextInTheBackground();
  EXPECT_LT(shareDiffering(painting, surfacePixels()), 0.0025) << "the paint, as it was";
  const auto [ux, uy] = surfacePoint(350, 650);
  drive("touch", "(IIFF)V", static_cast<jint>(2), static_cast<jint>(3), ux, uy);
  frames(1);
  drive("touch", "(IIFF)V", static_cast<jint>(1), static_cast<jint>(3), ux, uy);
  frames(1);
  EXPECT_EQ(count("pixels were lost"), 0u) << eventsText();
}

// Every scene, with the device's French: pictures and label text from the Java services.
TEST(AndroidHost, DrawsEverySceneWithThePlatformsPicturesAndText) {
  start();
  frames(4.5 * 60);
  tap(384, 100);  // play
  frames(3.5 * 60);
  tap(384, 600);  // the first girl
  frames(3.5 * 60);
  ASSERT_EQ(count(R"("name":"LevelSelection")"), 1u) << eventsText();
  EXPECT_GT(litPixels(), kWidth / 2);
  const std::string levels = serviceCalls();
  EXPECT_EQ(textPixels(levels, "Salon de coiffure"), 60)
      << "the activity names set by the platform's text engine, in the device's French, 30 points (it fits its "
         "plate) at 2 pixels a point:\n"
      << levels;
  const struct {
    float x, y;
    const char* scene;
  } activities[] = {
      {225, 680, "HairSalon"}, {565, 680, "halloween_spa"}, {225, 275, "P3_MakeUp_View"}, {565, 275, "P4_DressUp"}};
  for (const auto& a : activities) {
    tap(a.x, a.y);
    frames(4 * 60);
    EXPECT_EQ(count(std::string(R"("name":")") + a.scene + "\""), 1u) << a.scene << "\n" << eventsText();
    EXPECT_GT(litPixels(), kWidth / 2) << a.scene;
    drive("back", "()V");
    frames(3 * 60);
  }
  EXPECT_EQ(count("missing_asset"), 0u) << eventsText();
  EXPECT_EQ(count("cannot be set"), 0u) << "every label set:\n" << eventsText();
  const std::string calls = serviceCalls();
  EXPECT_NE(calls.find("pool.stop"), std::string::npos) << "leaving an activity stops its sounds:\n" << calls;
}

// The preferences are set before the start, with no settings file yet in place. The file has to
// exist as soon as start() returns, before any frame, and the labels then show that the copied
// language is the one used.
TEST(AndroidHost, AGameWithNoSettingsFileStartsFromTheHostsCopy) {
  presetPreference("IsLocalAppLanguage", "bool", "true");
  presetPreference("MyMultiLanguageID", "int", "5");
  start();
  EXPECT_TRUE(fs::is_regular_file(g_files / "UserDefault.plist"));
  frames(4.5 * 60);
  tap(384, 100);
  frames(3.5 * 60);
  tap(384, 600);
  frames(3.5 * 60);
  EXPECT_NE(serviceCalls().find("text 헤어 살롱"), std::string::npos)
      << "the language the player picked before (Korean), not the device's French";
}

// A 1080 x 2400 phone: the design fitted by its width (a circle stays a circle), the rows above
// and below it showing more of the scene (not its edge rows drawn out), touches mapped the same
// way, and label text set at the surface's 3.375 pixels a point.
TEST(AndroidHost, ATallPhoneKeepsTheDesignsProportionsAndSetsTextAtItsOwnDensity) {
  ASSERT_TRUE(makeHeadlessContext(1080, 2400));
  start();
  frames(4.5 * 60);
  ASSERT_EQ(count(R"("name":"Main_Screen")"), 1u) << eventsText();
  const auto [bottom, rows] = designRows();
  EXPECT_EQ(bottom, 241);
  EXPECT_EQ(rows, 1917);
  EXPECT_GT(litPixels(), 1080 / 2) << "the scene is drawn";
  // Beyond the design area: more of the scene, lit, and not its edge row over and over.
  EXPECT_GT(litPixels(5), 1080 / 2) << "below it";
  EXPECT_GT(litPixels(2400 - 5), 1080 / 2) << "above it";
  EXPECT_NE(rowPixels(5), rowPixels(static_cast<int>(bottom))) << "the row below is not the edge row again";
  EXPECT_NE(rowPixels(2400 - 5), rowPixels(static_cast<int>(bottom + rows) - 1)) << "nor the one above";
  tap(384, 100);  // play
  frames(3.5 * 60);
  ASSERT_EQ(count(R"("name":"CharacterSelection")"), 1u) << "the touch lands on what is shown:\n" << eventsText();
  tap(384, 600);
  frames(3.5 * 60);
  const std::string calls = serviceCalls();
  ASSERT_EQ(count(R"("name":"LevelSelection")"), 1u) << eventsText();
  EXPECT_EQ(textPixels(calls, "Salon de coiffure"), 101) << "30 points at 3.375 pixels a point:\n" << calls;
  EXPECT_EQ(count("missing_asset"), 0u);
}

// The window's insets as Android 15 gives an app drawn edge to edge: a tablet's 48 dp
// navigation bar and a cutout at the top. The design shrinks into what they leave, so the
// salon's tool tray stands clear of the bar and is hit where it is drawn (and not where it
// would be drawn were the insets ignored); then the window changes size mid-activity (a split
// screen dragged) with new insets, and the salon goes on as it was, re-laid on the new shape.
TEST(AndroidHost, TheTrayKeepsClearOfTheBarsAndCutoutAndASizeChangeKeepsTheActivity) {
  ASSERT_TRUE(makeHeadlessContext(1536, 2048));
  start();
  EXPECT_NE(serviceCalls().find("window.decorFitsSystemWindows false"), std::string::npos)
      << "the host lays its window out edge to edge";
  const int navigationBar = 96, cutout = 80;  // 48 dp and 40 dp at 2 pixels a dp
  drive("insets", "([I[I)V", intArray({0, 0, 0, navigationBar}), intArray({0, cutout, 0, 0}));
  g_insets = {0, static_cast<float>(cutout), 0, static_cast<float>(navigationBar)};
  frames(4.5 * 60);
  ASSERT_EQ(count(R"("name":"Main_Screen")"), 1u) << eventsText();
  EXPECT_EQ(count(R"("event":"screen")"), 0u) << "insets that come with the surface are the first screen's";
  const auto [bottom, rows] = designRows();
  EXPECT_GE(bottom, navigationBar) << "the design area stands on the bar";
  EXPECT_LE(bottom + rows, 2048 - cutout) << "and under the cutout";
  EXPECT_GT(litPixels(navigationBar / 2), 1536 / 2) << "the scene runs on under the bar";
  tap(384, 100);  // play
  frames(3.5 * 60);
  tap(384, 600);  // the first girl
  frames(3.5 * 60);
  tap(225, 680);  // the salon
  frames(4 * 60);
  ASSERT_EQ(count(R"("name":"HairSalon")"), 1u) << eventsText();

  // The tray's page arrow (its picture at design point 306, 103): its drawn place is above the
  // bar; where it would be drawn with no insets, a tap finds nothing.
  const auto [arrowX, arrowY] = designPoint(306, 103);
  EXPECT_LT(arrowY, 2048 - navigationBar) << "the arrow is clear of the bar";
  const std::array<float, 4> kept = g_insets;
  g_insets = {};
  const auto [unsafeX, unsafeY] = designPoint(306, 103);
  g_insets = kept;
  const size_t clicks = count(R"("file":"other sound.mp3")");
  tapPixel(unsafeX, unsafeY + 40);  // where the arrow would be without the bars, and not is
  frames(30);
  EXPECT_EQ(count(R"("file":"other sound.mp3")"), clicks) << "nothing there";
  tapPixel(arrowX, arrowY);
  frames(30);
  EXPECT_EQ(count(R"("file":"other sound.mp3")"), clicks + 1) << "page 2, hit where drawn:\n" << eventsText();

  // The window becomes a split screen's half with its own bars: the same salon, re-laid.
  ASSERT_TRUE(resizeHeadlessSurface(1080, 1100));
  g_insets = {0, 0, 0, 63};
  drive("surfaceChanged", "(II)V", static_cast<jint>(1080), static_cast<jint>(1100));
  drive("insets", "([I[I)V", intArray({0, 0, 0, 63}), intArray({0, 0, 0, 0}));
  frames(30);
  EXPECT_EQ(count(R"("name":"HairSalon")"), 1u) << "no new scene: the activity goes on";
  EXPECT_EQ(count(R"("event":"screen","width":1080,"height":1100)"), 2u) << "the new size, then its insets:\n"
                                                                         << eventsText();
  EXPECT_GT(litPixels(), 1080 / 2) << "drawn at the new size";
  const auto [nextX, nextY] = designPoint(306, 103);
  tapPixel(nextX, nextY);
  frames(30);
  EXPECT_EQ(count(R"("file":"other sound.mp3")"), clicks + 2) << "page 3: the page it was on is kept";
  EXPECT_EQ(count("missing_asset"), 0u);
}

TEST(AndroidHost, ARendererThatCannotStartSaysSoInsteadOfABlackScreen) {
  ASSERT_TRUE(eglMakeCurrent(g_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT));  // nothing to draw with
  start();
  frames(3);
  EXPECT_NE(serviceCalls().find("message Cet appareil ne peut pas afficher les images du jeu."), std::string::npos)
      << "in the device's French";
  EXPECT_EQ(count("renderer: cannot start"), 1u) << eventsText();
}

TEST(AndroidHost, TwoAndFiveFingersAreDeliveredAsOnTheDesktop) {
  start();
  frames(4.5 * 60);
  // Five fingers on play between two frames, lifted out of order: one press, one scene change.
  const std::vector<std::pair<float, float>> at = {{384, 100}, {380, 104}, {390, 96}, {384, 100}, {386, 98}};
  std::vector<int> ids;
  std::vector<std::pair<float, float>> down;
  // Both lists grow before each event, so an event names every finger down so far. Only the first
  // is a plain down, and no frame runs until all five are on the button.
  for (int i = 0; i < 5; ++i) {
    ids.push_back(i);
    down.push_back(at[i]);
    fingers(i == 0 ? kDown : kPointerDown, i, ids, down);
  }
  frames(6);
  // Fingers are lifted by id, and the index is looked up anew because it shifts: 2 is at index 2,
  // then 0, 1 and 3 are each at index 0 when their turn comes. An id is erased only after its
  // event, which still has to list it. Finger 4 remains for the final up.
  for (const int lifted : {2, 0, 1, 3}) {
    const auto it = std::find(ids.begin(), ids.end(), lifted);
    const int index = static_cast<int>(it - ids.begin());
    fingers(kPointerUp, index, ids, down);
    ids.erase(it);
    down.erase(down.begin() + index);
  }
  fingers(kUp, 0, ids, down);
  frames(3 * 60);
  // The fragment includes the event's kind, so other events that carry the same name are not
  // counted.
  EXPECT_EQ(count(R"("scene","name":"CharacterSelection")"), 1u) << eventsText();
  EXPECT_EQ(count(R"("event":"transition")"), 1u);
  EXPECT_EQ(count(R"("file":"particle 1.mp3")"), 1u);

  // Two fingers on the next arrow, one lifted before the other: one flip to the next girl.
  fingers(kDown, 0, {0}, {{700, 360}});
  fingers(kPointerDown, 1, {0, 1}, {{700, 360}, {704, 362}});
  frames(2);
  fingers(kPointerUp, 1, {0, 1}, {{700, 360}, {704, 362}});
  fingers(kUp, 0, {0}, {{700, 360}});
  frames(90);
  EXPECT_EQ(count(R"("file":"Character window flip.mp3")"), 1u) << eventsText();
}

TEST(AndroidHost, SoundCallsReachThePlatformWithTheirFilesVolumesLoopsAndStops) {
  start();
  frames(4.5 * 60);
  serviceCalls();
  tap(568, 100);  // music off
  frames(10);
  tap(683, 100);  // sound off
  frames(10);
  const std::string off = serviceCalls();
  const Plan plan = soundPlan();
  const std::string pool = linesStartingWith(off, "pool.");
  const size_t tapped = pool.find("pool.load other sound.mp3 -> 2\npool.play 2 volume ");
  ASSERT_NE(tapped, std::string::npos) << off;
  EXPECT_NEAR(playVolumes(pool.substr(tapped)).front(), plan.gain, 1e-4) << "at the plan's full volume:\n" << off;
  EXPECT_NE(off.find("music.volume 0.0"), std::string::npos) << "music off is its volume at 0:\n" << off;
  EXPECT_NE(off.find("pool.volume 1 0.0"), std::string::npos) << "sound off silences what plays:\n" << off;
  tap(568, 100);  // music on again
  frames(10);
  // Back at full volume, or ducked under a spoken line that is still playing.
  const std::string back = serviceCalls();
  EXPECT_NE(back.find("pool.play 2 volume 0.0 loop 0"), std::string::npos) << "the sound stays off for what comes:\n"
                                                                           << back;
  const auto at = back.rfind("music.volume ");
  ASSERT_NE(at, std::string::npos) << back;
  EXPECT_GT(std::atof(back.c_str() + at + 13), 0.35 * plan.gain) << back;
  EXPECT_LE(std::atof(back.c_str() + at + 13), plan.gain + 1e-4) << "never over the plan's gain:\n" << back;
}

TEST(AndroidHost, TheHostHasEveryMethodTheGameCallsAndTheLibraryEveryNativeTheHostDeclares) {
  std::ifstream table(GGP_ANDROID_HOST "/native-calls.txt");
  JNIEnv* e = env();
  int calls = 0;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string cls, method, signature;
    fields >> cls >> method >> signature;
    jclass found = e->FindClass(("com/kestrix/ghoulglamparlor/" + cls).c_str());
    e->ExceptionClear();
    ASSERT_TRUE(found) << cls;
    EXPECT_TRUE(e->GetStaticMethodID(found, method.c_str(), signature.c_str())) << cls << '.' << method << signature;
    e->ExceptionClear();
    e->DeleteLocalRef(found);
    ++calls;
  }
  EXPECT_GT(calls, 30) << "the table was read";

  void* library = dlopen(GGP_ANDROID_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_TRUE(library);
  std::ifstream natives(GGP_ANDROID_NATIVES);
  int checked = 0;
  for (std::string symbol; std::getline(natives, symbol);) {
    if (symbol.empty()) continue;
    EXPECT_TRUE(dlsym(library, symbol.c_str())) << symbol;
    ++checked;
  }
  EXPECT_EQ(checked, 12) << "the list of natives was read";
  dlclose(library);
}

// The whole file as text, or "" when it cannot be opened. Callers therefore look for text that has
// to be there before they rely on something being absent.
std::string slurp(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(AndroidHost, TheHostCallsNothingNewerThanItsMinSdk) {
  std::vector<std::pair<std::string, std::string>> banned;  // the call, its API level
  std::istringstream list(slurp(GGP_ANDROID_HOST "/api-above-min-sdk.txt"));
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    banned.emplace_back(line.substr(0, line.rfind(' ')), line.substr(line.rfind(' ') + 1));
  }
  ASSERT_GT(banned.size(), 10u);
  const std::string gradle = slurp(GGP_ANDROID_HOST "/app/build.gradle");
  EXPECT_NE(gradle.find("minSdk 21"), std::string::npos) << "the list is for minSdk 21";
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(GGP_ANDROID_HOST "/app/src/main/java")) {
    if (entry.path().extension() != ".java") continue;
    ++files;
    const std::string text = slurp(entry.path());
    const auto marked = text.find("@TargetApi(");
    const int allowed = marked == std::string::npos ? 21 : std::atoi(text.c_str() + marked + 11);
    std::istringstream source(text);
    int number = 0;
    for (std::string line; std::getline(source, line);) {
      ++number;
      const auto code = line.substr(0, line.find("//"));
      for (const auto& [call, level] : banned) {
        if (std::stoi(level) <= allowed) continue;
        EXPECT_EQ(code.find(call), std::string::npos)
            << entry.path().filename().string() << ":" << number << " calls " << call << " (API " << level << ")";
      }
    }
  }
  EXPECT_GT(files, 10);
}

TEST(AndroidHost, TheReleaseBuildIsWhatTheStoreAsks) {
  const std::string gradle = slurp(GGP_ANDROID_HOST "/app/build.gradle");
  for (const char* wanted : {"targetSdk 35", "compileSdk 35", "ndkVersion '27.", "keystore.properties",
                             "native-calls.txt", "minifyEnabled true", "art/assets-manifest.txt", "makeGameAssets",
                             "useLegacyPackaging false", "'assets', '--no-install'"}) {
    EXPECT_NE(gradle.find(wanted), std::string::npos) << wanted;
  }
  // A plugin that supports compileSdk 35 and packs native libraries 16 KB-aligned: 8.5.1 on.
  const std::string root = slurp(GGP_ANDROID_HOST "/build.gradle");
  const std::regex plugin(R"(id 'com\.android\.application' version '(\d+)\.(\d+)\.(\d+)')");
  std::smatch version;
  ASSERT_TRUE(std::regex_search(root, version, plugin)) << root;
  const int v = std::stoi(version[1]) * 10000 + std::stoi(version[2]) * 100 + std::stoi(version[3]);
  EXPECT_GE(v, 80501) << version[0];
  EXPECT_NE(slurp(GGP_ANDROID_HOST "/settings.gradle").find("GradleVersion.version('8.9')"), std::string::npos)
      << "the Gradle its plugin needs";
  const std::string manifest = slurp(GGP_ANDROID_HOST "/app/src/main/AndroidManifest.xml");
  EXPECT_NE(manifest.find(R"(android:icon="@mipmap/ic_launcher")"), std::string::npos);
  const std::string adaptive = slurp(GGP_ANDROID_HOST "/app/src/main/res/mipmap-anydpi-v26/ic_launcher.xml");
  for (const char* layer : {"<background android:drawable=\"@mipmap/ic_launcher_background\"",
                            "<foreground android:drawable=\"@mipmap/ic_launcher_foreground\"",
                            "<monochrome android:drawable=\"@mipmap/ic_launcher_monochrome\""}) {
    EXPECT_NE(adaptive.find(layer), std::string::npos) << layer;
  }
  // Folding, a split-screen resize, a new density, font scale or language: no recreation.
  const std::string attribute = "android:configChanges=\"";
  const auto at = manifest.find(attribute) + attribute.size();
  ASSERT_GT(at, attribute.size());
  std::set<std::string> handled;
  std::istringstream flags(manifest.substr(at, manifest.find('"', at) - at));
  for (std::string flag; std::getline(flags, flag, '|');) handled.insert(flag);
  for (const char* change : {"orientation", "screenSize", "smallestScreenSize", "screenLayout", "density", "fontScale",
                             "locale", "layoutDirection", "keyboardHidden", "uiMode"}) {
    EXPECT_TRUE(handled.count(change)) << change;
  }
  EXPECT_NE(slurp(GGP_ANDROID_HOST "/../../.gitignore").find("keystore.properties"), std::string::npos)
      << "the signing secrets are never committed";
}

TEST(AndroidHost, TheManifestAsksForNoNetworkNoAdvertisingIdAndNoLocation) {
  std::ifstream in(GGP_ANDROID_HOST "/app/src/main/AndroidManifest.xml");
  std::stringstream text;
  text << in.rdbuf();
  const std::string manifest = text.str();
  ASSERT_NE(manifest.find("<manifest"), std::string::npos);
  std::istringstream lines(manifest);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("uses-permission") == std::string::npos) continue;
    // A line with tools:node="remove" tells the manifest merger to strip a permission that a
    // library brings in, so a banned name is allowed there. The check goes line by line: keep each
    // uses-permission and its attributes on one line.
    const bool removed = line.find(R"(tools:node="remove")") != std::string::npos;
    for (const char* banned : {"INTERNET", "AD_ID", "LOCATION", "READ_PHONE_STATE", "ACCESS_NETWORK_STATE"}) {
      EXPECT_TRUE(line.find(banned) == std::string::npos || removed) << line;
    }
  }
}

template <typename Result, typename... Args>
Result askDriverValue(Result (JNIEnv::*call)(jclass, jmethodID, ...), const char* method, const char* signature,
                      Args... args) {
  JNIEnv* e = env();
  jclass driver = e->FindClass("com/kestrix/ghoulglamparlor/HostDriver");
  const Result value = (e->*call)(driver, e->GetStaticMethodID(driver, method, signature), args...);
  if (e->ExceptionCheck()) {
    e->ExceptionDescribe();
    e->ExceptionClear();
    ADD_FAILURE() << method << " threw";
  }
  e->DeleteLocalRef(driver);
  return value;
}

int dialogsShown() { return askDriverValue(&JNIEnv::CallStaticIntMethod, "dialogsShown", "()I"); }

// The showing gate: its title, question, typed answer and keys, one a line.
std::vector<std::string> gateShown() {
  std::vector<std::string> lines;
  std::istringstream in(askDriver("gateShown", "()Ljava/lang/String;"));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The showing gate's keypad, its keys' labels in order.
std::string keypad() {
  std::string keys;
  const auto shown = gateShown();
  for (size_t i = 3; i < shown.size(); ++i) keys += shown[i] + " ";
  return keys;
}

int gateSum() { return askDriverValue(&JNIEnv::CallStaticIntMethod, "gateSum", "()I"); }

void typeOnGate(const std::string& keys) {
  jstring text = env()->NewStringUTF(keys.c_str());
  drive("typeOnGate", "(Ljava/lang/String;)V", text);
  env()->DeleteLocalRef(text);
}

void pressGate(bool ok) { drive("pressGate", "(Z)V", ok ? JNI_TRUE : JNI_FALSE); }

void gateClock(long millis) { drive("gateClock", "(J)V", static_cast<jlong>(millis)); }

bool shared() { return serviceCalls().find("startActivity") != std::string::npos; }

// A question for a reader: the two numbers in the device's French words, no digit shown; the
// answer on a keypad of the ten digits in a new order each time; a wrong answer, Cancel or the
// back key locks the gate for five seconds; one gate at a time.
TEST(AndroidHost, TheGateAsksInWordsOnAShuffledKeypadAndLocksAfterAWrongAnswerOrACancel) {
  start();
  std::ofstream(g_files / "Image_Save.png") << "picture";
  gateClock(1000);
  for (int i = 0; i < 20; ++i) drive("share", "()V");
  EXPECT_EQ(dialogsShown(), 1) << "twenty fast taps: one gate";
  auto shown = gateShown();
  ASSERT_GE(shown.size(), 13u);
  EXPECT_EQ(shown[0], "Pour un adulte");
  EXPECT_NE(shown[1].find("Combien font "), std::string::npos) << shown[1];
  EXPECT_EQ(shown[1].find_first_of("0123456789"), std::string::npos) << "no digit to read off: " << shown[1];
  std::set<std::string> orders = {keypad()};
  std::vector<std::string> keys(shown.begin() + 3, shown.end());
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "\xe2\x8c\xab"}))
      << "each digit once, and the key that takes one back";
  const int sum = gateSum();
  ASSERT_GT(sum, 40) << shown[1];

  typeOnGate(std::to_string(sum + 1));
  pressGate(true);
  EXPECT_FALSE(shared()) << "a wrong answer shares nothing";
  gateClock(5999);
  drive("share", "()V");
  EXPECT_EQ(dialogsShown(), 1) << "and locks the gate for five seconds";

  const struct {
    const char* how;
    const char* method;
    const char* signature;
  } cancels[] = {{"Cancel", "pressGate", "(Z)V"}, {"the back key", "cancelGate", "()V"}};
  long now = 6000;
  for (const auto& c : cancels) {
    gateClock(now);
    drive("share", "()V");
    ASSERT_EQ(gateShown().size(), shown.size()) << c.how;
    orders.insert(keypad());
    if (std::string(c.method) == "pressGate") {
      pressGate(false);
    } else {
      drive(c.method, c.signature);
    }
    const int before = dialogsShown();
    gateClock(now + 4999);
    drive("share", "()V");
    EXPECT_EQ(dialogsShown(), before) << c.how << " locks the gate too";
    now += 5000;
  }
  gateClock(now);
  drive("share", "()V");
  orders.insert(keypad());
  EXPECT_GE(orders.size(), 2u) << "the keys move from one gate to the next";
  const std::string answer = std::to_string(gateSum());
  typeOnGate("9");
  typeOnGate("\xe2\x8c\xab");  // a slip taken back
  typeOnGate(answer);
  EXPECT_EQ(gateShown()[2], answer) << "the typed answer shows";
  pressGate(true);
  const std::string calls = serviceCalls();
  EXPECT_NE(calls.find("startActivity"), std::string::npos) << "the right sum opens the share sheet";
  EXPECT_NE(calls.find("chooser Partager le look"), std::string::npos) << "titled in French:\n" << calls;
}

// A package whose table of the host's words does not read (here: none at all): the gate
// lets nothing through rather than open without its rules.
TEST(AndroidHost, WithoutItsTableTheGateLetsNothingThrough) {
  const fs::path empty = g_files / "no-assets";
  fs::create_directories(empty);
  jstring dir = env()->NewStringUTF(empty.c_str());
  drive("packagedAssets", "(Ljava/lang/String;)V", dir);
  env()->DeleteLocalRef(dir);
  start();
  frames(10);
  std::ofstream(g_files / "Image_Save.png") << "picture";
  gateClock(1000);
  drive("share", "()V");
  jstring token = env()->NewStringUTF("remove");
  drive("askGrownUp", "(Ljava/lang/String;)V", token);
  env()->DeleteLocalRef(token);
  frames(2);
  EXPECT_EQ(dialogsShown(), 0);
  EXPECT_FALSE(shared());
}

// A configuration the activity does not handle makes it anew with the gate open: the new one
// shows the same question, the answer typed so far, and passing it does what was asked; and a
// gate opens again afterwards.
TEST(AndroidHost, AnOpenGateSurvivesTheActivitysRecreation) {
  start();
  std::ofstream(g_files / "Image_Save.png") << "picture";
  gateClock(1000);
  drive("share", "()V");
  const std::string answer = std::to_string(gateSum());
  typeOnGate(answer.substr(0, 1));
  const auto before = gateShown();
  drive("recreate", "()V");
  ASSERT_EQ(dialogsShown(), 2) << "the new activity shows the gate";
  EXPECT_EQ(gateShown(), before) << "as it was";
  typeOnGate(answer.substr(1));
  pressGate(true);
  EXPECT_TRUE(shared()) << "through the new activity";
  drive("share", "()V");
  EXPECT_EQ(dialogsShown(), 3) << "and the next share asks again";
}

// One look kept in the book before the game starts: girl 1 in her plain things.
fs::path keptLook() {
  const fs::path book = g_files / "LookBook";
  fs::create_directories(book);
  std::ofstream look(book / "look-000001.plist");
  look << R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>girl</key><integer>1</integer>)";
  for (const char* key : {"eye_ball", "lips", "eye_lashes", "eye_shadow", "blush", "outfit1", "outfit2", "outfit3",
                          "outfit4", "outfit5", "outfit6"}) {
    look << "<key>" << key << "</key><integer>0</integer>";
  }
  look << "</dict></plist>";
  look.close();
  for (const char* file : {"look-000001.png", "look-000001-thumb.png"}) {
    fs::copy_file(fs::path(GGP_ASSET_DIR) / "LookBook_card.png", book / file);
  }
  return book;
}

// The look book's removal waits for the host's gate, and the grown-up's answer reaches the
// game on the drawing thread.
TEST(AndroidHost, TheLookBooksRemovalWaitsForTheGate) {
  const fs::path book = keptLook();
  start();
  frames(4.5 * 60);
  tap(228, 100);  // the book
  frames(2 * 60);
  tap(150, 690);  // the look
  frames(60);
  gateClock(1000);
  tap(568, 95);  // remove
  ASSERT_EQ(dialogsShown(), 1) << eventsText();
  const std::string answer = std::to_string(gateSum());
  typeOnGate(answer);
  frames(30);
  EXPECT_TRUE(fs::exists(book / "look-000001.plist")) << "nothing removed before the answer";
  pressGate(true);
  frames(30);
  EXPECT_EQ(count("look book: look 1 removed"), 1u) << eventsText();
  EXPECT_FALSE(fs::exists(book / "look-000001.plist"));
}

// From the main screen into the spa, girl 1.
void intoTheSpa() {
  frames(4.5 * 60);
  tap(384, 100);  // play
  frames(3.5 * 60);
  tap(384, 600);  // the first girl
  frames(3.5 * 60);
  tap(565, 680);  // the spa
  frames(4 * 60);
  ASSERT_EQ(count(R"("name":"halloween_spa")"), 1u) << eventsText();
}

// The stream the pool last started for a looping effect, from its record; 0 if none.
int loopStream(const std::string& calls) {
  const auto at = calls.rfind(" loop -1 -> ");
  return at == std::string::npos ? 0 : std::atoi(calls.c_str() + at + 12);
}

constexpr int kCancel = 3;

// The host hands a new sound a channel that sounds nothing: a tool's loop goes on through
// more short effects than there are channels.
TEST(AndroidHost, ALoopGoesOnThroughMoreEffectsThanThereAreChannels) {
  start();
  frames(4.5 * 60);  // the main screen: its sound is open
  serviceCalls();
  jstring loop = env()->NewStringUTF(GGP_ASSET_DIR "/shower.mp3");
  jstring effect = env()->NewStringUTF(GGP_ASSET_DIR "/particle 1.mp3");
  drive("loopAmongShortEffects", "(Ljava/lang/String;Ljava/lang/String;I)V", loop, effect, static_cast<jint>(40));
  env()->DeleteLocalRef(loop);
  env()->DeleteLocalRef(effect);
  const std::string calls = serviceCalls();
  const int stream = loopStream(calls);
  ASSERT_GT(stream, 0) << calls;
  EXPECT_EQ(calls.find("pool.stop " + std::to_string(stream) + "\n"), std::string::npos) << "the loop was cut:\n"
                                                                                         << calls;
}

// Home pressed with the shower running: every sound pauses with the activity (the pool's own
// pause, the music), the touch the device cancels meanwhile still ends the tool's loop, and
// back in front only what was paused plays on.
TEST(AndroidHost, EverythingAudiblePausesWithTheActivityAndNothingThatEndedResumes) {
  start();
  intoTheSpa();
  const auto [x0, y0] = surfacePoint(630, 70);
  const auto [x1, y1] = surfacePoint(450, 450);
  serviceCalls();
  drive("touch", "(IIFF)V", static_cast<jint>(kDown), static_cast<jint>(0), x0, y0);
  frames(1);
  drive("touch", "(IIFF)V", static_cast<jint>(2), static_cast<jint>(0), x1, y1);  // a move
  frames(30);
  const std::string holding = serviceCalls();
  const int loop = loopStream(holding);
  ASSERT_GT(loop, 0) << "the shower's loop plays:\n" << holding;

  drive("pause", "()V");
  const std::string paused = serviceCalls();
  EXPECT_NE(paused.find("pool.autoPause"), std::string::npos) << "the effects pause too:\n" << paused;
  EXPECT_NE(paused.find("music.pause"), std::string::npos) << paused;
  EXPECT_NE(paused.find("focus.abandon"), std::string::npos) << "the audio focus is given up:\n" << paused;
  drive("touch", "(IIFF)V", static_cast<jint>(kCancel), static_cast<jint>(0), x1, y1);
  const std::string cancelled = serviceCalls();
  EXPECT_NE(cancelled.find("pool.stop " + std::to_string(loop)), std::string::npos)
      << "the cancelled touch ends the loop while the game is paused:\n"
      << cancelled;

  drive("resume", "()V");
  frames(2);
  const std::string resumed = serviceCalls();
  const auto at = resumed.find("pool.autoResume [");
  ASSERT_NE(at, std::string::npos) << resumed;
  const std::string streams = resumed.substr(at, resumed.find('\n', at) - at);
  EXPECT_EQ(streams.find(std::to_string(loop) + "]"), std::string::npos) << "the ended loop stays ended: " << streams;
  EXPECT_EQ(streams.find(std::to_string(loop) + ","), std::string::npos) << streams;
  EXPECT_NE(resumed.find("focus.request"), std::string::npos) << resumed;
  EXPECT_NE(resumed.find("music.start"), std::string::npos) << "the music plays on:\n" << resumed;
}

// Another app takes the audio focus: a call pauses the game's sound until it comes back; a
// navigation prompt over it only lowers it.
class AudioFocusTest : public ::testing::TestWithParam<int> {};

TEST_P(AudioFocusTest, TheGameGivesWayToOtherAppsSound) {
  const int sdk = GetParam();
  jstring value = env()->NewStringUTF(std::to_string(sdk).c_str());
  drive("deviceSdk", "(Ljava/lang/String;)V", value);
  env()->DeleteLocalRef(value);
  start();
  frames(4.5 * 60);
  const std::string call = sdk >= 26 ? "(API 26)" : "(old)";
  EXPECT_NE(serviceCalls().find("focus.request " + call), std::string::npos) << "the focus, asked for on API " << sdk;
  constexpr int kGain = 1, kLossTransient = -2, kCanDuck = -3, kLoss = -1;
  drive("audioFocus", "(I)V", static_cast<jint>(kLossTransient));
  frames(1);
  std::string calls = serviceCalls();
  EXPECT_NE(calls.find("music.pause"), std::string::npos) << calls;
  EXPECT_NE(calls.find("pool.autoPause"), std::string::npos) << calls;
  drive("audioFocus", "(I)V", static_cast<jint>(kGain));
  frames(1);
  calls = serviceCalls();
  EXPECT_NE(calls.find("music.start"), std::string::npos) << calls;
  EXPECT_NE(calls.find("pool.autoResume"), std::string::npos) << calls;
  drive("audioFocus", "(I)V", static_cast<jint>(kCanDuck));
  frames(1);
  calls = serviceCalls();
  const auto ducked = calls.rfind("music.volume ");
  ASSERT_NE(ducked, std::string::npos) << calls;
  EXPECT_LE(std::atof(calls.c_str() + ducked + 13), 0.2) << "ducked under the other app:\n" << calls;
  EXPECT_EQ(calls.find("music.pause"), std::string::npos) << "not paused:\n" << calls;
  drive("audioFocus", "(I)V", static_cast<jint>(kGain));
  frames(1);
  calls = serviceCalls();
  EXPECT_GT(std::atof(calls.c_str() + calls.rfind("music.volume ") + 13), 0.2) << calls;
  drive("audioFocus", "(I)V", static_cast<jint>(kLoss));
  frames(60);
  calls = serviceCalls();
  EXPECT_NE(calls.find("music.pause"), std::string::npos) << "paused for good:\n" << calls;
  EXPECT_EQ(calls.find("music.start"), std::string::npos) << calls;
}

INSTANTIATE_TEST_SUITE_P(AndroidHost, AudioFocusTest, ::testing::Values(35, 25),
                         [](const auto& info) { return "Api" + std::to_string(info.param); });

// A sound pool loads in the background and plays nothing it has not loaded: the game's
// effect asked for in the same frame as its load still plays, once the load is done. No
// sound call waits on the drawing thread or holds a lock over a platform call.
TEST(AndroidHost, AnEffectPlayedRightAfterItsLoadIsHeardAndNoSoundCallWaits) {
  start();
  frames(4.5 * 60);
  std::string calls = serviceCalls();
  tap(384, 100);  // play: "particle 1.mp3", loaded and played in one frame
  frames(3);
  calls += serviceCalls();
  const auto loaded = calls.find("pool.load particle 1.mp3 -> ");
  ASSERT_NE(loaded, std::string::npos) << calls;
  const std::string id = calls.substr(loaded + 28, calls.find('\n', loaded) - loaded - 28);
  const size_t played = calls.find("pool.play " + id + " volume ", loaded);
  ASSERT_NE(played, std::string::npos) << calls;
  EXPECT_NEAR(playVolumes(calls.substr(played)).front(), soundPlan().gain, 1e-4) << calls;
  EXPECT_NE(calls.find(" loop 0 -> ", played), std::string::npos) << calls;
  frames(3.5 * 60);
  tap(384, 600);
  frames(3.5 * 60);
  calls += serviceCalls();
  EXPECT_EQ(calls.find("before it loaded"), std::string::npos) << "an effect played silent:\n" << calls;
  EXPECT_EQ(calls.find("LOCKED"), std::string::npos) << "a lock held over a platform call:\n" << calls;
  EXPECT_EQ(calls.find("music.prepare (blocking)"), std::string::npos) << calls;
  EXPECT_EQ(calls.find(" on main"), std::string::npos) << "a file read on the drawing thread:\n" << calls;
  EXPECT_NE(calls.find("music.prepareAsync"), std::string::npos) << calls;
  EXPECT_NE(calls.find("metadata particle 1.mp3 on sound-lengths"), std::string::npos) << calls;
}

// Back from Home with the context kept, the device gives the drawing thread a new surface
// of the same context (a size change only), and may draw into it before the game hears it is
// back: every frame it swaps shows the game, none the surface's undefined contents.
TEST(AndroidHost, AResumeThatKeepsTheContextShowsNoUndrawnFrame) {
  start();
  frames(4.5 * 60);
  ASSERT_GT(litPixels(), kWidth / 2);
  drive("pause", "()V");
  const auto undrawn = [] {
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    size_t magenta = 0;
    for (size_t i = 0; i < pixels.size(); i += 4)
      magenta += pixels[i] == 255 && pixels[i + 1] == 0 && pixels[i + 2] == 255;
    return magenta;
  };
  glClearColor(1, 0, 1, 1);  // the new surface's contents, before anything draws on it
  glClear(GL_COLOR_BUFFER_BIT);
  drive("surfaceChanged", "(II)V", static_cast<jint>(kWidth), static_cast<jint>(kHeight));
  frames(1);  // drawn while the game is still paused
  EXPECT_EQ(undrawn(), 0u) << "a frame swapped undrawn while paused";
  drive("resume", "()V");
  for (int i = 0; i < 5; ++i) {
    glClear(GL_COLOR_BUFFER_BIT);
    frames(1);
    EXPECT_EQ(undrawn(), 0u) << "frame " << i << " after the resume";
  }
  EXPECT_EQ(count("event_come_to_foreground"), 0u) << "the same context: nothing rebuilt";
  EXPECT_EQ(count("music_resumed"), 1u);
}

// The back key on the main screen leaves the game: the activity finishes, and the game lets
// go of its sound then, not from a destructor at the process's exit; brought back in the
// same process, it sounds as it did.
TEST(AndroidHost, LeavingTheGameClosesItsSoundWhileTheHostLives) {
  start();
  frames(4.5 * 60);
  serviceCalls();
  drive("back", "()V");
  frames(2);
  ASSERT_TRUE(askDriverValue(&JNIEnv::CallStaticBooleanMethod, "finishIfAsked", "()Z")) << "the activity finishes";
  const std::string calls = serviceCalls();
  EXPECT_NE(calls.find("pool.release"), std::string::npos) << calls;
  EXPECT_NE(calls.find("music.release"), std::string::npos) << calls;
  EXPECT_NE(calls.find("focus.abandon"), std::string::npos) << calls;

  // The launcher brings the game back in the same process: its sound as it was.
  start();
  frames(30);
  tap(568, 100);  // music off: a click, and the music's volume
  frames(10);
  const std::string back = serviceCalls();
  const std::string music = linesStartingWith(back, "music.");
  EXPECT_NE(music.find("music.source MAIN SCREEN MUSIC.mp3"), std::string::npos) << back;
  EXPECT_NE(music.find("music.looping true\nmusic.start"), std::string::npos) << back;
  EXPECT_NE(back.find("pool.load other sound.mp3"), std::string::npos) << "the effects are loaded anew:\n" << back;
  EXPECT_EQ(back.find("before it loaded"), std::string::npos) << back;
  EXPECT_NE(back.find("pool.play "), std::string::npos) << back;
}

// One tour through everything the host and the library ask of each other, then the JVM's
// own log of the methods it ran: every native the host declares and every Java method the
// library calls by name (native-calls.txt) ran.
TEST(AndroidHost, EveryNativeAndEveryMethodTheLibraryCallsByNameRuns) {
  keptLook();
  std::ofstream(g_files / "Image_Save.png") << "picture";
  start();
  frames(4.5 * 60);
  JNIEnv* e = env();
  jclass bridge = e->FindClass("com/kestrix/ghoulglamparlor/AndroidJNI");
  jstring request = e->NewStringUTF("89");
  e->CallStaticVoidMethod(bridge, e->GetStaticMethodID(bridge, "ScaleMyView", "(Ljava/lang/String;)V"), request);
  EXPECT_FALSE(e->ExceptionCheck());
  e->DeleteLocalRef(request);
  e->DeleteLocalRef(bridge);
  gateClock(1000);
  tap(228, 100);  // the book
  frames(2 * 60);
  tap(150, 690);  // the look
  frames(60);
  tap(384, 95);  // share
  frames(30);
  typeOnGate(std::to_string(gateSum()));
  pressGate(true);
  EXPECT_TRUE(shared());
  frames(30);
  tap(568, 95);  // remove
  frames(2);
  typeOnGate(std::to_string(gateSum()));
  pressGate(true);
  frames(30);
  EXPECT_EQ(count("look book: look 1 removed"), 1u) << eventsText();
  drive("back", "()V");
  frames(2 * 60);
  tap(568, 100);  // music off and on, sound off and on
  frames(10);
  tap(568, 100);
  frames(10);
  tap(683, 100);
  frames(10);
  tap(683, 100);
  frames(10);
  intoTheSpa();
  const auto [x0, y0] = surfacePoint(630, 70);
  const auto [x1, y1] = surfacePoint(450, 450);
  drive("touch", "(IIFF)V", static_cast<jint>(kDown), static_cast<jint>(0), x0, y0);
  frames(1);
  drive("touch", "(IIFF)V", static_cast<jint>(2), static_cast<jint>(0), x1, y1);
  frames(60);
  drive("touch", "(IIFF)V", static_cast<jint>(kUp), static_cast<jint>(0), x1, y1);
  frames(30);
  drive("pause", "()V");
  drive("surfaceChanged", "(II)V", static_cast<jint>(kWidth), static_cast<jint>(kHeight));
  drive("resume", "()V");
  frames(30);
  drive("back", "()V");
  frames(3 * 60);
  drive("back", "()V");
  frames(3 * 60);
  drive("back", "()V");
  frames(3 * 60);
  drive("back", "()V");  // on the main screen: leaving
  frames(2);
  EXPECT_TRUE(askDriverValue(&JNIEnv::CallStaticBooleanMethod, "finishIfAsked", "()Z")) << eventsText();

  std::set<std::string> ran;
  std::istringstream log(askDriver("touchedMethods", "()Ljava/lang/String;"));
  for (std::string line; std::getline(log, line);) ran.insert(line);
  ASSERT_GT(ran.size(), 100u) << "the JVM logged what it ran";
  std::string missing;
  std::ifstream table(GGP_ANDROID_HOST "/native-calls.txt");
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string cls, method, signature;
    fields >> cls >> method >> signature;
    const std::string name = "com/kestrix/ghoulglamparlor/" + cls + "." + method + ":" + signature;
    if (!ran.count(name)) missing += "  " + name + " (called by the library)\n";
  }
  std::ifstream natives(GGP_ANDROID_NATIVES);
  for (std::string symbol; std::getline(natives, symbol);) {
    // Java_com_kestrix_ghoulglamparlor_CLASS_METHOD, "_1" standing for "_".
    std::string rest = symbol.substr(std::string("Java_com_kestrix_ghoulglamparlor_").size());
    const auto split = rest.find('_');
    std::string cls = rest.substr(0, split), method = rest.substr(split + 1);
    for (auto at = method.find("_1"); at != std::string::npos; at = method.find("_1")) method.replace(at, 2, "_");
    const std::string prefix = "com/kestrix/ghoulglamparlor/" + cls + "." + method + ":";
    const auto it = ran.lower_bound(prefix);
    if (it == ran.end() || it->rfind(prefix, 0) != 0) missing += "  " + prefix + " (a native)\n";
  }
  EXPECT_EQ(missing, "") << "never run by this test:\n" << missing;
}

}  // namespace
