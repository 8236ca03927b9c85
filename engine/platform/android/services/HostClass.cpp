/*
 * Resolves a Java class once and static methods on it afterwards, turning a failed lookup into a
 * log line and a null instead of a pending exception.
 */
#include "engine/platform/android/services/HostClass.h"

#include "engine/base/EventLog.h"
#include "engine/platform/android/JavaThread.h"

namespace engine {

HostClass::HostClass(JNIEnv* env, const char* name) : name_(name) {
  jclass local = env->FindClass(name);
  if (JavaThread::clearException(env) || !local) {
    logf("host class %s not found", name);
    return;
  }
  // FindClass returns a local reference, tied to this thread and native call; the global one
  // outlives both.
  class_ = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
}

jmethodID HostClass::method(JNIEnv* env, const char* name, const char* signature) const {
  if (!class_) return nullptr;
  jmethodID id = env->GetStaticMethodID(class_, name, signature);
  if (JavaThread::clearException(env) || !id) {
    logf("host method %s.%s%s not found", name_, name, signature);
    return nullptr;
  }
  return id;
}

}  // namespace engine
