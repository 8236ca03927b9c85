package android.graphics;

import java.awt.Font;
import java.awt.font.FontRenderContext;

/** Text attributes over a java.awt font. */
public class Paint {
  private Typeface typeface;
  private float size = 12;
  private int color = 0xFF000000;

  public void setAntiAlias(boolean antiAlias) {}

  public void setTypeface(Typeface typeface) {
    this.typeface = typeface;
  }

  public void setTextSize(float size) {
    this.size = size;
  }

  public float getTextSize() {
    return size;
  }

  public void setColor(int color) {
    this.color = color;
  }

  public int getColor() {
    return color;
  }

  public float getFontSpacing() {
    return awtFont().getLineMetrics("Ag", renderContext()).getHeight();
  }

  public Font awtFont() {
    return (typeface == null ? new Font(Font.SANS_SERIF, Font.PLAIN, 1) : typeface.font).deriveFont(size);
  }

  public FontRenderContext renderContext() {
    return new FontRenderContext(null, true, true);
  }
}
