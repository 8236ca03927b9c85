package com.kestrix.ghoulglamparlor;

import android.app.Activity;
import android.content.res.AssetManager;
import android.util.Log;
import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;

/**
 * The game reads its assets as files, so the packaged ones are copied into the app's own
 * folder once per installed version. A copy that was cut short is redone at the next start,
 * because the version mark is written last.
 */
final class AssetUnpacker {
  private static final String TAG = "GhoulGlamParlor";

  private AssetUnpacker() {}

  static File unpack(Activity activity) {
    final File target = new File(activity.getFilesDir(), "assets");
    final File mark = new File(target, ".version");
    final String version = String.valueOf(BuildInfo.VERSION_CODE);
    if (version.equals(read(mark))) return target;
    target.mkdirs();
    final AssetManager assets = activity.getAssets();
    try {
      final String[] names = assets.list("");
      if (names != null) {
        for (String name : names) copy(assets, name, new File(target, name));
      }
      write(mark, version);
    } catch (IOException e) {
      Log.w(TAG, "assets could not be unpacked: " + e.getMessage());
    }
    return target;
  }

  private static void copy(AssetManager assets, String name, File to) throws IOException {
    try (InputStream in = assets.open(name)) {
      final File partial = new File(to.getPath() + ".tmp");
      try (OutputStream out = new FileOutputStream(partial)) {
        final byte[] buffer = new byte[64 * 1024];
        for (int n; (n = in.read(buffer)) > 0; ) out.write(buffer, 0, n);
      }
      if (!partial.renameTo(to)) throw new IOException("cannot place " + to.getName());
    } catch (java.io.FileNotFoundException directory) {
      // assets.list("") also names folders the build adds (images, webkit): not ours.
    }
  }

  private static String read(File file) {
    try (InputStream in = new java.io.FileInputStream(file)) {
      return new String(in.readAllBytes(), java.nio.charset.StandardCharsets.UTF_8).trim();
    } catch (IOException e) {
      return null;
    }
  }

  private static void write(File file, String text) throws IOException {
    try (OutputStream out = new FileOutputStream(file)) {
      out.write(text.getBytes(java.nio.charset.StandardCharsets.UTF_8));
    }
  }
}
