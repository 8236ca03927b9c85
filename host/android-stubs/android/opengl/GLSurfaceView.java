package android.opengl;

import android.content.Context;
import android.view.View;
import java.util.ArrayList;
import java.util.List;
import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

/**
 * Stand-in with no thread of its own: the test's driver plays the drawing thread. As the
 * device's drawing thread does, queued work runs before the next surface change or frame,
 * before the view pauses, and at once while it is paused (the thread idles, not blocks).
 */
public class GLSurfaceView extends View {
  public interface Renderer {
    void onSurfaceCreated(GL10 gl, EGLConfig config);

    void onSurfaceChanged(GL10 gl, int width, int height);

    void onDrawFrame(GL10 gl);
  }

  private static final List<GLSurfaceView> VIEWS = new ArrayList<>();
  private final List<Runnable> queued = new ArrayList<>();
  private boolean paused;

  public GLSurfaceView(Context context) {
    super(context);
    VIEWS.add(this);
  }

  /** The driver, as the drawing thread, before a surface change or a frame. */
  public static void runEveryQueue() {
    for (GLSurfaceView view : new ArrayList<>(VIEWS)) view.runQueued();
  }

  public void setEGLContextClientVersion(int version) {}

  public void setPreserveEGLContextOnPause(boolean preserve) {}

  public void setRenderer(Renderer renderer) {}

  public void queueEvent(Runnable work) {
    queued.add(work);
    if (paused) runQueued();
  }

  private void runQueued() {
    while (!queued.isEmpty()) queued.remove(0).run();
  }

  public void onPause() {
    runQueued();
    paused = true;
  }

  public void onResume() {
    paused = false;
  }
}
