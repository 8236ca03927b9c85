/*
 * Looks up the key's array of texts and picks the entry at LanguageID, falling back to the key
 * itself. Since LanguageID is read on each call, a language change shows in the next text asked
 * for.
 */
#include "OrbMultiLanguageString.h"

#include "GameGlobals.h"
#include "engine/base/EventLog.h"
#include "engine/runtime/Services.h"
#include "engine/storage/Plist.h"

std::string OrbMultiLanguageString(const std::string& key) {
  const engine::Value table = engine::Plist::load(engine::Services::files(), "MultiLanguage.plist");
  const engine::Value& texts = table[key];
  // The bounds are checked before the entry is read: LanguageID 10 needs at least 11 texts, and an
  // entry that is not a string counts as missing.
  const bool known = texts.type() == engine::Value::Type::Array && LanguageID >= 0 &&
                     static_cast<size_t>(LanguageID) < texts.size() &&
                     texts[static_cast<size_t>(LanguageID)].type() == engine::Value::Type::String;
  if (!known) {
    // An empty table was missing or broken, which its loader has reported once already.
    if (table.size() == 0) return key;
    engine::logf("MultiLanguage.plist has no text for %s in language %d", key.c_str(), LanguageID);
    return key;
  }
  std::string text = texts[static_cast<size_t>(LanguageID)].asString();
  engine::logf("String %s", text.c_str());
  engine::logf("LanguageID %d", LanguageID);
  return text;
}
