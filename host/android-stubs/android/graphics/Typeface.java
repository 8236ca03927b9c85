package android.graphics;

import java.awt.Font;
import java.awt.FontFormatException;
import java.io.File;
import java.io.IOException;

/** A font file through java.awt. */
public final class Typeface {
  public final Font font;

  private Typeface(Font font) {
    this.font = font;
  }

  public static Typeface createFromFile(String path) {
    try {
      return new Typeface(Font.createFont(Font.TRUETYPE_FONT, new File(path)));
    } catch (FontFormatException | IOException e) {
      throw new RuntimeException("Font asset not found " + path, e);
    }
  }
}
