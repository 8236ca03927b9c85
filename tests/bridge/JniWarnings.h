#pragma once

// The JVM's own printing (its -Xcheck:jni warnings among it) for the JVM tests: pass
// {"vfprintf", &bridge::jvmPrint} as a VM option, then expect bridge::jniWarnings() empty.

#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <string>

namespace bridge {

// What the JVM prints itself, line by line: its -Xcheck:jni warnings are kept, but those of
// the JDK's own font code (the stand-in text engine's), told by the native frame under them:
// it warns tens of thousands of times a test.
inline std::string g_jniWarnings;
inline std::string g_jvmPartial;
inline std::string g_block;
enum class JvmText { Plain, Warning, FontWarning };
inline JvmText g_jvmText = JvmText::Plain;

inline void jvmLine(FILE* stream, const std::string& line) {
  if (line.find("WARNING in native method") != std::string::npos) {
    g_jvmText = JvmText::Warning;
    g_block.clear();
  }
  switch (g_jvmText) {
    case JvmText::Plain: std::fprintf(stream, "%s\n", line.c_str()); return;
    case JvmText::FontWarning:
      if (line.empty()) g_jvmText = JvmText::Plain;
      return;
    case JvmText::Warning:
      if (g_block.find("\tat ") == std::string::npos && line.rfind("\tat sun.font.", 0) == 0) {
        g_jvmText = JvmText::FontWarning;
        return;
      }
      g_block += line + "\n";
      if (!line.empty()) return;
      g_jniWarnings += g_block;
      std::fputs(g_block.c_str(), stream);
      g_jvmText = JvmText::Plain;
      return;
  }
}

inline jint JNICALL jvmPrint(FILE* stream, const char* format, va_list args) {
  char text[4096];
  const int n = std::vsnprintf(text, sizeof text, format, args);
  g_jvmPartial += text;
  for (auto end = g_jvmPartial.find('\n'); end != std::string::npos; end = g_jvmPartial.find('\n')) {
    jvmLine(stream, g_jvmPartial.substr(0, end));
    g_jvmPartial.erase(0, end + 1);
  }
  return n;
}

// Every warning kept so far, with its frames; "" when none.
inline std::string jniWarnings() { return g_jvmText == JvmText::Warning ? g_jniWarnings + g_block : g_jniWarnings; }

}  // namespace bridge
