package com.kestrix.ghoulglamparlor;

import android.util.Log;

/** The analytics class the game reports to. Nothing leaves the device: a local log only. */
public class Analytics {
  private static final String TAG = "GhoulGlamParlor";

  public static void setTrackerWithTrackingId(String id) {
    Log.d(TAG, "analytics tracker set");
  }

  public static void sendScreen(String name) {
    Log.d(TAG, "screen " + name);
  }
}
