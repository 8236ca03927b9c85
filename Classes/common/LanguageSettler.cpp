/*
 * Settles LanguageID from the stored choice when its flag is set and its number is 0 to 10,
 * otherwise from the device. The device's answer is not stored, so it is worked out again on the
 * next call.
 */
#include "LanguageSettler.h"

#include "GameGlobals.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Services.h"
#include "engine/storage/KeyValueStore.h"

namespace LanguageSettler {

int FromDeviceCode(const std::string& code) {
  // The position is the language number, which also indexes the text arrays: "de" gives 2.
  static const char* const kCodes[] = {"zh", "fr", "de", "es", "ru", "ko", "ja", "nl", "ar", "hi"};
  for (int id = 0; id < 10; ++id) {
    if (code == kCodes[id]) return id;
  }
  return 10;
}

bool Settle() {
  auto& store = engine::Services::store();
  // A stored choice that is no language reads as no choice at all.
  if (store.getBool(kKeyIsLocalAppLanguage, false)) {
    if (const auto id = store.findInt(kKeyMyMultiLanguageID, 0, 10)) {
      LanguageID = *id;
      return true;
    }
  }
  LanguageID = FromDeviceCode(engine::Device::languageCode());
  return false;
}

}  // namespace LanguageSettler
