// The Android host's own Java classes (compiled against small stand-ins of the Android
// classes they use) driving the game's library through its JNI entry points on a real JVM,
// with a headless EGL context standing in for the GL surface.

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GameGlobals.h"
#include "engine/base/EventLog.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 640, kHeight = 1136;
JavaVM* g_vm = nullptr;
std::vector<std::string> g_events;
fs::path g_files;

JNIEnv* env() {
  JNIEnv* e = nullptr;
  g_vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_4);
  return e;
}

// A GL ES 2 context on a pbuffer, current on this thread: the host's drawing thread.
bool makeHeadlessContext() {
  setenv("EGL_PLATFORM", "surfaceless", 0);
  EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return false;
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
  const EGLint surfaceAttribs[] = {EGL_WIDTH, kWidth, EGL_HEIGHT, kHeight, EGL_NONE};
  EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttribs);
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
  return surface != EGL_NO_SURFACE && context != EGL_NO_CONTEXT && eglMakeCurrent(display, surface, surface, context);
}

class HostEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    ASSERT_TRUE(makeHeadlessContext()) << "a headless EGL context";
    g_files = fs::temp_directory_path() / ("ggp-android-" + std::to_string(::getpid()));
    fs::remove_all(g_files);
    fs::create_directories(g_files);
    engine::EventLog::setSink([](const engine::Event& e) { g_events.push_back(e.toJson()); });
    std::string classPath = "-Djava.class.path=" GGP_ANDROID_CLASSES;
    std::string libraryPath = "-Djava.library.path=" + fs::path(GGP_BRIDGE_LIBRARY).parent_path().string();
    std::string files = "-Dghoulglam.stub.files=" + g_files.string();
    std::string assets = "-Dghoulglam.stub.assets=" GGP_ASSET_DIR;
    std::string language = "-Duser.language=fr";
    JavaVMOption options[] = {{classPath.data(), nullptr},
                              {libraryPath.data(), nullptr},
                              {files.data(), nullptr},
                              {assets.data(), nullptr},
                              {language.data(), nullptr}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 5;
    args.options = options;
    JNIEnv* e = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&e), &args), JNI_OK);
  }
  void TearDown() override {
    engine::EventLog::setSink(nullptr);
    std::error_code ec;
    fs::remove_all(g_files, ec);
  }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new HostEnvironment);

// Calls HostDriver.method(signature, args...) and fails the test on a Java exception.
template <typename... Args>
void drive(const char* method, const char* signature, Args... args) {
  JNIEnv* e = env();
  jclass driver = e->FindClass("com/kestrix/ghoulglamparlor/HostDriver");
  ASSERT_TRUE(driver);
  jmethodID id = e->GetStaticMethodID(driver, method, signature);
  ASSERT_TRUE(id) << method;
  e->CallStaticVoidMethod(driver, id, args...);
  if (e->ExceptionCheck()) {
    e->ExceptionDescribe();
    e->ExceptionClear();
    FAIL() << method << " threw";
  }
  e->DeleteLocalRef(driver);
}

void frames(int count) { drive("frames", "(I)V", static_cast<jint>(count)); }

// A tap at a point of the 768 x 1024 canvas, in the surface's pixels from its top-left.
void tap(float x, float y) {
  const float px = x / 768 * kWidth, py = (1 - y / 1024) * kHeight;
  drive("touch", "(IIFF)V", static_cast<jint>(0), static_cast<jint>(7), px, py);
  frames(1);
  drive("touch", "(IIFF)V", static_cast<jint>(1), static_cast<jint>(7), px, py);
  frames(1);
}

std::string preference(const char* key) {
  JNIEnv* e = env();
  jclass driver = e->FindClass("com/kestrix/ghoulglamparlor/HostDriver");
  jstring name = e->NewStringUTF(key);
  auto value = static_cast<jstring>(e->CallStaticObjectMethod(
      driver, e->GetStaticMethodID(driver, "preference", "(Ljava/lang/String;)Ljava/lang/String;"), name));
  const char* chars = value ? e->GetStringUTFChars(value, nullptr) : nullptr;
  std::string out = chars ? chars : "";
  if (chars) e->ReleaseStringUTFChars(value, chars);
  e->DeleteLocalRef(name);
  if (value) e->DeleteLocalRef(value);
  e->DeleteLocalRef(driver);
  return out;
}

void presetPreference(const char* key, const char* type, const char* value) {
  JNIEnv* e = env();
  jstring k = e->NewStringUTF(key), t = e->NewStringUTF(type), v = e->NewStringUTF(value);
  drive("presetPreference", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", k, t, v);
  e->DeleteLocalRef(k);
  e->DeleteLocalRef(t);
  e->DeleteLocalRef(v);
}

size_t count(const std::string& fragment) {
  return static_cast<size_t>(std::count_if(g_events.begin(), g_events.end(),
                                           [&](const std::string& e) { return e.find(fragment) != e.npos; }));
}

std::string eventsText() {
  std::ostringstream out;
  for (const auto& e : g_events) out << e << '\n';
  return out.str();
}

TEST(AndroidHost, StartsDrawsTakesTouchesAndFollowsTheLifecycle) {
  drive("start", "(II)V", static_cast<jint>(kWidth), static_cast<jint>(kHeight));
  EXPECT_EQ(LanguageID, 1) << "the device language comes from the host: French";
  EXPECT_EQ(preference("Scale_Ratio"), "1.0") << "the host reads what the game wrote, under its keys";
  EXPECT_EQ(preference("Ad_Gravity_Bottom"), "true");
  frames(4.5 * 60);  // the splash, then the main screen's opening animation
  ASSERT_EQ(count(R"("name":"Main_Screen")"), 1u) << eventsText();
  EXPECT_EQ(count("missing_asset"), 0u) << "the unpacked assets are found";
  std::vector<uint8_t> row(kWidth * 4);
  glReadPixels(0, kHeight / 2, kWidth, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
  int lit = 0;
  for (int x = 0; x < kWidth; ++x) lit += row[x * 4] + row[x * 4 + 1] + row[x * 4 + 2] > 60;
  EXPECT_GT(lit, kWidth / 2) << "the main screen is drawn on the host's surface";

  // A finger whose lift the host never reported: the next gesture's first finger still plays.
  drive("touch", "(IIFF)V", static_cast<jint>(0), static_cast<jint>(5), kWidth * 0.9f, kHeight * 0.5f);
  frames(1);
  tap(384, 100);  // play
  frames(2 * 60);
  EXPECT_EQ(count(R"("name":"CharacterSelection")"), 1u) << "the touch reached the game:\n" << eventsText();

  frames(60);
  drive("back", "()V");
  frames(2 * 60);
  EXPECT_EQ(count(R"("name":"Main_Screen")"), 2u) << "the back key leads home again";

  drive("pause", "()V");
  EXPECT_EQ(count("music_paused"), 1u);
  EXPECT_TRUE(fs::is_regular_file(g_files / "UserDefault.plist")) << "the store is in the app's files folder";
  drive("resume", "()V");
  EXPECT_EQ(count("music_resumed"), 1u);

  drive("surface", "(II)V", static_cast<jint>(kWidth), static_cast<jint>(kHeight));
  frames(2);
  EXPECT_EQ(count("event_come_to_foreground"), 1u) << "a new context after the background";

  JNIEnv* e = env();
  jclass bridge = e->FindClass("com/kestrix/ghoulglamparlor/AndroidJNI");
  ASSERT_TRUE(bridge);
  jstring request = e->NewStringUTF("89");
  e->CallStaticVoidMethod(bridge, e->GetStaticMethodID(bridge, "ScaleMyView", "(Ljava/lang/String;)V"), request);
  e->DeleteLocalRef(request);
  e->DeleteLocalRef(bridge);
  EXPECT_EQ(ScalePixels, 90.0f);
}

TEST(AndroidHost, AGameWithNoSettingsFileStartsFromTheHostsCopy) {
  presetPreference("IsLocalAppLanguage", "bool", "true");
  presetPreference("MyMultiLanguageID", "int", "5");
  drive("start", "(II)V", static_cast<jint>(kWidth), static_cast<jint>(kHeight));
  EXPECT_EQ(LanguageID, 5) << "the language the player picked before, not the device's French";
  EXPECT_TRUE(fs::is_regular_file(g_files / "UserDefault.plist"));
}

// Every method the game calls on the host exists there with its exact signature, and every
// native method the host declares is exported by the library.
TEST(AndroidHost, TheHostHasEveryMethodTheGameCallsAndTheLibraryEveryNativeTheHostDeclares) {
  const char* const activity = "()Lcom/kestrix/ghoulglamparlor/ghoulglamparlor;";
  const struct {
    const char* cls;
    const char* method;
    const char* signature;
  } calls[] = {
      {"ghoulglamparlor", "showMore", activity},
      {"ghoulglamparlor", "hideMore", activity},
      {"ghoulglamparlor", "mainScreenTrue", activity},
      {"ghoulglamparlor", "mainScreenFalse", activity},
      {"ghoulglamparlor", "getInstance", activity},
      {"ghoulglamparlor", "call_multilang", "(Ljava/lang/String;)V"},
      {"GameEngineActivity", "showInterstitialAd", "()V"},
      {"AndroidJNI", "SaveImageAndroidJNI", "()V"},
      {"AndroidJNI", "AskGrownUp", "(Ljava/lang/String;)V"},
      {"Analytics", "setTrackerWithTrackingId", "(Ljava/lang/String;)V"},
      {"Analytics", "sendScreen", "(Ljava/lang/String;)V"},
      {"EngineSupport", "getCurrentLanguage", "()Ljava/lang/String;"},
      {"EngineSupport", "putPreference", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
      {"EngineSupport", "preferencesPlist", "()Ljava/lang/String;"},
  };
  JNIEnv* e = env();
  for (const auto& c : calls) {
    jclass cls = e->FindClass(("com/kestrix/ghoulglamparlor/" + std::string(c.cls)).c_str());
    ASSERT_TRUE(cls) << c.cls;
    EXPECT_TRUE(e->GetStaticMethodID(cls, c.method, c.signature)) << c.cls << '.' << c.method << c.signature;
    e->ExceptionClear();
    e->DeleteLocalRef(cls);
  }

  void* library = dlopen(GGP_BRIDGE_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
  ASSERT_TRUE(library);
  std::ifstream natives(GGP_ANDROID_NATIVES);
  int checked = 0;
  for (std::string symbol; std::getline(natives, symbol);) {
    if (symbol.empty()) continue;
    EXPECT_TRUE(dlsym(library, symbol.c_str())) << symbol;
    ++checked;
  }
  EXPECT_EQ(checked, 10) << "the list of natives was read";
  dlclose(library);
}

TEST(AndroidHost, TheManifestAsksForNoNetworkNoAdvertisingIdAndNoLocation) {
  std::ifstream in(GGP_ANDROID_MANIFEST);
  std::stringstream text;
  text << in.rdbuf();
  const std::string manifest = text.str();
  ASSERT_NE(manifest.find("<manifest"), std::string::npos);
  std::istringstream lines(manifest);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("uses-permission") == std::string::npos) continue;
    const bool removed = line.find(R"(tools:node="remove")") != std::string::npos;
    for (const char* banned : {"INTERNET", "AD_ID", "LOCATION", "READ_PHONE_STATE", "ACCESS_NETWORK_STATE"}) {
      EXPECT_TRUE(line.find(banned) == std::string::npos || removed) << line;
    }
  }
}

TEST(AndroidHost, TheParentalGateTakesOnlyTheRightNumber) {
  JNIEnv* e = env();
  jclass driver = e->FindClass("com/kestrix/ghoulglamparlor/HostDriver");
  jmethodID accepts = e->GetStaticMethodID(driver, "gateAccepts", "(IILjava/lang/String;)Z");
  const struct {
    const char* typed;
    bool accepted;
  } cases[] = {{"42", true}, {" 42 ", true}, {"41", false}, {"", false}, {"forty-two", false}, {"99999999999", false}};
  for (const auto& c : cases) {
    jstring typed = e->NewStringUTF(c.typed);
    EXPECT_EQ(e->CallStaticBooleanMethod(driver, accepts, 6, 7, typed) == JNI_TRUE, c.accepted) << c.typed;
    e->DeleteLocalRef(typed);
  }
  e->DeleteLocalRef(driver);
}

}  // namespace
