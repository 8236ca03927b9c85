package android.widget;

import android.content.Context;
import android.view.View;

public class TextView extends View {
  private CharSequence text = "";

  public TextView(Context context) {
    super(context);
  }

  public void setText(CharSequence text) {
    this.text = text.toString();
    android.StandIn.record("message " + text);
  }

  public CharSequence getText() {
    return text;
  }

  public void setGravity(int gravity) {}

  public void setTextSize(float size) {}

  public void setTextColor(int color) {}

  public void setBackgroundColor(int color) {}
}
