#pragma once

#include <string>

// Which language the game speaks: the player's stored choice, else the device's.
namespace LanguageSettler {

// The game language of a two-letter device code ("zh" 0 ... "hi" 9, anything else 10).
int FromDeviceCode(const std::string& code);
// Sets LanguageID from the store or the device and returns whether it was the stored choice.
bool Settle();

}  // namespace LanguageSettler
