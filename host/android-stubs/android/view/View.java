package android.view;

import android.content.Context;

public class View {
  public interface OnClickListener {
    void onClick(View view);
  }

  private OnClickListener clicked;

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
}
