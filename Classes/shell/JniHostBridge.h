#pragma once

#include <jni.h>

#include "common/HostBridge.h"

// Calls the host's static Java methods through JNI. A class or method that cannot be
// found is one log line and nothing else: no exception is left pending, and every local
// reference a call makes is deleted before it returns.
class JniHostBridge : public HostBridge {
 public:
  bool callStatic(const char* javaClass, const char* method, const char* signature, const std::string& arg) override;
  std::optional<std::string> askString(const char* javaClass, const char* method) override;
  bool callStaticStrings(const char* javaClass, const char* method, const std::vector<std::string>& args) override;
  bool hasParentalGate() const override { return true; }

 private:
  // The class and static method, or nulls (reported once, nothing pending); the class is a
  // local reference the caller deletes.
  struct Target {
    jclass cls = nullptr;
    jmethodID id = nullptr;
  };
  Target lookUp(JNIEnv* e, const char* javaClass, const char* method, const char* signature);
};
