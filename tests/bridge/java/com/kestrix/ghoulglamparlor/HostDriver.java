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
    drawingThreadTurn();
    renderer.onSurfaceCreated(null, null);
    renderer.onSurfaceChanged(null, width, height);
  }

  /** A new surface in the same context (back from Home with the context kept): only its size. */
  public static void surfaceChanged(int width, int height) {
    drawingThreadTurn();
    renderer.onSurfaceChanged(null, width, height);
  }

  /**
   * The window reports new insets, in pixels: the system bars' (left, top, right, bottom) and the
   * display cutout's safe insets.
   */
  public static void insets(int[] bars, int[] cutout) {
    activity
        .getWindow()
        .standInInsets(
            new android.view.WindowInsets(
                android.graphics.Insets.of(bars[0], bars[1], bars[2], bars[3]),
                android.graphics.Insets.of(cutout[0], cutout[1], cutout[2], cutout[3])));
  }

  /**
   * Frames at 1/60 s. Before each, what the platform's thread posted (loads done, the music
   * prepared) is delivered, as a device would have it by then, and the work queued for the
   * drawing thread runs.
   */
  public static void frames(int count) {
    for (int i = 0; i < count; ++i) {
      drawingThreadTurn();
      renderer.onDrawFrame(null);
    }
  }

  private static void drawingThreadTurn() {
    android.StandIn.settle();
    android.opengl.GLSurfaceView.runEveryQueue();
  }

  /** The activity finishes when it asked to (the back key on the main screen): paused, destroyed. */
  public static boolean finishIfAsked() {
    if (activity == null || !activity.isFinishing()) return false;
    activity.onPause();
    activity.onDestroy();
    activity = null;
    return true;
  }

  /** The end of a test: the activity finishes, as the player leaving would make it. */
  public static void finish() {
    if (activity == null) return;
    activity.finish();
    finishIfAsked();
  }

  /** Every method the JVM ran, one a line ("pkg/Class.method:(signature)"), from its own log. */
  public static String touchedMethods() throws Exception {
    final Object log =
        java.lang.management.ManagementFactory.getPlatformMBeanServer()
            .invoke(
                new javax.management.ObjectName("com.sun.management:type=DiagnosticCommand"),
                "vmPrintTouchedMethods",
                new Object[] {null},
                new String[] {String[].class.getName()});
    return String.valueOf(log);
  }

  /** The package's assets come from {@code dir} (before anything reads them). */
  public static void packagedAssets(String dir) {
    System.setProperty("ghoulglam.stub.assets", dir);
  }

  /** The device's API level, before anything reads it. */
  public static void deviceSdk(String level) {
    System.setProperty("ghoulglam.stub.sdk", level);
  }

  /** Another app takes the audio focus, or gives it back (an AudioManager focus change). */
  public static void audioFocus(int change) {
    android.media.AudioManager.otherAppTakesFocus(change);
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
  /** A loop, then `shorts` short effects at once, straight to the host's sound service. */
  public static void loopAmongShortEffects(String loopPath, String shortPath, int shorts) {
    final int loop = SoundService.load(loopPath), effect = SoundService.load(shortPath);
    frames(1);  // the loads done
    SoundService.play(loop, true);
    for (int i = 0; i < shorts; ++i) SoundService.play(effect, false);
  }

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

  /** The game asks a grown-up before {@code token} (the look book's removals). */
  public static void askGrownUp(String token) {
    AndroidJNI.AskGrownUp(token);
  }

  public static int dialogsShown() {
    return android.app.AlertDialog.shownCount();
  }

  private static android.app.AlertDialog gate() {
    final android.app.AlertDialog dialog = android.app.AlertDialog.last();
    if (dialog == null) throw new IllegalStateException("no gate is showing");
    return dialog;
  }

  /** The texts of the showing gate's views, in order: the question, the answer, the keys. */
  private static java.util.List<android.widget.TextView> gateViews() {
    final java.util.List<android.widget.TextView> out = new java.util.ArrayList<>();
    collect(gate().view(), out);
    return out;
  }

  private static void collect(android.view.View view, java.util.List<android.widget.TextView> out) {
    if (view instanceof android.widget.TextView) out.add((android.widget.TextView) view);
    if (view instanceof android.view.ViewGroup) {
      final android.view.ViewGroup group = (android.view.ViewGroup) view;
      for (int i = 0; i < group.getChildCount(); ++i) collect(group.getChildAt(i), out);
    }
  }

  /** The showing gate's title, question, typed answer and keys, one a line. */
  public static String gateShown() {
    final StringBuilder out = new StringBuilder(String.valueOf(gate().title()));
    for (android.widget.TextView view : gateViews()) out.append('\n').append(view.getText());
    return out.toString();
  }

  /** The sum the showing gate asks for, read back from its words; -1 if they are no question. */
  public static int gateSum() {
    final String asked = String.valueOf(gateViews().get(0).getText());
    final java.util.Map<String, java.util.Map<String, String>> table = HostTexts.table(activity);
    final java.util.Map<String, String> words = table.get(HostTexts.language(table));
    for (int a = 10; a < 100; ++a) {
      for (int b = 10; b < 100; ++b) {
        final String wa = words.get(String.valueOf(a)), wb = words.get(String.valueOf(b));
        if (wa == null || wb == null) continue;
        if (words.get("question").replace("{a}", wa).replace("{b}", wb).equals(asked)) return a + b;
      }
    }
    return -1;
  }

  /** Taps the keys of the showing gate labelled with each character of {@code keys}. */
  public static void typeOnGate(String keys) {
    for (char key : keys.toCharArray()) {
      boolean found = false;
      for (android.widget.TextView view : gateViews()) {
        if (view instanceof android.widget.Button && view.getText().toString().equals(String.valueOf(key))) {
          view.performClick();
          found = true;
          break;
        }
      }
      if (!found) throw new IllegalStateException("the gate has no key " + key);
    }
  }

  /** OK (or Cancel) on the showing gate. */
  public static void pressGate(boolean ok) {
    gate().press(ok);
  }

  /** The back key on the showing gate. */
  public static void cancelGate() {
    gate().cancel();
  }

  /**
   * The activity is destroyed and made anew (a configuration it does not handle): its
   * dialogs are gone without a word, as a device leaves them.
   */
  public static void recreate() {
    activity.onPause();
    activity.onDestroy();
    android.app.AlertDialog.lose();
    activity = new ghoulglamparlor();
    activity.onCreate(new android.os.Bundle());
    try {
      activity.awaitStart();
    } catch (InterruptedException e) {
      throw new IllegalStateException(e);
    }
    activity.onResume();
  }
}
