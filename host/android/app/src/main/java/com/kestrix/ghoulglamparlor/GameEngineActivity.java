package com.kestrix.ghoulglamparlor;

import android.app.Activity;
import android.opengl.GLSurfaceView;
import android.os.Bundle;
import android.graphics.Color;
import android.util.Log;
import android.view.Gravity;
import android.view.MotionEvent;
import android.widget.ImageView;
import android.widget.TextView;
import java.io.File;
import java.util.concurrent.CountDownLatch;

/**
 * The engine's activity: the GL surface the game draws on, its touches, the back key and the
 * lifecycle, each handed to the drawing thread. Also the host of the full-screen
 * advertisement, which this children's edition does not show.
 */
public class GameEngineActivity extends Activity {
  private static final String TAG = "GhoulGlamParlor";

  // Null until the assets are unpacked and the game's view is up.
  private GLSurfaceView view;
  private boolean resumed;
  private final CountDownLatch started = new CountDownLatch(1);

  @Override
  protected void onCreate(Bundle savedInstanceState) {
    super.onCreate(savedInstanceState);
    EngineSupport.attach(this);
    SoundService.attach(this);
    SafeArea.drawEdgeToEdge(this);
    showLoading();
    // The first start copies some megabytes: never on the UI thread.
    new Thread(
            () -> {
              final File assets = AssetUnpacker.unpack(this);
              UiThread.run(this, "starting the game", () -> startGame(assets));
            },
            "unpack-assets")
        .start();
  }

  /** Waits until the game's view is up (or could not be made). */
  void awaitStart() throws InterruptedException {
    started.await();
  }

  private void showLoading() {
    final ImageView loading = new ImageView(this);
    loading.setBackgroundColor(Color.BLACK);
    final int icon = getResources().getIdentifier("ic_launcher", "mipmap", getPackageName());
    if (icon != 0) loading.setImageResource(icon);
    setContentView(loading);
  }

  private void startGame(File assets) {
    try {
      if (assets == null) {
        showMessage(HostTexts.text(this, "cannot-install"));
        return;
      }
      GameNative.nativeInit(getFilesDir().getAbsolutePath(), assets.getAbsolutePath());
      view = new GLSurfaceView(this);
      view.setEGLContextClientVersion(2);
      view.setPreserveEGLContextOnPause(true);
      view.setRenderer(new GameRenderer(FrameClock.system(), this::rendererFailed));
      SafeArea.follow(view);
      setContentView(view);
      if (resumed) onGameResumed();
    } finally {
      started.countDown();
    }
  }

  /** The drawing thread could not start the renderer: say so instead of a black screen. */
  void rendererFailed() {
    Log.w(TAG, "the renderer could not start (no usable OpenGL ES 2)");
    UiThread.run(this, "the renderer's message", () -> showMessage(HostTexts.text(this, "cannot-draw")));
  }

  private void showMessage(String text) {
    final TextView message = new TextView(this);
    message.setText(text);
    message.setGravity(Gravity.CENTER);
    message.setTextSize(22);
    message.setTextColor(Color.WHITE);
    message.setBackgroundColor(Color.BLACK);
    setContentView(message);
  }

  @Override
  protected void onPause() {
    resumed = false;
    if (view != null) {
      view.queueEvent(GameNative::nativePause);
      view.queueEvent(SoundService::pauseAll);
      // Leaving for good: the game lets go of its sound while the VM and the activity live.
      if (isFinishing()) view.queueEvent(GameNative::nativeDestroy);
      view.onPause();
    }
    super.onPause();
  }

  @Override
  protected void onResume() {
    super.onResume();
    resumed = true;
    if (view != null) onGameResumed();
  }

  private void onGameResumed() {
    view.onResume();
    view.queueEvent(GameNative::nativeResume);
    view.queueEvent(SoundService::resumeAll);
  }

  @Override
  public void onBackPressed() {
    if (view != null) view.queueEvent(GameNative::nativeBackKey);
  }

  @Override
  public boolean onTouchEvent(MotionEvent event) {
    if (view == null) return true;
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
    if (view != null) view.queueEvent(work);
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
