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
    activity.onResume();
    renderer = new GameRenderer(() -> 1.0 / 60);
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
}
