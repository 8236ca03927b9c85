package android.view;

import android.StandIn;
import android.graphics.Insets;

/**
 * Stand-in: an activity's window. As on a device, its content view hears its insets when it is
 * laid out (set as the content, or asked again) and whenever the insets change.
 */
public class Window {
  private final View decor = new View(null);
  private final WindowManager.LayoutParams attributes = new WindowManager.LayoutParams();
  private View content;
  private WindowInsets insets = new WindowInsets(Insets.of(0, 0, 0, 0), Insets.of(0, 0, 0, 0));

  public View getDecorView() {
    return decor;
  }

  public void setDecorFitsSystemWindows(boolean fits) {
    StandIn.record("window.decorFitsSystemWindows " + fits);
  }

  public WindowManager.LayoutParams getAttributes() {
    return attributes;
  }

  public void setAttributes(WindowManager.LayoutParams params) {
    StandIn.record("window.cutoutMode " + params.layoutInDisplayCutoutMode);
  }

  public void setStatusBarColor(int color) {}

  public void setNavigationBarColor(int color) {}

  /** The activity's content, laid out now. */
  public void setContent(View view) {
    content = view;
    view.standInAttach(this);
    view.dispatchApplyWindowInsets(insets);
  }

  /** Stand-in: the system bars or the cutout change (a taskbar, a fold, a split screen). */
  public void standInInsets(WindowInsets now) {
    insets = now;
    if (content != null) content.dispatchApplyWindowInsets(insets);
  }

  void requestApplyInsets(View view) {
    if (view == content) view.dispatchApplyWindowInsets(insets);
  }
}
