package com.kestrix.ghoulglamparlor;

import android.content.Context;
import android.util.Log;
import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import java.util.HashMap;
import java.util.Locale;
import java.util.Map;

/**
 * The host's own words in the game's eleven languages and the parental gate's rules, from the
 * packaged "HostTexts.txt" that the web page's gate reads too. Read straight from the
 * package, so that it is there even when the assets could not be unpacked.
 */
final class HostTexts {
  private static final String TAG = "GhoulGlamParlor";
  static final String FILE = "HostTexts.txt";

  // Only for a package whose table cannot be read: the messages still say something.
  private static final Map<String, String> LAST_RESORT = new HashMap<>();

  static {
    LAST_RESORT.put("share-title", "Share the look");
    LAST_RESORT.put(
        "cannot-install",
        "The game could not be installed on this device. Free some space and start it again.");
    LAST_RESORT.put("cannot-draw", "This device cannot show the game's pictures.");
  }

  private static Map<String, Map<String, String>> sections;

  private HostTexts() {}

  /** The table, read once; null (logged once) when the package has none that reads. */
  static synchronized Map<String, Map<String, String>> table(Context context) {
    if (sections != null) return sections.isEmpty() ? null : sections;
    try (InputStream in = context.getAssets().open(FILE)) {
      sections = parse(in);
    } catch (IOException | RuntimeException e) {
      Log.w(TAG, FILE + " cannot be read: " + e);
      sections = new HashMap<>();
    }
    return sections.isEmpty() ? null : sections;
  }

  /** "[section]" lines open a section; "key = value" lines fill it; "#" lines are comments. */
  static Map<String, Map<String, String>> parse(InputStream in) throws IOException {
    final Map<String, Map<String, String>> out = new HashMap<>();
    final BufferedReader lines = new BufferedReader(new InputStreamReader(in, StandardCharsets.UTF_8));
    Map<String, String> section = null;
    for (String line; (line = lines.readLine()) != null; ) {
      line = line.trim();
      if (line.isEmpty() || line.startsWith("#")) continue;
      if (line.startsWith("[") && line.endsWith("]")) {
        section = new HashMap<>();
        out.put(line.substring(1, line.length() - 1), section);
        continue;
      }
      final int equals = line.indexOf(" = ");
      if (section == null || equals < 0) throw new IOException("not an entry: " + line);
      section.put(line.substring(0, equals), line.substring(equals + 3));
    }
    return out;
  }

  /** The device's language as the table names it: its two letters, else English. */
  static String language(Map<String, Map<String, String>> table) {
    return languageFor(table, Locale.getDefault().getLanguage());
  }

  /** The table's language for {@code wanted} ("fr", "ar-EG"): its first two letters, else English. */
  static String languageFor(Map<String, Map<String, String>> table, String wanted) {
    final String language =
        wanted == null ? "" : wanted.substring(0, Math.min(2, wanted.length())).toLowerCase(Locale.ROOT);
    return table != null && table.containsKey(language) && !language.equals("rules") ? language : "en";
  }

  /** The host's own words {@code key} in the device's language. */
  static String text(Context context, String key) {
    final Map<String, Map<String, String>> table = table(context);
    final String text = table == null ? null : table.get(language(table)).get(key);
    return text != null ? text : LAST_RESORT.get(key);
  }
}
