package com.kestrix.ghoulglamparlor;

import android.app.Activity;
import android.app.AlertDialog;
import android.text.InputType;
import android.widget.EditText;
import java.util.Random;

/**
 * Stands before anything that leaves the app: a sum a young child cannot do yet, answered
 * by typing the number (a tap alone never passes).
 */
final class ParentalGate {
  private static final Random random = new Random();

  private ParentalGate() {}

  /** A question whose answer a grown-up types: two factors from 6 to 9 and 3 to 9. */
  static int[] question() {
    return new int[] {6 + random.nextInt(4), 3 + random.nextInt(7)};
  }

  static boolean isAnswer(int[] factors, String typed) {
    if (typed == null) return false;
    try {
      return Integer.parseInt(typed.trim()) == factors[0] * factors[1];
    } catch (NumberFormatException e) {
      return false;
    }
  }

  /** Asks on the UI thread; runs {@code then} only after a right answer. */
  static void ask(Activity activity, Runnable then) {
    final int[] factors = question();
    final EditText answer = new EditText(activity);
    answer.setInputType(InputType.TYPE_CLASS_NUMBER);
    new AlertDialog.Builder(activity)
        .setTitle("Ask a grown-up")
        .setMessage("What is " + factors[0] + " x " + factors[1] + "?")
        .setView(answer)
        .setPositiveButton(
            "OK",
            (dialog, which) -> {
              if (isAnswer(factors, answer.getText().toString())) then.run();
            })
        .setNegativeButton("Cancel", null)
        .show();
  }
}
