package android.graphics;

import java.awt.image.BufferedImage;
import java.io.ByteArrayInputStream;
import java.io.IOException;
import javax.imageio.ImageIO;

/** Decoding through javax.imageio; each decode is recorded. */
public final class BitmapFactory {
  public static final class Options {
    public Bitmap.Config inPreferredConfig;
    public boolean inPremultiplied = true;
  }

  private BitmapFactory() {}

  public static Bitmap decodeByteArray(byte[] data, int offset, int length, Options options) {
    try {
      final BufferedImage read = ImageIO.read(new ByteArrayInputStream(data, offset, length));
      if (read == null) return null;
      final BufferedImage argb =
          new BufferedImage(read.getWidth(), read.getHeight(), BufferedImage.TYPE_INT_ARGB);
      argb.getGraphics().drawImage(read, 0, 0, null);
      android.StandIn.record("decode " + read.getWidth() + "x" + read.getHeight());
      return new Bitmap(argb);
    } catch (IOException e) {
      return null;
    }
  }
}
