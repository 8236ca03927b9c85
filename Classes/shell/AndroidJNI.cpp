// The native side of the Android host: the library's load hook, the entry points of the
// host's GameNative class (surface, frames, touches, back key, lifecycle) and the bridge
// class AndroidJNI's banner scaling and a grown-up's answer. The host calls every one of them on its drawing thread.

#include <jni.h>

#include <cctype>
#include <memory>
#include <string>

#include "GameApp.h"
#include "HostPreferences.h"
#include "JniHostBridge.h"
#include "common/ViewScaler.h"
#include "common/demoClass.h"
#include "engine/base/EventLog.h"
#include "engine/platform/android/JavaThread.h"
#include "engine/platform/common/HostDrivenLoop.h"
#include "engine/runtime/Services.h"
#if defined(GGP_ANDROID)
#include "engine/platform/android/services/HostServices.h"
#include "engine/platform/android/services/HostSoundDevice.h"
#endif
#include "engine/runtime/Device.h"
#include "engine/runtime/HostRequests.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

namespace {

std::unique_ptr<engine::HostDrivenLoop>& loopSlot() {
  // The host call table is made first so that it outlives the loop: a game still running at
  // exit clears its handlers when the loop ends it.
  static const bool tableFirst = !engine::HostRequests::deliver({}, {});  // makes it, calls nothing
  static std::unique_ptr<engine::HostDrivenLoop> loop;
  (void)tableFirst;
  return loop;
}

engine::HostDrivenLoop& loop() {
  auto& slot = loopSlot();
  if (!slot) slot = std::make_unique<engine::HostDrivenLoop>([] { return std::make_unique<GameApp>(); });
  return *slot;
}

std::string text(JNIEnv* env, jstring value) {
  if (!value) return {};
  const char* chars = env->GetStringUTFChars(value, nullptr);
  if (!chars) return {};  // out of memory; the JVM has an exception pending for the caller
  std::string out = chars;
  env->ReleaseStringUTFChars(value, chars);
  return out;
}

// The device language as the host reports it: a two-letter code, "en" when the host has no
// answer or an unusable one.
std::string deviceLanguage() {
  const auto answer = HostBridge::current().askString(demoClass::kEngineSupport, "getCurrentLanguage");
  if (!answer || answer->size() < 2 || !std::isalpha(static_cast<unsigned char>((*answer)[0])) ||
      !std::isalpha(static_cast<unsigned char>((*answer)[1]))) {
    engine::log("getCurrentLanguage: no usable answer from the host; English");
    return "en";
  }
  std::string code = answer->substr(0, 2);
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return code;
}

constexpr jint kFirstDown = 4;

engine::TouchPhase phaseOf(jint phase) {
  switch (phase) {
    case 0:
    case kFirstDown: return engine::TouchPhase::Began;
    case 1: return engine::TouchPhase::Moved;
    case 2: return engine::TouchPhase::Ended;
    default: return engine::TouchPhase::Cancelled;
  }
}

}  // namespace

extern "C" {

// The host loads the library: keep its Java VM and send the game's host calls through it
// (and, on Android, take pictures, text and sound from the host's platform services).
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  engine::JavaThread::setVm(vm);
  JNIEnv* env = engine::JavaThread::env();
  if (!env) return JNI_ERR;
#if defined(GGP_ANDROID)
  engine::installHostServices(vm, env);
#endif
  HostBridge::install(std::make_unique<JniHostBridge>(env));
  return JNI_VERSION_1_4;
}

// Where the game writes (the app's files folder) and where its assets were unpacked.
JNIEXPORT void JNICALL Java_com_kestrix_ghoulglamparlor_GameNative_nativeInit(JNIEnv* env, jclass /*cls*/,
                                                                              jstring writableDir, jstring assetDir) {
  auto& files = engine::Services::files();
  const std::string writable = text(env, writableDir);
  const std::string assets = text(env, assetDir);
  if (!writable.empty()) files.setWritablePath(writable);
  if (!assets.empty()) files.addSearchPath(assets);
  auto& store = engine::Services::store();
  store.setMirror(std::make_unique<HostPreferences>());
  store.reload();
}

JNIEXPORT jboolean JNICALL Java_com_kestrix_ghoulglamparlor_GameNative_nativeSurfaceCreated(JNIEnv* /*env*/,
                                                                                            jclass /*cls*/, jint width,
                                                                                            jint height) {
  if (!loop().started()) engine::Device::setLanguageCode(deviceLanguage());
  return loop().surfaceCreated(width, height) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_kestrix_ghoulglamparlor_GameNative_nativeSurfaceChanged(JNIEnv* /*env*/, jclass /*cls*/,
                                                                                        jint width, jint height) {
  loop().surfaceChanged(width, height);
}

// The system bars' and display cutout's insets over the surface, in its pixels.
JNIEXPORT void JNICALL Java_com_kestrix_ghoulglamparlor_GameNative_nativeSafeInsets(JNIEnv* /*env*/, jclass /*cls*/,
                                                                                    jint left, jint top, jint right,
                                                                                    jint bottom) {
  loop().safeInsets(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                    static_cast<float>(bottom));
}

JNIEXPORT void JNICALL Java_com_kestrix_ghoulglamparlor_GameNative_nativeDrawFrame(JNIEnv* /*env*/, jclass /*cls*/,
                                                                                   jdouble seconds) {
  loop().drawFrame(seconds);
}

// phase: 0 down, 1 move, 2 up, 3 cancel, 4 the first finger down of a gesture; x, y in
// surface pixels from the top-left corner.
JNIEXPORT void JNICALL Java_com_kestrix_ghoulglamparlor_GameNative_nativeTouch(JNIEnv* /*env*/, jclass /*cls*/,
                                                                               jint phase, jint pointerId, jfloat x,
                                                                               jfloat y) {
  loop().touch(phaseOf(phase), pointerId, x, y, phase == kFirstDown);
}

JNIEXPORT void JNICALL Java_com_kestrix_ghoulglamparlor_GameNative_nativeBackKey(JNIEnv* /*env*/, jclass /*cls*/) {
  loop().backKey();
}

JNIEXPORT void JNICALL Java_com_kestrix_ghoulglamparlor_GameNative_nativePause(JNIEnv* /*env*/, jclass /*cls*/) {
  loop().pause();
}

JNIEXPORT void JNICALL Java_com_kestrix_ghoulglamparlor_GameNative_nativeResume(JNIEnv* /*env*/, jclass /*cls*/) {
  loop().resume();
}

// The activity finishes; the process may linger, or end. The host's sound closes now, while
// the host can be called, and comes back as it was if the game is brought back.
JNIEXPORT void JNICALL Java_com_kestrix_ghoulglamparlor_GameNative_nativeDestroy(JNIEnv* /*env*/, jclass /*cls*/) {
#if defined(GGP_ANDROID)
  if (auto* sound = engine::HostSoundDevice::installed()) sound->suspend();
#endif
}

// AndroidJNI.ScaleMyView(String): the host asks for the banner view scaling.
JNIEXPORT void JNICALL Java_com_kestrix_ghoulglamparlor_AndroidJNI_ScaleMyView(JNIEnv* env, jclass /*cls*/,
                                                                               jstring value) {
  if (!value) {
    engine::log("ScaleMyView: no text; ignored");
    return;
  }
  ViewScaler::HostRequest(text(env, value));
}

// AndroidJNI.GrownUpAgreed(String): a grown-up passed the host's gate for the game's question.
JNIEXPORT void JNICALL Java_com_kestrix_ghoulglamparlor_AndroidJNI_GrownUpAgreed(JNIEnv* env, jclass /*cls*/,
                                                                                 jstring token) {
  engine::HostRequests::deliver("GrownUpAgreed", text(env, token));
}

}  // extern "C"
