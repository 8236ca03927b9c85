package com.kestrix.ghoulglamparlor;

import android.app.Activity;
import android.opengl.GLSurfaceView;
import android.os.Bundle;
import android.util.Log;
import android.view.MotionEvent;
import java.io.File;

/**
 * The engine's activity: the GL surface the game draws on, its touches, the back key and the
 * lifecycle, each handed to the drawing thread. Also the host of the full-screen
 * advertisement, which this children's edition does not show.
 */
public class GameEngineActivity extends Activity {
  private static final String TAG = "GhoulGlamParlor";

  private GLSurfaceView view;

  @Override
  protected void onCreate(Bundle savedInstanceState) {
    super.onCreate(savedInstanceState);
    EngineSupport.attach(this);
    final File assets = AssetUnpacker.unpack(this);
    GameNative.nativeInit(getFilesDir().getAbsolutePath(), assets.getAbsolutePath());
    view = new GLSurfaceView(this);
    view.setEGLContextClientVersion(2);
    view.setPreserveEGLContextOnPause(true);
    view.setRenderer(new GameRenderer(FrameClock.system()));
    setContentView(view);
  }

  @Override
  protected void onPause() {
    view.queueEvent(GameNative::nativePause);
    view.onPause();
    super.onPause();
  }

  @Override
  protected void onResume() {
    super.onResume();
    view.onResume();
    view.queueEvent(GameNative::nativeResume);
  }

  @Override
  public void onBackPressed() {
    view.queueEvent(GameNative::nativeBackKey);
  }

  @Override
  public boolean onTouchEvent(MotionEvent event) {
    final int action = event.getActionMasked();
    switch (action) {
      case MotionEvent.ACTION_DOWN:
        // The first finger of a gesture: no pointer is down any more, whatever was missed.
        send(event, GameNative.TOUCH_FIRST_DOWN, event.getActionIndex());
        return true;
      case MotionEvent.ACTION_POINTER_DOWN:
        send(event, GameNative.TOUCH_DOWN, event.getActionIndex());
        return true;
      case MotionEvent.ACTION_UP:
      case MotionEvent.ACTION_POINTER_UP:
        send(event, GameNative.TOUCH_UP, event.getActionIndex());
        return true;
      case MotionEvent.ACTION_MOVE:
        for (int i = 0; i < event.getPointerCount(); ++i) send(event, GameNative.TOUCH_MOVE, i);
        return true;
      case MotionEvent.ACTION_CANCEL:
        for (int i = 0; i < event.getPointerCount(); ++i) send(event, GameNative.TOUCH_CANCEL, i);
        return true;
      default:
        return super.onTouchEvent(event);
    }
  }

  /** Runs {@code work} on the drawing thread. */
  void onDrawingThread(Runnable work) {
    view.queueEvent(work);
  }

  private void send(MotionEvent event, int phase, int index) {
    final int id = event.getPointerId(index);
    final float x = event.getX(index);
    final float y = event.getY(index);
    view.queueEvent(() -> GameNative.nativeTouch(phase, id, x, y));
  }

  /** The game asks for a full-screen advertisement: none in a children's app; noted locally. */
  public static void showInterstitialAd() {
    Log.d(TAG, "showInterstitialAd: no advertisements in this edition");
  }
}
