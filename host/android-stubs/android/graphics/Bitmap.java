package android.graphics;

import java.awt.image.BufferedImage;
import java.nio.Buffer;
import java.nio.ByteBuffer;

/** A bitmap over a straight-alpha AWT image. */
public final class Bitmap {
  public enum Config {
    ARGB_8888
  }

  final BufferedImage image;

  Bitmap(BufferedImage image) {
    this.image = image;
  }

  public static Bitmap createBitmap(int width, int height, Config config) {
    return new Bitmap(new BufferedImage(width, height, BufferedImage.TYPE_INT_ARGB));
  }

  public Config getConfig() {
    return Config.ARGB_8888;
  }

  public Bitmap copy(Config config, boolean mutable) {
    return this;
  }

  public int getWidth() {
    return image.getWidth();
  }

  public int getHeight() {
    return image.getHeight();
  }

  /** RGBA bytes, row after row, as Android copies an ARGB_8888 bitmap. */
  public void copyPixelsToBuffer(Buffer dst) {
    final ByteBuffer out = (ByteBuffer) dst;
    final int[] row = new int[image.getWidth()];
    for (int y = 0; y < image.getHeight(); ++y) {
      image.getRGB(0, y, row.length, 1, row, 0, row.length);
      for (int argb : row) {
        out.put((byte) (argb >> 16)).put((byte) (argb >> 8)).put((byte) argb).put((byte) (argb >>> 24));
      }
    }
  }

  public void recycle() {}
}
