package android.view;

import android.content.Context;

public class View {
  public static final int SYSTEM_UI_FLAG_LAYOUT_STABLE = 0x100;
  public static final int SYSTEM_UI_FLAG_LAYOUT_HIDE_NAVIGATION = 0x200;
  public static final int SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN = 0x400;

  public interface OnClickListener {
    void onClick(View view);
  }

  public interface OnApplyWindowInsetsListener {
    WindowInsets onApplyWindowInsets(View v, WindowInsets insets);
  }

  private OnClickListener clicked;
  private OnApplyWindowInsetsListener insetsListener;
  private Window window;

  public View(Context context) {}

  public void setOnClickListener(OnClickListener listener) {
    clicked = listener;
  }

  /** A tap on the view, as a test makes it. */
  public boolean performClick() {
    if (clicked == null) return false;
    clicked.onClick(this);
    return true;
  }

  public void setOnApplyWindowInsetsListener(OnApplyWindowInsetsListener listener) {
    insetsListener = listener;
  }

  /** Stand-in: the window hears it and lays the view out again with its current insets. */
  public void requestApplyInsets() {
    if (window != null) window.requestApplyInsets(this);
  }

  public WindowInsets dispatchApplyWindowInsets(WindowInsets insets) {
    return insetsListener != null ? insetsListener.onApplyWindowInsets(this, insets) : insets;
  }

  public void setSystemUiVisibility(int flags) {}

  void standInAttach(Window w) {
    window = w;
  }
}
