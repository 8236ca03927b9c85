/*
 * Sets LanguageID from the player's stored choice, or else from the device's language code, and
 * returns whether there was a stored choice.
 */
#include "LanguageSettler.h"

#include "GameGlobals.h"
#include "engine/runtime/Device.h"
#include "engine/storage/KeyValueStore.h"

namespace LanguageSettler {

int FromDeviceCode(const std::string& code) {
  static const char* const kCodes[] = {"zh", "fr", "de", "es", "ru", "ko", "ja", "nl", "ar", "hi"};
  for (int id = 0; id < 10; ++id) {
    if (code == kCodes[id]) return id;
  }
  // The match is exact: "fr" gives 1, while a code outside the table, such as "pt", gives 10.
  return 10;
}

bool Settle() {
  auto& store = engine::KeyValueStore::instance();
  if (store.getBool(kKeyIsLocalAppLanguage, false)) {
    LanguageID = store.getInt(kKeyMyMultiLanguageID, 0);
    return true;
  }
  // This number is not stored, so the device is asked again each time until the player chooses.
  LanguageID = FromDeviceCode(engine::Device::languageCode());
  return false;
}

}  // namespace LanguageSettler
