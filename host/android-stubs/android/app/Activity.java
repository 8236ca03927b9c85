package android.app;

import android.content.Context;
import android.os.Bundle;
import android.view.MotionEvent;
import android.view.View;
import android.view.Window;

public class Activity extends Context {
  private final Window window = new Window();

  public Window getWindow() {
    return window;
  }

  protected void onCreate(Bundle savedInstanceState) {}

  protected void onPause() {}

  protected void onResume() {}

  protected void onDestroy() {}

  public void onBackPressed() {}

  public boolean onTouchEvent(MotionEvent event) {
    return false;
  }

  public void setContentView(View view) {
    window.setContent(view);
  }

  public void runOnUiThread(Runnable work) {
    work.run();
  }

  private boolean finishing;

  /** As on a device, the activity then pauses and is destroyed (the test's driver runs that). */
  public void finish() {
    finishing = true;
  }

  public boolean isFinishing() {
    return finishing;
  }
}
