#pragma once

#include <string>

// The text of `key` in the current language, from "MultiLanguage.plist" (read afresh on
// every call). A missing key or a too-short array gives the key itself, with a log line.
std::string OrbMultiLanguageString(const std::string& key);
