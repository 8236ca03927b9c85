package com.kestrix.ghoulglamparlor;

import android.opengl.GLSurfaceView;
import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

/**
 * The GL surface's renderer: runs on the drawing thread and hands the surface, its size and
 * every frame to the game.
 */
final class GameRenderer implements GLSurfaceView.Renderer {
  private final FrameClock clock;
  private boolean contextIsNew;

  GameRenderer(FrameClock clock) {
    this.clock = clock;
  }

  @Override
  public void onSurfaceCreated(GL10 unused, EGLConfig config) {
    // The size comes with onSurfaceChanged, which always follows.
    contextIsNew = true;
  }

  @Override
  public void onSurfaceChanged(GL10 unused, int width, int height) {
    if (contextIsNew) {
      contextIsNew = false;
      GameNative.nativeSurfaceCreated(width, height);
    } else {
      GameNative.nativeSurfaceChanged(width, height);
    }
  }

  @Override
  public void onDrawFrame(GL10 unused) {
    GameNative.nativeDrawFrame(clock.secondsSinceLastFrame());
  }
}
