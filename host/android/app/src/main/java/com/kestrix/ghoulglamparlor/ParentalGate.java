package com.kestrix.ghoulglamparlor;

import android.app.Activity;
import android.app.AlertDialog;
import android.text.InputType;
import android.util.Log;
import android.widget.EditText;
import java.util.Locale;
import java.util.Random;

/**
 * Stands before anything that leaves the app: the sum of two two-digit numbers, typed (a
 * child of 4 to 8 can neither do it nor hit it by chance), asked in the device's language.
 * One gate at a time; a wrong answer closes it and no new one opens for a few seconds.
 */
final class ParentalGate {
  private static final String TAG = "GhoulGlamParlor";
  static final long RETRY_BLOCK_MILLIS = 5000;

  /** Milliseconds from a fixed point: the device's clock, or a test's. */
  interface Clock {
    long millis();
  }

  private static final Random random = new Random();
  static Clock clock = () -> System.nanoTime() / 1_000_000;
  private static boolean open;
  private static long blockedUntil = Long.MIN_VALUE;

  private ParentalGate() {}

  /** Two numbers from 22 to 79 whose ones carry: no sum a young child could do or guess. */
  static int[] question() {
    final int onesA = 2 + random.nextInt(8);
    final int onesB = 10 - onesA + random.nextInt(onesA);
    return new int[] {(2 + random.nextInt(6)) * 10 + onesA, (2 + random.nextInt(6)) * 10 + onesB};
  }

  static boolean isAnswer(int[] terms, String typed) {
    if (typed == null) return false;
    try {
      return Integer.parseInt(typed.trim()) == terms[0] + terms[1];
    } catch (NumberFormatException e) {
      return false;
    }
  }

  /** Whether a gate may open now: none is open and no wrong answer is still blocking. */
  static synchronized boolean mayAsk() {
    return !open && clock.millis() >= blockedUntil;
  }

  /** Asks on the UI thread; runs {@code then} only after a right answer. */
  static synchronized void ask(Activity activity, Runnable then) {
    if (!mayAsk()) {
      Log.d(TAG, "the parental gate is open or waiting after a wrong answer");
      return;
    }
    final int[] terms = question();
    final GateTexts texts = GateTexts.forLanguage(Locale.getDefault().getLanguage());
    final EditText answer = new EditText(activity);
    answer.setInputType(InputType.TYPE_CLASS_NUMBER);
    open = true;
    new AlertDialog.Builder(activity)
        .setTitle(texts.title)
        .setMessage(String.format(Locale.ROOT, texts.question, terms[0], terms[1]))
        .setView(answer)
        .setPositiveButton(
            texts.ok,
            (dialog, which) ->
                UiThread.guarded("the parental gate's answer", () -> answered(terms, answer, then)).run())
        .setNegativeButton(texts.cancel, null)
        .setOnDismissListener(dialog -> closed())
        .show();
  }

  private static synchronized void answered(int[] terms, EditText answer, Runnable then) {
    open = false;
    if (isAnswer(terms, answer.getText().toString())) {
      then.run();
    } else {
      blockedUntil = clock.millis() + RETRY_BLOCK_MILLIS;
    }
  }

  private static synchronized void closed() {
    open = false;
  }
}
