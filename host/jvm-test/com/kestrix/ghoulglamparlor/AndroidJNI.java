package com.kestrix.ghoulglamparlor;

/** Stand-in of the bridge class: the share call, and the game's native banner scaling. */
public class AndroidJNI {
  static {
    System.load(System.getProperty("ghoulglam.library"));
  }

  public static native void ScaleMyView(String pixels);

  public static void SaveImageAndroidJNI() {
    Recorder.record("SaveImageAndroidJNI");
  }
}
