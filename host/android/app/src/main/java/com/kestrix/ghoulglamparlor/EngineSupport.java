package com.kestrix.ghoulglamparlor;

import android.content.Context;
import android.content.SharedPreferences;
import java.util.Locale;
import java.util.Map;
import java.util.TreeMap;

/**
 * What the engine asks the device: its language, and the host's own copy of the game's
 * settings in SharedPreferences (under the game's keys, so the host can read them).
 */
public class EngineSupport {
  private static SharedPreferences preferences;

  /** Before the game starts: where the settings are kept. */
  static void attach(Context context) {
    preferences = context.getSharedPreferences("GhoulGlamParlor", Context.MODE_PRIVATE);
  }

  public static String getCurrentLanguage() {
    final String language = Locale.getDefault().getLanguage();
    return language == null || language.isEmpty() ? "en" : language.toLowerCase(Locale.ROOT);
  }

  /** One setting the game wrote: type is bool, int, float or string. */
  public static void putPreference(String key, String type, String value) {
    if (preferences == null || key == null || type == null || value == null) return;
    final SharedPreferences.Editor editor = preferences.edit();
    try {
      switch (type) {
        case "bool":
          editor.putBoolean(key, Boolean.parseBoolean(value));
          break;
        case "int":
          editor.putInt(key, Integer.parseInt(value));
          break;
        case "float":
          editor.putFloat(key, Float.parseFloat(value));
          break;
        default:
          editor.putString(key, value);
          break;
      }
    } catch (NumberFormatException e) {
      return;
    }
    editor.apply();
  }

  /** Every setting as a property list, or null when there are none. */
  public static String preferencesPlist() {
    if (preferences == null || preferences.getAll().isEmpty()) return null;
    final StringBuilder plist = new StringBuilder("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>");
    for (Map.Entry<String, ?> entry : new TreeMap<String, Object>(preferences.getAll()).entrySet()) {
      final Object value = entry.getValue();
      plist.append("<key>").append(escape(entry.getKey())).append("</key>");
      if (value instanceof Boolean) {
        plist.append(((Boolean) value) ? "<true/>" : "<false/>");
      } else if (value instanceof Integer || value instanceof Long) {
        plist.append("<integer>").append(value).append("</integer>");
      } else if (value instanceof Float || value instanceof Double) {
        plist.append("<real>").append(value).append("</real>");
      } else {
        plist.append("<string>").append(escape(String.valueOf(value))).append("</string>");
      }
    }
    return plist.append("</dict></plist>\n").toString();
  }

  private static String escape(String text) {
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;");
  }
}
