package com.kestrix.ghoulglamparlor;

import java.util.Locale;

/** What the engine asks the device: its language as a lower-case two-letter code. */
public class EngineSupport {
  public static String getCurrentLanguage() {
    final String language = Locale.getDefault().getLanguage();
    return language == null || language.isEmpty() ? "en" : language.toLowerCase(Locale.ROOT);
  }
}
