// The native side of the host's bridge class AndroidJNI, and the library's load hook.

#include <jni.h>

#include <memory>
#include <string>

#include "JniHostBridge.h"
#include "ViewScaler.h"
#include "engine/base/EventLog.h"

namespace {

JavaVM* g_vm = nullptr;

}  // namespace

extern "C" {

// The host loads the library: keep its Java VM and send the game's host calls through it.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  g_vm = vm;
  HostBridge::install(std::make_unique<JniHostBridge>(vm));
  return JNI_VERSION_1_4;
}

// AndroidJNI.ScaleMyView(String): the host asks for the banner view scaling.
JNIEXPORT void JNICALL Java_com_kestrix_ghoulglamparlor_AndroidJNI_ScaleMyView(JNIEnv* env, jclass /*cls*/,
                                                                               jstring text) {
  if (!text) {
    engine::log("ScaleMyView: no text; ignored");
    return;
  }
  const char* chars = env->GetStringUTFChars(text, nullptr);
  if (!chars) return;  // out of memory; the JVM has an exception pending for the caller
  const std::string value = chars;
  env->ReleaseStringUTFChars(text, chars);
  ViewScaler::HostRequest(value);
}

}  // extern "C"
