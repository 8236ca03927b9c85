// A children's app: the library the Android host loads has no way onto the network and no
// way to read what identifies a device. Checked on the library's own imports.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

std::set<std::string> importedSymbols(const std::string& library) {
  std::set<std::string> names;
  const std::string command = "nm -D --undefined-only '" + library + "'";
  FILE* nm = popen(command.c_str(), "r");
  if (!nm) return names;
  char line[4096];
  while (std::fgets(line, sizeof line, nm)) {
    std::string name = line;
    name = name.substr(name.find_last_of(' ') + 1);
    name = name.substr(0, name.find_first_of("@\n"));
    names.insert(name);
  }
  pclose(nm);
  return names;
}

TEST(Privacy, TheLibraryImportsNoNetworkAndNoDeviceIdentifierFunctions) {
  const auto imports = importedSymbols(GGP_BRIDGE_LIBRARY);
  ASSERT_TRUE(imports.count("SDL_GetError")) << "nm read the library's imports";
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

}  // namespace
