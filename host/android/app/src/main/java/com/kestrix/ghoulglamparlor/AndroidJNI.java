package com.kestrix.ghoulglamparlor;

import java.io.File;

/**
 * The bridge class: the game's share request and its question for a grown-up, and the host's
 * banner scaling request and answer.
 */
public class AndroidJNI {
  static {
    System.loadLibrary("ghoulglam_jni");
  }

  /** Asks the game to squeeze its view for a banner of {@code pixels}; on the drawing thread. */
  public static native void ScaleMyView(String pixels);

  /** A grown-up agreed to the game's question {@code token}; on the drawing thread. */
  public static native void GrownUpAgreed(String token);

  /**
   * The game asks before something only a grown-up may do (taking looks out of the look book):
   * the answer goes back only when the gate is passed.
   */
  public static void AskGrownUp(String token) {
    final ghoulglamparlor activity = ghoulglamparlor.current();
    if (activity == null) return;
    UiThread.run(
        activity,
        "the parental gate",
        () -> ParentalGate.ask(activity, passed -> passed.onDrawingThread(() -> GrownUpAgreed(token))));
  }

  /** The game saved "Image_Save.png" in the files folder: share it, once a grown-up agrees. */
  public static void SaveImageAndroidJNI() {
    final ghoulglamparlor activity = ghoulglamparlor.current();
    if (activity == null) return;
    UiThread.run(
        activity,
        "the parental gate",
        () ->
            ParentalGate.ask(
                activity, passed -> ShareSheet.share(passed, new File(passed.getFilesDir(), "Image_Save.png"))));
  }
}
