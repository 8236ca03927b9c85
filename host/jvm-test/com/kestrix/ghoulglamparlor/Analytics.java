package com.kestrix.ghoulglamparlor;

/** Stand-in of the host's analytics class. */
public class Analytics {
  public static void setTrackerWithTrackingId(String id) {
    Recorder.record("setTrackerWithTrackingId:" + id);
  }

  public static void sendScreen(String name) {
    Recorder.record("sendScreen:" + name);
  }
}
