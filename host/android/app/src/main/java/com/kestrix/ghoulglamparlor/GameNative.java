package com.kestrix.ghoulglamparlor;

/** The game's native entry points. Every one is called on the drawing thread. */
final class GameNative {
  static {
    System.loadLibrary("ghoulglam_jni");
  }

  private GameNative() {}

  /** Where the game writes and where its assets were unpacked; before the first surface. */
  static native void nativeInit(String writableDir, String assetDir);

  /** A new drawing context: the first starts the game, later ones rebuild its GL objects. */
  static native boolean nativeSurfaceCreated(int width, int height);

  static native void nativeSurfaceChanged(int width, int height);

  /** The insets of the system bars and the display cutout over the surface, in its pixels. */
  static native void nativeSafeInsets(int left, int top, int right, int bottom);

  /** One frame, {@code seconds} after the last one. */
  static native void nativeDrawFrame(double seconds);

  static final int TOUCH_DOWN = 0;
  static final int TOUCH_MOVE = 1;
  static final int TOUCH_UP = 2;
  static final int TOUCH_CANCEL = 3;
  /** A finger down that starts a new gesture: every earlier pointer is gone. */
  static final int TOUCH_FIRST_DOWN = 4;

  /** One finger in surface pixels from the top-left corner. */
  static native void nativeTouch(int phase, int pointerId, float x, float y);

  static native void nativeBackKey();

  static native void nativePause();

  static native void nativeResume();

  /** The activity finishes: the game closes its sound device (the process may linger). */
  static native void nativeDestroy();
}
