/*
 * Carries the game's host calls into static Java methods. Each call gets the thread's JNI
 * environment, resolves class and method through lookUp, which fills two caches under one mutex,
 * then invokes the method and clears whatever it threw. The constructor fills the class cache
 * early, and later calls from other threads rely on it. The Java method itself runs after the
 * mutex is released, so it may call back into the bridge.
 */
#include "JniHostBridge.h"

#include <cstring>

#include "common/GoogleAnalytics.h"
#include "common/demoClass.h"
#include "engine/base/EventLog.h"
#include "engine/platform/android/JavaThread.h"

namespace {

JNIEnv* env() { return engine::JavaThread::env(); }

bool clearException(JNIEnv* env) { return engine::JavaThread::clearException(env); }

}  // namespace

JniHostBridge::JniHostBridge(JNIEnv* env) {
  for (const char* name : {demoClass::kMainActivity, demoClass::kEngineActivity, demoClass::kAndroidJNI,
                           demoClass::kEngineSupport, GoogleAnalytics::kAnalyticsClass}) {
    hostClass(env, name);
  }
}

jclass JniHostBridge::hostClass(JNIEnv* e, const char* javaClass) {
  if (const auto it = classes_.find(javaClass); it != classes_.end()) return it->second;
  // Found here only on a thread that came in from Java (the library's load, a native call).
  jclass local = e->FindClass(javaClass);
  // A local reference lasts only for the current native call, so the cache needs a global one. A
  // failed search is not stored, and the next call tries again.
  jclass global = nullptr;
  if (!clearException(e) && local) global = static_cast<jclass>(e->NewGlobalRef(local));
  if (local) e->DeleteLocalRef(local);
  if (global) classes_[javaClass] = global;
  return global;
}

JniHostBridge::Target JniHostBridge::lookUp(JNIEnv* e, const char* javaClass, const char* method,
                                            const char* signature) {
  const std::lock_guard<std::mutex> lock(mutex_);
  jclass cls = hostClass(e, javaClass);
  if (!cls) {
    engine::logf("host call %s.%s: class not found", javaClass, method);
    return {};
  }
  // The signature is part of the key because Java overloads share a name but have different method
  // ids.
  const auto key = std::make_tuple(std::string(javaClass), std::string(method), std::string(signature));
  if (const auto it = methods_.find(key); it != methods_.end()) return {cls, it->second};
  jmethodID id = e->GetStaticMethodID(cls, method, signature);
  // A failed search leaves a Java exception pending, which must be cleared before further JNI
  // calls are made.
  if (clearException(e) || !id) {
    engine::logf("host call %s.%s%s: method not found", javaClass, method, signature);
    return {};
  }
  methods_[key] = id;
  return {cls, id};
}

bool JniHostBridge::callStatic(const char* javaClass, const char* method, const char* signature,
                               const std::string& arg) {
  // The one-string form is handed over here; the calls further down pass no arguments.
  if (std::strcmp(signature, "(Ljava/lang/String;)V") == 0) return callStaticStrings(javaClass, method, {arg});
  JNIEnv* e = env();
  if (!e) {
    engine::logf("host call %s.%s: no Java environment", javaClass, method);
    return false;
  }
  const auto [cls, id] = lookUp(e, javaClass, method, signature);
  if (!cls) return false;
  // JNI needs the call that matches the return type. A signature such as "()Ljava/lang/String;"
  // takes the object call, and its result is dropped.
  if (signature[0] == '(' && signature[1] == ')' && signature[2] == 'L') {
    jobject result = e->CallStaticObjectMethod(cls, id);
    if (result) e->DeleteLocalRef(result);
  } else {
    e->CallStaticVoidMethod(cls, id);
  }
  if (clearException(e)) engine::logf("host call %s.%s threw; ignored", javaClass, method);
  // True means the method was found and called, even if it threw.
  return true;
}

bool JniHostBridge::callStaticStrings(const char* javaClass, const char* method, const std::vector<std::string>& args) {
  JNIEnv* e = env();
  if (!e) {
    engine::logf("host call %s.%s: no Java environment", javaClass, method);
    return false;
  }
  std::string signature = "(";
  // One String per argument: two arguments give "(Ljava/lang/String;Ljava/lang/String;)V".
  for (size_t i = 0; i < args.size(); ++i) signature += "Ljava/lang/String;";
  signature += ")V";
  const auto [cls, id] = lookUp(e, javaClass, method, signature.c_str());
  if (!cls) return false;
  std::vector<jvalue> values(args.size());
  for (size_t i = 0; i < args.size(); ++i) values[i].l = engine::JavaThread::string(e, args[i]);
  e->CallStaticVoidMethodA(cls, id, values.data());
  if (clearException(e)) engine::logf("host call %s.%s threw; ignored", javaClass, method);
  // Deleted by hand because a native thread that stays attached has no return to Java to free
  // them, and they would pile up.
  for (const jvalue& v : values) {
    if (v.l) e->DeleteLocalRef(v.l);
  }
  return true;
}

std::optional<std::string> JniHostBridge::askString(const char* javaClass, const char* method) {
  JNIEnv* e = env();
  if (!e) return std::nullopt;
  const auto [cls, id] = lookUp(e, javaClass, method, "()Ljava/lang/String;");
  if (!cls) return std::nullopt;
  auto text = static_cast<jstring>(e->CallStaticObjectMethod(cls, id));
  // Stays empty when Java threw or returned null; an empty Java string is still an answer.
  std::optional<std::string> answer;
  // The exception is cleared first, since the string functions must not be called while one is
  // pending.
  if (clearException(e)) {
    engine::logf("host call %s.%s threw; ignored", javaClass, method);
  } else if (text) {
    if (const char* chars = e->GetStringUTFChars(text, nullptr)) {
      answer = chars;
      e->ReleaseStringUTFChars(text, chars);
    }
  }
  if (text) e->DeleteLocalRef(text);
  return answer;
}
