package com.kestrix.ghoulglamparlor;

import android.view.MotionEvent;

/** Drives the real host classes the way Android would, at a fixed 1/60 s frame step. */
public final class HostDriver {
  private static ghoulglamparlor activity;
  private static GameRenderer renderer;

  private HostDriver() {}

  /** The activity is created, then its surface appears with the given size. */
  public static void start(int width, int height) {
    activity = new ghoulglamparlor();
    activity.onCreate(null);
    try {
      activity.awaitStart();
    } catch (InterruptedException e) {
      throw new IllegalStateException(e);
    }
    activity.onResume();
    renderer = new GameRenderer(() -> 1.0 / 60, activity::rendererFailed);
    surface(width, height);
  }

  /** A (new) drawing context of that size, as after the app came back from the background. */
  public static void surface(int width, int height) {
    renderer.onSurfaceCreated(null, null);
    renderer.onSurfaceChanged(null, width, height);
  }

  public static void frames(int count) {
    for (int i = 0; i < count; ++i) renderer.onDrawFrame(null);
  }

  /** One finger's event in surface pixels: an action of MotionEvent with the pointer at 0. */
  public static void touch(int action, int pointerId, float x, float y) {
    activity.onTouchEvent(
        MotionEvent.obtain(action, 0, new int[] {pointerId}, new float[] {x}, new float[] {y}));
  }

  /** One event of several fingers: the action's pointer at {@code index}. */
  public static void touches(int action, int index, int[] ids, float[] xs, float[] ys) {
    activity.onTouchEvent(MotionEvent.obtain(action, index, ids, xs, ys));
  }

  /** What the stand-ins of the platform's services were asked since the last call. */
  public static String serviceCalls() {
    return android.StandIn.take();
  }

  public static void back() {
    activity.onBackPressed();
  }

  public static void pause() {
    activity.onPause();
  }

  public static void resume() {
    activity.onResume();
  }

  /** What the host's preferences hold under {@code key}, as text; "none" when nothing. */
  public static String preference(String key) {
    final Object value =
        new android.content.Context().getSharedPreferences("", 0).getAll().get(key);
    return value == null ? "none" : String.valueOf(value);
  }

  /** A setting the host held before the game ever ran (an earlier install, say). */
  public static void presetPreference(String key, String type, String value) {
    EngineSupport.attach(new android.content.Context());
    EngineSupport.putPreference(key, type, value);
  }

  public static boolean gateAccepts(int a, int b, String typed) {
    return ParentalGate.isAnswer(new int[] {a, b}, typed);
  }

  private static long now;

  /** The gate's clock, moved by hand. */
  public static void gateClock(long millis) {
    now = millis;
    ParentalGate.clock = () -> now;
  }

  /** The game asks to share its picture (the call it makes through the bridge). */
  public static void share() {
    AndroidJNI.SaveImageAndroidJNI();
  }

  /** The sum the open gate asks for, read from its message; -1 if none. */
  public static int gateSum(String message) {
    final java.util.regex.Matcher m = java.util.regex.Pattern.compile("(\\d+) \\+ (\\d+)").matcher(message);
    return m.find() ? Integer.parseInt(m.group(1)) + Integer.parseInt(m.group(2)) : -1;
  }

  public static void answerGate(String typed, boolean ok) {
    android.app.AlertDialog.answer(typed, ok);
  }

  public static int dialogsShown() {
    return android.app.AlertDialog.shownCount();
  }

  /** Each gate question a few thousand times: two two-digit numbers whose sum carries. */
  public static boolean gateQuestionsAreHard() {
    for (int i = 0; i < 5000; ++i) {
      final int[] q = ParentalGate.question();
      if (q[0] < 10 || q[0] > 99 || q[1] < 10 || q[1] > 99 || q[0] % 10 + q[1] % 10 < 10) return false;
    }
    return true;
  }

  /** Every language of the game has its own words for the gate, each asking for the sum. */
  public static String untranslatedGateLanguages() {
    final StringBuilder missing = new StringBuilder();
    final GateTexts english = GateTexts.forLanguage("en");
    for (String language : GateTexts.LANGUAGES) {
      final GateTexts t = GateTexts.forLanguage(language);
      final String asked = String.format(java.util.Locale.ROOT, t.question, 34, 58);
      final boolean own = language.equals("en") || !t.title.equals(english.title);
      if (!own || !asked.contains("34") || !asked.contains("58")) missing.append(language).append(' ');
    }
    return missing.toString();
  }
}
