package android.view;

import android.graphics.Insets;

/** Stand-in: what the system bars and the display cutout cover, as a window reports it. */
public final class WindowInsets {
  public static final class Type {
    private Type() {}

    public static int systemBars() {
      return 1;
    }

    public static int displayCutout() {
      return 2;
    }
  }

  private final Insets bars;
  private final Insets cutout;

  public WindowInsets(Insets bars, Insets cutout) {
    this.bars = bars;
    this.cutout = cutout;
  }

  public Insets getInsets(int types) {
    Insets all = Insets.of(0, 0, 0, 0);
    if ((types & Type.systemBars()) != 0) all = Insets.max(all, bars);
    if ((types & Type.displayCutout()) != 0) all = Insets.max(all, cutout);
    return all;
  }

  public int getSystemWindowInsetLeft() {
    return bars.left;
  }

  public int getSystemWindowInsetTop() {
    return bars.top;
  }

  public int getSystemWindowInsetRight() {
    return bars.right;
  }

  public int getSystemWindowInsetBottom() {
    return bars.bottom;
  }

  public DisplayCutout getDisplayCutout() {
    final boolean none = cutout.left == 0 && cutout.top == 0 && cutout.right == 0 && cutout.bottom == 0;
    return none ? null : new DisplayCutout(cutout);
  }
}
