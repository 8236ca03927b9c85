package android.widget;

import android.content.Context;
import android.view.View;

public class TextView extends View {
  public TextView(Context context) {
    super(context);
  }

  public void setText(CharSequence text) {
    android.StandIn.record("message " + text);
  }

  public void setGravity(int gravity) {}

  public void setTextSize(float size) {}

  public void setTextColor(int color) {}

  public void setBackgroundColor(int color) {}
}
