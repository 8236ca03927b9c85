package com.kestrix.ghoulglamparlor;

import android.app.Activity;
import android.app.AlertDialog;
import android.util.Log;
import android.view.Gravity;
import android.widget.Button;
import android.widget.LinearLayout;
import android.widget.TextView;
import java.util.Map;
import java.util.Random;

/**
 * Stands before anything that leaves the app or only a grown-up may do: the sum of two
 * numbers written out in words in the device's language, entered on a keypad whose digits
 * are shuffled each time (HostTexts.txt has the rules and the words, as the web page's gate
 * does). A wrong answer or a cancel locks it for a few seconds. One gate at a time; an open
 * gate outlives its activity, and the next one shows it again as it was.
 */
final class ParentalGate {
  private static final String TAG = "GhoulGlamParlor";

  /** Milliseconds from a fixed point: the device's clock, or a test's. */
  interface Clock {
    long millis();
  }

  /** What the gate stands for, done with the activity that is current when it is passed. */
  interface Request {
    void granted(ghoulglamparlor activity);
  }

  static Clock clock = () -> System.nanoTime() / 1_000_000;
  static Random random = new Random();

  // The open gate (pending is null when none), kept apart from any activity.
  private static Request pending;
  private static GateQuestion question;
  private static final StringBuilder typed = new StringBuilder();
  private static long lockedUntil = Long.MIN_VALUE;
  private static long lockMillis;
  private static int longestAnswer;
  // The dialog showing the open gate, if an activity shows it now.
  private static AlertDialog dialog;

  private ParentalGate() {}

  /**
   * On the UI thread. While a gate is open the newer request replaces the one it stood for
   * (a second share offers the newer picture); while it is locked nothing is asked.
   */
  static synchronized void ask(Activity activity, Request request) {
    if (pending != null) {
      pending = request;
      return;
    }
    if (clock.millis() < lockedUntil) {
      Log.d(TAG, "the parental gate is locked after a wrong answer or a cancel");
      return;
    }
    final Map<String, Map<String, String>> table = HostTexts.table(activity);
    if (table == null || !table.containsKey("rules")) {
      Log.w(TAG, "the parental gate has no rules or words: nothing is let through");
      return;
    }
    // Every rule read before the gate opens: a table that does not read leaves it shut.
    final Map<String, String> rules = table.get("rules");
    lockMillis = Long.parseLong(rules.get("lock-seconds")) * 1000;
    longestAnswer = Integer.parseInt(rules.get("longest-answer"));
    question = GateQuestion.make(rules, random);
    pending = request;
    typed.setLength(0);
    show(activity);
  }

  /** An activity came up (a new one after recreation, say): it shows the open gate. */
  static synchronized void attach(Activity activity) {
    if (pending != null && dialog == null) show(activity);
  }

  /** The activity is going away: its dialog goes, the gate stays open for the next one. */
  static synchronized void detach() {
    final AlertDialog showing = dialog;
    dialog = null;
    if (showing != null) showing.dismiss();
  }

  private static void show(Activity activity) {
    final Map<String, Map<String, String>> table = HostTexts.table(activity);
    final Map<String, String> words = table.get(HostTexts.language(table));
    final String asked = question.asked(words);
    if (asked == null) {
      Log.w(TAG, "the parental gate lacks words for " + question.terms[0] + " or " + question.terms[1]);
      pending = null;
      return;
    }
    final LinearLayout content = new LinearLayout(activity);
    content.setOrientation(LinearLayout.VERTICAL);
    final TextView message = new TextView(activity);
    message.setText(asked);
    message.setTextSize(20);
    final TextView answer = new TextView(activity);
    answer.setText(typed);
    answer.setTextSize(32);
    answer.setGravity(Gravity.CENTER);
    content.addView(message);
    content.addView(answer);
    addKeypad(activity, content, answer);
    final AlertDialog[] shown = new AlertDialog[1];
    shown[0] =
        new AlertDialog.Builder(activity)
            .setTitle(words.get("title"))
            .setView(content)
            .setPositiveButton(words.get("ok"), (d, which) -> answered(shown[0]))
            .setNegativeButton(words.get("cancel"), (d, which) -> cancelled(shown[0]))
            .setOnCancelListener(d -> cancelled(shown[0]))
            .show();
    dialog = shown[0];
  }

  /** Three rows of three digits, then the tenth beside the key that takes the last one back. */
  private static void addKeypad(Activity activity, LinearLayout content, TextView answer) {
    LinearLayout row = null;
    for (int i = 0; i <= question.keypad.length; ++i) {
      if (i % 3 == 0) {
        row = new LinearLayout(activity);
        row.setOrientation(LinearLayout.HORIZONTAL);
        row.setGravity(Gravity.CENTER);
        content.addView(row);
      }
      final Button key = new Button(activity);
      key.setTextSize(24);
      if (i == question.keypad.length) {
        key.setText("\u232b");
        key.setOnClickListener(v -> erase(answer));
      } else {
        final String digit = String.valueOf(question.keypad[i]);
        key.setText(digit);
        key.setOnClickListener(v -> type(answer, digit));
      }
      row.addView(key);
    }
  }

  private static synchronized void type(TextView answer, String digit) {
    if (typed.length() < longestAnswer) typed.append(digit);
    answer.setText(typed);
  }

  private static synchronized void erase(TextView answer) {
    if (typed.length() > 0) typed.setLength(typed.length() - 1);
    answer.setText(typed);
  }

  private static synchronized void answered(AlertDialog from) {
    if (from != dialog || pending == null) return;
    final Request request = pending;
    final boolean right = question.isAnswer(typed.toString());
    close();
    if (!right) {
      lockedUntil = clock.millis() + lockMillis;
      return;
    }
    final ghoulglamparlor activity = ghoulglamparlor.current();
    if (activity != null) UiThread.guarded("what the parental gate let through", () -> request.granted(activity)).run();
  }

  private static synchronized void cancelled(AlertDialog from) {
    if (from != dialog || pending == null) return;
    close();
    lockedUntil = clock.millis() + lockMillis;
  }

  private static void close() {
    pending = null;
    question = null;
    typed.setLength(0);
    dialog = null;
  }
}
