#pragma once

#include <jni.h>

#include <string>

namespace engine {

// The Java VM as seen from any thread of ours: the drawing thread, the decoding workers.
class JavaThread {
 public:
  static void setVm(JavaVM* vm);
  static JavaVM* vm();
  // The calling thread's JNI environment, attaching the thread for as long as it lives (a
  // thread the VM knows at exit would stop it); null if there is no VM or it refuses.
  static JNIEnv* env();
  // Clears a pending exception; true if there was one.
  static bool clearException(JNIEnv* env);
  // UTF-8 as a Java string through UTF-16 (the VM's "modified UTF-8" differs beyond the
  // basic plane); malformed bytes read as U+FFFD. A local reference, or null.
  static jstring string(JNIEnv* env, const std::string& utf8);
};

}  // namespace engine
