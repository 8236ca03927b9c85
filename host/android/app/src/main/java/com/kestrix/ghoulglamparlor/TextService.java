package com.kestrix.ghoulglamparlor;

import android.graphics.Bitmap;
import android.graphics.Canvas;
import android.graphics.Color;
import android.graphics.Typeface;
import android.text.Layout;
import android.text.StaticLayout;
import android.text.TextPaint;
import android.util.Log;
import java.util.HashMap;
import java.util.Map;

/**
 * The platform's text engine for the native side, which calls it by name on the drawing
 * thread: label text shaped and set from the game's own font files (Arabic joined and right
 * to left, Devanagari clusters, CJK), white on transparent.
 */
final class TextService {
  private static final String TAG = "GhoulGlamParlor";
  private static final Map<String, Typeface> TYPEFACES = new HashMap<>();

  private TextService() {}

  /** Whether the font file opens. */
  static boolean opens(String fontPath) {
    return typeface(fontPath) != null;
  }

  /** The text's width on one line and the font's line spacing, in pixels; null if no font. */
  static int[] measure(String fontPath, int pixelSize, String text) {
    final TextPaint paint = paint(fontPath, pixelSize);
    if (paint == null) return null;
    final int width = (int) Math.ceil(Layout.getDesiredWidth(text, paint));
    return new int[] {width, Math.round(paint.getFontSpacing())};
  }

  /**
   * The text set white, wrapped at {@code wrapPixels} (0: only at line breaks), aligned 0
   * left, 1 centre, 2 right: its width and height (four bytes each, big end first), then its
   * RGBA rows. Null if the font does not open or memory runs out.
   */
  static byte[] render(
      String fontPath, int pixelSize, String text, int wrapPixels, int align, boolean rightToLeft) {
    try {
      final TextPaint paint = paint(fontPath, pixelSize);
      if (paint == null) return null;
      final int desired = Math.max(1, (int) Math.ceil(Layout.getDesiredWidth(text, paint)));
      final int width = wrapPixels > 0 ? Math.min(wrapPixels, desired) : desired;
      final StaticLayout layout =
          new StaticLayout(text, paint, width, alignment(align, rightToLeft), 1, 0, false);
      final Bitmap bitmap =
          Bitmap.createBitmap(width, Math.max(1, layout.getHeight()), Bitmap.Config.ARGB_8888);
      try {
        layout.draw(new Canvas(bitmap));
        return PictureService.PixelRows.of(bitmap);
      } finally {
        bitmap.recycle();
      }
    } catch (OutOfMemoryError | RuntimeException e) {
      Log.w(TAG, "a label could not be set: " + e);
      return null;
    }
  }

  /** The platform's alignments follow the paragraph's direction; the engine's do not. */
  private static Layout.Alignment alignment(int align, boolean rightToLeft) {
    if (align == 1) return Layout.Alignment.ALIGN_CENTER;
    final boolean left = align == 0;
    return left != rightToLeft ? Layout.Alignment.ALIGN_NORMAL : Layout.Alignment.ALIGN_OPPOSITE;
  }

  private static TextPaint paint(String fontPath, int pixelSize) {
    final Typeface typeface = typeface(fontPath);
    if (typeface == null) return null;
    final TextPaint paint = new TextPaint();
    paint.setAntiAlias(true);
    paint.setTypeface(typeface);
    paint.setTextSize(pixelSize);
    paint.setColor(Color.WHITE);
    return paint;
  }

  private static Typeface typeface(String fontPath) {
    synchronized (TYPEFACES) {
      if (TYPEFACES.containsKey(fontPath)) return TYPEFACES.get(fontPath);
      Typeface typeface = null;
      try {
        typeface = Typeface.createFromFile(fontPath);
      } catch (RuntimeException e) {
        Log.w(TAG, "font " + fontPath + " does not open: " + e);
      }
      TYPEFACES.put(fontPath, typeface);
      return typeface;
    }
  }
}
