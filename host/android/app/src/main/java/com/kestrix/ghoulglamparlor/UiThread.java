package com.kestrix.ghoulglamparlor;

import android.app.Activity;
import android.util.Log;

/** Work for the UI thread that cannot take the app down: what it throws is logged. */
final class UiThread {
  private static final String TAG = "GhoulGlamParlor";

  private UiThread() {}

  static void run(Activity activity, String what, Runnable work) {
    activity.runOnUiThread(guarded(what, work));
  }

  /** {@code work}, with what it throws logged under {@code what}. */
  static Runnable guarded(String what, Runnable work) {
    return () -> {
      try {
        work.run();
      } catch (RuntimeException e) {
        Log.e(TAG, what + " failed", e);
      }
    };
  }
}
