package com.kestrix.ghoulglamparlor;

import android.app.Activity;
import android.graphics.Color;
import android.opengl.GLSurfaceView;
import android.os.Build;
import android.view.DisplayCutout;
import android.view.View;
import android.view.Window;
import android.view.WindowInsets;
import android.view.WindowManager;

/**
 * The game is drawn edge to edge, under the system bars and round the display cutout (as
 * targetSdk 35 requires of every app on Android 15), its backdrop running on under them; the
 * game keeps every touchable piece inside the safe area these insets leave. They reach the
 * drawing thread whenever the window reports them: at the start and at every change (a fold, a
 * split screen resized, the taskbar shown), with no restart.
 */
final class SafeArea {
  private SafeArea() {}

  /** Lays the activity's window out edge to edge, the cutout's sides included. */
  @SuppressWarnings("deprecation") // the calls before Android 11 and 15, on those versions only
  static void drawEdgeToEdge(Activity activity) {
    final Window window = activity.getWindow();
    if (window == null) return;
    if (Build.VERSION.SDK_INT >= 30) {
      window.setDecorFitsSystemWindows(false);
    } else {
      window
          .getDecorView()
          .setSystemUiVisibility(
              View.SYSTEM_UI_FLAG_LAYOUT_STABLE
                  | View.SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION
                  | View.SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN);
    }
    if (Build.VERSION.SDK_INT >= 28) {
      final WindowManager.LayoutParams attributes = window.getAttributes();
      attributes.layoutInDisplayCutoutMode =
          Build.VERSION.SDK_INT >= 30
              ? WindowManager.LayoutParams.LAYOUT_IN_DISPLAY_CUTOUT_MODE_ALWAYS
              : WindowManager.LayoutParams.LAYOUT_IN_DISPLAY_CUTOUT_MODE_SHORT_EDGES;
      window.setAttributes(attributes);
    }
    if (Build.VERSION.SDK_INT < 35) {
      // Android 15 draws the bars transparent itself; before it, they are asked to be.
      window.setStatusBarColor(Color.TRANSPARENT);
      window.setNavigationBarColor(Color.TRANSPARENT);
    }
  }

  /** Sends the view's insets to the game on its drawing thread, now and at every change. */
  static void follow(GLSurfaceView view) {
    view.setOnApplyWindowInsetsListener(
        (v, insets) -> {
          final int[] safe = insetsOf(insets);
          view.queueEvent(() -> GameNative.nativeSafeInsets(safe[0], safe[1], safe[2], safe[3]));
          return insets;
        });
    view.requestApplyInsets();
  }

  /** Left, top, right, bottom: what the system bars and the cutout cover of the window. */
  @SuppressWarnings("deprecation") // the calls before Android 11, on those versions only
  static int[] insetsOf(WindowInsets insets) {
    if (Build.VERSION.SDK_INT >= 30) {
      final android.graphics.Insets i =
          insets.getInsets(WindowInsets.Type.systemBars() | WindowInsets.Type.displayCutout());
      return new int[] {i.left, i.top, i.right, i.bottom};
    }
    final int[] safe = {
      insets.getSystemWindowInsetLeft(),
      insets.getSystemWindowInsetTop(),
      insets.getSystemWindowInsetRight(),
      insets.getSystemWindowInsetBottom()
    };
    if (Build.VERSION.SDK_INT >= 28) {
      final DisplayCutout cutout = insets.getDisplayCutout();
      if (cutout != null) {
        safe[0] = Math.max(safe[0], cutout.getSafeInsetLeft());
        safe[1] = Math.max(safe[1], cutout.getSafeInsetTop());
        safe[2] = Math.max(safe[2], cutout.getSafeInsetRight());
        safe[3] = Math.max(safe[3], cutout.getSafeInsetBottom());
      }
    }
    return safe;
  }
}
