package android.text;

import android.graphics.Canvas;
import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.font.LineBreakMeasurer;
import java.awt.font.TextAttribute;
import java.awt.font.TextLayout;
import java.text.AttributedString;
import java.util.ArrayList;
import java.util.List;

/** Text broken into lines at a width and aligned as Android aligns; the text is recorded. */
public class StaticLayout extends Layout {
  private final List<TextLayout> lines = new ArrayList<>();
  private final int width;
  private final Alignment alignment;
  private final TextPaint paint;

  public StaticLayout(
      CharSequence source,
      TextPaint paint,
      int width,
      Alignment align,
      float spacingMult,
      float spacingAdd,
      boolean includePad) {
    this.width = width;
    this.alignment = align;
    this.paint = paint;
    android.StandIn.record("text " + source + " @" + Math.round(paint.getTextSize()));
    for (String paragraph : source.toString().split("\n", -1)) {
      if (paragraph.isEmpty()) {
        lines.add(new TextLayout(" ", paint.awtFont(), paint.renderContext()));
        continue;
      }
      final AttributedString text = new AttributedString(paragraph);
      text.addAttribute(TextAttribute.FONT, paint.awtFont());
      final LineBreakMeasurer measurer =
          new LineBreakMeasurer(text.getIterator(), paint.renderContext());
      while (measurer.getPosition() < paragraph.length()) lines.add(measurer.nextLayout(Math.max(1, width)));
    }
  }

  @Override
  public int getHeight() {
    float height = 0;
    for (TextLayout line : lines) height += line.getAscent() + line.getDescent() + line.getLeading();
    return (int) Math.ceil(height);
  }

  @Override
  public void draw(Canvas canvas) {
    final Graphics2D g = canvas.awtGraphics();
    g.setColor(new Color(paint.getColor(), true));
    float y = 0;
    for (TextLayout line : lines) {
      final float free = width - line.getAdvance();
      final boolean startsLeft = line.isLeftToRight() == (alignment == Alignment.ALIGN_NORMAL);
      final float x = alignment == Alignment.ALIGN_CENTER ? free / 2 : startsLeft ? 0 : free;
      y += line.getAscent();
      line.draw(g, x, y);
      y += line.getDescent() + line.getLeading();
    }
    g.dispose();
  }
}
