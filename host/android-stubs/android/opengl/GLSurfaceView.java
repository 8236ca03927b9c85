package android.opengl;

import android.content.Context;
import android.view.View;
import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

/** Stand-in: no thread of its own; queued work runs at once on the caller's thread. */
public class GLSurfaceView extends View {
  public interface Renderer {
    void onSurfaceCreated(GL10 gl, EGLConfig config);

    void onSurfaceChanged(GL10 gl, int width, int height);

    void onDrawFrame(GL10 gl);
  }

  public GLSurfaceView(Context context) {
    super(context);
  }

  public void setEGLContextClientVersion(int version) {}

  public void setPreserveEGLContextOnPause(boolean preserve) {}

  public void setRenderer(Renderer renderer) {}

  public void queueEvent(Runnable work) {
    work.run();
  }

  public void onPause() {}

  public void onResume() {}
}
