/*
 * Hands the calling thread a JNI environment for the one stored VM, and builds Java strings from
 * UTF-8. setVm has to run first, as env returns null until then. A thread that env attaches is
 * detached by a thread-local destructor, while a thread the VM already knew is left attached.
 */
#include "engine/platform/android/JavaThread.h"

#include <atomic>
#include <vector>

namespace engine {
namespace {

std::atomic<JavaVM*> g_vm{nullptr};

// Detaches a thread this code attached when the thread ends.
struct Attachment {
  JavaVM* vm = nullptr;
  ~Attachment() {
    if (vm) vm->DetachCurrentThread();
  }
};

std::u16string utf16(const std::string& utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray
    // continuation byte such as 0x80 gives 0 and counts as malformed.
    const int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    uint32_t cp = len == 1 ? c : c & (0x7F >> len);
    bool ok = len > 0 && i + len <= utf8.size();
    for (int k = 1; ok && k < len; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      ok = (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    // A rejected sequence consumes one byte only, so a valid character right after a broken lead
    // byte is still read.
    if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out += u'\uFFFD';
      ++i;
      continue;
    }
    // U+1F600 leaves 0xF600 after the subtraction, which splits into D83D and DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
    i += static_cast<size_t>(len);
  }
  return out;
}

}  // namespace

void JavaThread::setVm(JavaVM* vm) { g_vm = vm; }

JavaVM* JavaThread::vm() { return g_vm; }

JNIEnv* JavaThread::env() {
  JavaVM* vm = g_vm;
  if (!vm) return nullptr;
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK) return env;
  thread_local Attachment attachment;
#if defined(__ANDROID__)
  const jint attached = vm->AttachCurrentThread(&env, nullptr);  // the NDK's header takes JNIEnv**
#else
  const jint attached = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
#endif
  if (attached != JNI_OK) return nullptr;
  // Set only once the attach succeeded, so a failed attempt leaves the destructor nothing to
  // detach.
  attachment.vm = vm;
  return env;
}

bool JavaThread::clearException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionClear();
  return true;
}

jstring JavaThread::string(JNIEnv* env, const std::string& utf8) {
  const std::u16string text = utf16(utf8);
  jstring s = env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
  if (clearException(env)) return nullptr;
  return s;
}

}  // namespace engine
