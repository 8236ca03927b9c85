package android.text;

import android.graphics.Canvas;
import java.awt.font.TextLayout;

/** Lines of text set through java.awt's text layout (which shapes and runs bidi). */
public abstract class Layout {
  public enum Alignment {
    ALIGN_NORMAL,
    ALIGN_OPPOSITE,
    ALIGN_CENTER
  }

  public static float getDesiredWidth(CharSequence source, TextPaint paint) {
    float widest = 0;
    for (String paragraph : source.toString().split("\n", -1)) {
      if (paragraph.isEmpty()) continue;
      widest =
          Math.max(widest, new TextLayout(paragraph, paint.awtFont(), paint.renderContext()).getAdvance());
    }
    return widest;
  }

  public abstract int getHeight();

  public abstract void draw(Canvas canvas);
}
