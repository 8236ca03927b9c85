package com.kestrix.ghoulglamparlor;

import java.util.Map;
import java.util.Random;

/**
 * One question of the parental gate, by the rules of the hosts' table: two numbers whose
 * ones carry, to be read in words and added, and the order of the keypad's digits.
 */
final class GateQuestion {
  final int[] terms;
  final int[] keypad;

  private GateQuestion(int[] terms, int[] keypad) {
    this.terms = terms;
    this.keypad = keypad;
  }

  /** A new question: tens from the rules' range, ones from 1 to 9 that carry, the digits shuffled. */
  static GateQuestion make(Map<String, String> rules, Random random) {
    final int tensFrom = Integer.parseInt(rules.get("tens-from"));
    final int tensTo = Integer.parseInt(rules.get("tens-to"));
    final int onesA = 2 + random.nextInt(8);
    final int onesB = 10 - onesA + random.nextInt(onesA);
    final int tensA = tensFrom + random.nextInt(tensTo - tensFrom + 1);
    final int tensB = tensFrom + random.nextInt(tensTo - tensFrom + 1);
    final int[] keypad = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = keypad.length - 1; i > 0; --i) {
      final int j = random.nextInt(i + 1);
      final int digit = keypad[i];
      keypad[i] = keypad[j];
      keypad[j] = digit;
    }
    return new GateQuestion(new int[] {tensA * 10 + onesA, tensB * 10 + onesB}, keypad);
  }

  /** The question in the language's words; null when the table lacks a word. */
  String asked(Map<String, String> words) {
    final String a = words.get(String.valueOf(terms[0]));
    final String b = words.get(String.valueOf(terms[1]));
    final String question = words.get("question");
    if (a == null || b == null || question == null) return null;
    return question.replace("{a}", a).replace("{b}", b);
  }

  /** Whether the digits typed on the keypad are the sum. */
  boolean isAnswer(String typed) {
    if (typed == null || typed.isEmpty() || typed.length() > 4) return false;
    for (int i = 0; i < typed.length(); ++i) {
      if (typed.charAt(i) < '0' || typed.charAt(i) > '9') return false;
    }
    return Integer.parseInt(typed) == terms[0] + terms[1];
  }
}
