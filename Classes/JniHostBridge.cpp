/*
 * Calls static Java methods by class name, method name and JNI signature. callStatic gets the
 * environment of the current thread, finds the class, then the method, and clears a pending Java
 * exception after each lookup, since most JNI calls are not allowed while one is pending. False
 * means the call was not made; a method that throws is logged and still gives true.
 */
#include "JniHostBridge.h"

#include <cstring>

#include "engine/base/EventLog.h"

// A JNIEnv belongs to one thread, so it is asked for on each call rather than stored.
JNIEnv* JniHostBridge::env() {
  JNIEnv* env = nullptr;
  if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK) return env;
  // A thread the JVM does not know yet: the drawing thread before its first call.
  if (vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
  return env;
}

bool JniHostBridge::clearException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

bool JniHostBridge::callStatic(const char* javaClass, const char* method, const char* signature,
                               const std::string& arg) {
  JNIEnv* e = env();
  if (!e) {
    engine::logf("host call %s.%s: no Java environment", javaClass, method);
    return false;
  }
  jclass cls = e->FindClass(javaClass);
  // clearException comes first in the test so that it runs even when cls is null.
  const bool noClass = clearException(e) || !cls;
  if (noClass) {
    engine::logf("host call %s.%s: class not found", javaClass, method);
    if (cls) e->DeleteLocalRef(cls);
    return false;
  }
  jmethodID id = e->GetStaticMethodID(cls, method, signature);
  const bool noMethod = clearException(e) || !id;
  if (noMethod) {
    engine::logf("host call %s.%s%s: method not found", javaClass, method, signature);
    e->DeleteLocalRef(cls);
    return false;
  }
  // Only this signature passes arg on; the other two branches ignore it.
  if (std::strcmp(signature, "(Ljava/lang/String;)V") == 0) {
    jstring text = e->NewStringUTF(arg.c_str());
    e->CallStaticVoidMethod(cls, id, text);
    if (text) e->DeleteLocalRef(text);
  } else if (signature[0] == '(' && signature[1] == ')' && signature[2] == 'L') {
    jobject result = e->CallStaticObjectMethod(cls, id);
    // The result is not used, but its local reference is released, as an attached native thread
    // has no return to Java that would free it.
    if (result) e->DeleteLocalRef(result);
  } else {
    e->CallStaticVoidMethod(cls, id);
  }
  if (clearException(e)) engine::logf("host call %s.%s threw; ignored", javaClass, method);
  e->DeleteLocalRef(cls);
  return true;
}
