#pragma once

#include <jni.h>

namespace engine {

// One of the host's Java classes, held for every thread: resolved where the library loads
// (a thread of our own would see only the system's classes) and never let go.
class HostClass {
 public:
  // "com/kestrix/..." ; a class that is missing is logged and left null.
  HostClass(JNIEnv* env, const char* name);
  // The static method, or null (logged).
  jmethodID method(JNIEnv* env, const char* name, const char* signature) const;
  jclass get() const { return class_; }
  const char* name() const { return name_; }

 private:
  const char* name_;
  jclass class_ = nullptr;
};

}  // namespace engine
