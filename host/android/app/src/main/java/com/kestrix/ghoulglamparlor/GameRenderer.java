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
  private final Runnable failed;
  private boolean contextIsNew;

  /** {@code failed} runs (on the drawing thread) when the game cannot draw at all. */
  GameRenderer(FrameClock clock, Runnable failed) {
    this.clock = clock;
    this.failed = failed;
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
      if (!GameNative.nativeSurfaceCreated(width, height)) failed.run();
    } else {
      GameNative.nativeSurfaceChanged(width, height);
    }
  }

  @Override
  public void onDrawFrame(GL10 unused) {
    SoundService.onFrame();
    GameNative.nativeDrawFrame(clock.secondsSinceLastFrame());
  }
}
