package android.view;

/** Stand-in; tests make events with {@link #obtain}. */
public final class MotionEvent {
  public static final int ACTION_DOWN = 0;
  public static final int ACTION_UP = 1;
  public static final int ACTION_MOVE = 2;
  public static final int ACTION_CANCEL = 3;
  public static final int ACTION_POINTER_DOWN = 5;
  public static final int ACTION_POINTER_UP = 6;

  private final int action;
  private final int index;
  private final int[] ids;
  private final float[] xs;
  private final float[] ys;

  private MotionEvent(int action, int index, int[] ids, float[] xs, float[] ys) {
    this.action = action;
    this.index = index;
    this.ids = ids;
    this.xs = xs;
    this.ys = ys;
  }

  public static MotionEvent obtain(int action, int index, int[] ids, float[] xs, float[] ys) {
    return new MotionEvent(action, index, ids, xs, ys);
  }

  public int getActionMasked() {
    return action;
  }

  public int getActionIndex() {
    return index;
  }

  public int getPointerCount() {
    return ids.length;
  }

  public int getPointerId(int i) {
    return ids[i];
  }

  public float getX(int i) {
    return xs[i];
  }

  public float getY(int i) {
    return ys[i];
  }
}
