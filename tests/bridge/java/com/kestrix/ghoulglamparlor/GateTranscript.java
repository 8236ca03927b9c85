package com.kestrix.ghoulglamparlor;

import java.io.FileInputStream;
import java.io.InputStream;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.Random;
import java.util.TreeMap;
import java.util.TreeSet;

/**
 * What the Android gate does by the table's rules and words, written out so that it can be
 * compared line for line with the web page's gate (tests/web/gate-transcript.js writes the
 * same from web/ggp-gate.js).   java GateTranscript HostTexts.txt
 */
public final class GateTranscript {
  private GateTranscript() {}

  public static void main(String[] args) throws Exception {
    final Map<String, Map<String, String>> table;
    try (InputStream in = new FileInputStream(args[0])) {
      table = HostTexts.parse(in);
    }
    final Map<String, String> rules = table.get("rules");
    final List<String> out = new ArrayList<>();
    out.add("rules " + new TreeMap<>(rules));
    // Every question the dice can make, and whether every keypad holds the ten digits.
    final Random random = new Random(1);
    final TreeSet<Integer> pairs = new TreeSet<>();
    final TreeSet<String> keypads = new TreeSet<>();
    boolean permutations = true;
    for (int i = 0; i < 200000; ++i) {
      final GateQuestion q = GateQuestion.make(rules, random);
      pairs.add(q.terms[0] * 100 + q.terms[1]);
      final StringBuilder keys = new StringBuilder();
      for (int digit : q.keypad) keys.append(digit);
      keypads.add(keys.toString());
      final char[] sorted = keys.toString().toCharArray();
      java.util.Arrays.sort(sorted);
      permutations &= new String(sorted).equals("0123456789");
    }
    final StringBuilder all = new StringBuilder("questions " + pairs.size() + ":");
    for (int pair : pairs) all.append(' ').append(pair / 100).append('+').append(pair % 100);
    out.add(all.toString());
    out.add("keypads of the ten digits " + permutations + ", shuffled " + (keypads.size() > 1000));
    for (String language : new TreeSet<>(table.keySet())) {
      if (language.equals("rules")) continue;
      final Map<String, String> words = table.get(language);
      out.add(language + " " + words.get("dir") + " | " + words.get("title") + " | " + words.get("ok") + " | "
          + words.get("cancel"));
      for (int pair : pairs) out.add(language + " " + pair / 100 + "+" + pair % 100 + " " + asked(words, pair));
    }
    for (String typed : new String[] {"92", "092", "91", "", "9 2", "\u0669\u0662", "99999", "-92", "+92", "92a"}) {
      out.add("answer '" + typed + "' to 34+58: " + isAnswer(rules, typed));
    }
    for (String wanted : new String[] {"fr", "ar-EG", "pt-BR", "", "zh-Hant", "EN-gb", "rules", "x"}) {
      out.add("language for '" + wanted + "': " + HostTexts.languageFor(table, wanted));
    }
    System.out.write((String.join("\n", out) + "\n").getBytes(java.nio.charset.StandardCharsets.UTF_8));
    System.out.flush();
  }

  private static String asked(Map<String, String> words, int pair) {
    final Random fixed = new Random(0);
    final GateQuestion q = GateQuestion.make(Map.of("tens-from", "2", "tens-to", "2"), fixed);
    q.terms[0] = pair / 100;
    q.terms[1] = pair % 100;
    return q.asked(words);
  }

  private static boolean isAnswer(Map<String, String> rules, String typed) {
    final GateQuestion q = GateQuestion.make(rules, new Random(0));
    q.terms[0] = 34;
    q.terms[1] = 58;
    return q.isAnswer(typed);
  }
}
