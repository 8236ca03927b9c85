// A children's app: the library the Android host loads has no way onto the network and no
// way to read what identifies a device. Checked on the library's own imports; and what the
// store asks of a native library: nothing shown but the JNI entry points, no library but the
// platform's, 16 KB pages.

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// The lines a command prints.
std::vector<std::string> linesOf(const std::string& command) {
  std::vector<std::string> lines;
  FILE* out = popen(command.c_str(), "r");
  if (!out) return lines;
  char line[4096];
  while (std::fgets(line, sizeof line, out)) lines.emplace_back(line);
  pclose(out);
  return lines;
}

// The names of `nm -D` lines (their last field, without a version).
std::set<std::string> dynamicSymbols(const std::string& which) {
  std::set<std::string> names;
  for (std::string name : linesOf("nm -D " + which + " '" GGP_ANDROID_LIBRARY "'")) {
    name = name.substr(name.find_last_of(' ') + 1);
    names.insert(name.substr(0, name.find_first_of("@\n")));
  }
  return names;
}

TEST(Privacy, TheLibraryImportsNoNetworkAndNoDeviceIdentifierFunctions) {
  const auto imports = dynamicSymbols("--undefined-only");
  ASSERT_TRUE(imports.count("__android_log_write")) << "nm read the library's imports";
  const char* const banned[] = {
      "socket",
      "connect",
      "bind",
      "listen",
      "accept",
      "accept4",
      "send",
      "sendto",
      "sendmsg",
      "recv",
      "recvfrom",
      "recvmsg",
      "getaddrinfo",
      "gethostbyname",
      "gethostbyname2",
      "gethostbyaddr",
      "getnameinfo",
      "res_query",
      "res_search",
      "getifaddrs",
      "gethostid",
      "if_nameindex",
      "curl_easy_init",
      "curl_global_init",
      "SDLNet_Init",
      "__system_property_get",
      "__system_property_read",
      "AndroidBitmap_lockPixels",
  };
  for (const char* name : banned) EXPECT_FALSE(imports.count(name)) << "the library imports " << name;
}

TEST(StoreReadiness, TheLibraryShowsOnlyItsJniEntryPoints) {
  const auto exported = dynamicSymbols("--defined-only");
  ASSERT_TRUE(exported.count("JNI_OnLoad"));
  for (const std::string& name : exported) {
    EXPECT_TRUE(name == "JNI_OnLoad" || name.rfind("Java_com_kestrix_ghoulglamparlor_", 0) == 0) << name;
  }
}

TEST(StoreReadiness, TheLibraryNeedsOnlyThePlatformsLibrariesAndUses16KbPages) {
  // The platform's (the NDK's system libraries) and the C and C++ runtimes.
  const std::regex allowed(
      R"(lib(GLESv2|EGL|log|z|android|jnigraphics|c|m|dl|stdc\+\+|c\+\+_shared|gcc_s)\.so.*|ld-linux.*)");
  int needed = 0;
  for (const std::string& line : linesOf("readelf -dW '" GGP_ANDROID_LIBRARY "'")) {
    const auto open = line.find("(NEEDED)");
    if (open == std::string::npos) continue;
    const std::string name = line.substr(line.find('[') + 1, line.find(']') - line.find('[') - 1);
    EXPECT_TRUE(std::regex_match(name, allowed)) << "the library needs " << name;
    ++needed;
  }
  EXPECT_GT(needed, 2) << "readelf read the library";
  int segments = 0;
  for (const std::string& line : linesOf("readelf -lW '" GGP_ANDROID_LIBRARY "'")) {
    if (line.find(" LOAD ") == std::string::npos) continue;
    const unsigned long align = std::stoul(line.substr(line.find_last_of(' ') + 1), nullptr, 16);
    EXPECT_GE(align, 16384u) << line;
    ++segments;
  }
  EXPECT_GT(segments, 1);
}

}  // namespace
