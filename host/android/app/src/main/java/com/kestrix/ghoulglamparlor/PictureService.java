package com.kestrix.ghoulglamparlor;

import android.graphics.Bitmap;
import android.graphics.BitmapFactory;
import android.util.Log;
import java.nio.ByteBuffer;

/**
 * The platform's picture decoder for the native side, which calls it by name from its
 * decoding threads: a file's bytes into straight-alpha RGBA pixels.
 */
final class PictureService {
  private static final String TAG = "GhoulGlamParlor";

  private PictureService() {}

  /**
   * The width and the height (four bytes each, big end first), then the RGBA rows; null if
   * the bytes are no picture the platform decodes or memory runs out.
   */
  static byte[] decode(byte[] file) {
    try {
      final BitmapFactory.Options options = new BitmapFactory.Options();
      options.inPreferredConfig = Bitmap.Config.ARGB_8888;
      // Straight alpha, as the engine blends.
      options.inPremultiplied = false;
      final Bitmap decoded = BitmapFactory.decodeByteArray(file, 0, file.length, options);
      if (decoded == null) return null;
      // A 16-bit or grey picture may come in another layout: the engine reads 8-bit RGBA.
      final Bitmap bitmap =
          decoded.getConfig() == Bitmap.Config.ARGB_8888
              ? decoded
              : decoded.copy(Bitmap.Config.ARGB_8888, false);
      if (bitmap != decoded) decoded.recycle();
      if (bitmap == null) return null;
      try {
        return PixelRows.of(bitmap);
      } finally {
        bitmap.recycle();
      }
    } catch (OutOfMemoryError | RuntimeException e) {
      Log.w(TAG, "a picture could not be decoded: " + e);
      return null;
    }
  }

  /** A bitmap's pixels behind its size, as the native side reads them. */
  static final class PixelRows {
    private PixelRows() {}

    static byte[] of(Bitmap bitmap) {
      final int width = bitmap.getWidth();
      final int height = bitmap.getHeight();
      final ByteBuffer out = ByteBuffer.allocate(8 + width * height * 4);
      out.putInt(width).putInt(height);
      bitmap.copyPixelsToBuffer(out);
      return out.array();
    }
  }
}
