package com.kestrix.ghoulglamparlor;

import java.io.File;

/** The bridge class: the game's share request, and the host's banner scaling request. */
public class AndroidJNI {
  static {
    System.loadLibrary("ghoulglam_jni");
  }

  /** Asks the game to squeeze its view for a banner of {@code pixels}; on the drawing thread. */
  public static native void ScaleMyView(String pixels);

  /** The game saved "Image_Save.png" in the files folder: share it, once a grown-up agrees. */
  public static void SaveImageAndroidJNI() {
    final ghoulglamparlor activity = ghoulglamparlor.current();
    if (activity == null) return;
    final File picture = new File(activity.getFilesDir(), "Image_Save.png");
    UiThread.run(
        activity,
        "the parental gate",
        () -> ParentalGate.ask(activity, UiThread.guarded("the share sheet", () -> ShareSheet.share(activity, picture))));
  }
}
