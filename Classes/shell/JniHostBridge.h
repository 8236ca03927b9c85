#pragma once

#include <jni.h>

#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "common/HostBridge.h"

// Calls the host's static Java methods through JNI. A class or method that cannot be
// found is one log line and nothing else: no exception is left pending, and every local
// reference a call makes is deleted before it returns.
//
// The host's classes are found once, where the library loads: a thread that did not come in
// from Java (the library's own) sees only the system's classes, not the app's. They and the
// methods found are kept for every thread.
class JniHostBridge : public HostBridge {
 public:
  // On the thread that loads the library: finds the host's classes the game calls.
  explicit JniHostBridge(JNIEnv* env);
  bool callStatic(const char* javaClass, const char* method, const char* signature, const std::string& arg) override;
  std::optional<std::string> askString(const char* javaClass, const char* method) override;
  bool callStaticStrings(const char* javaClass, const char* method, const std::vector<std::string>& args) override;
  bool hasParentalGate() const override { return true; }

 private:
  // The class and static method, or nulls (reported, nothing pending); both kept for good.
  struct Target {
    jclass cls = nullptr;
    jmethodID id = nullptr;
  };
  Target lookUp(JNIEnv* e, const char* javaClass, const char* method, const char* signature);
  jclass hostClass(JNIEnv* e, const char* javaClass);

  std::mutex mutex_;
  std::map<std::string, jclass> classes_;  // global references; null for one not found
  std::map<std::tuple<std::string, std::string, std::string>, jmethodID> methods_;
};
