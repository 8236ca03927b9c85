package com.kestrix.ghoulglamparlor;

import android.content.Context;
import android.content.pm.PackageInfo;
import android.content.pm.PackageManager;
import android.content.res.AssetManager;
import android.util.Log;
import java.io.BufferedReader;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.InputStreamReader;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;

/**
 * The game reads its assets as files, so the packaged ones are copied into the app's own
 * folder once per installed package (its version and the time it was installed). The copy
 * is made in a folder of its own and put in place whole, with its mark inside, so that a
 * copy cut short is never used: it is made again at the next start. Runs off the UI thread.
 */
final class AssetUnpacker {
  private static final String TAG = "GhoulGlamParlor";
  private static final String MARK = ".installed";

  private AssetUnpacker() {}

  /** The folder of the unpacked assets; null if they could not be unpacked. One at a time. */
  static synchronized File unpack(Context context) {
    final File target = new File(context.getFilesDir(), "assets");
    final String installed = installedPackage(context);
    if (installed.equals(read(new File(target, MARK)))) return target;
    final File partial = new File(context.getFilesDir(), "assets.partial");
    try {
      delete(partial);
      if (!partial.mkdirs()) throw new IOException("cannot make " + partial);
      final AssetManager assets = context.getAssets();
      final String[] names = assets.list("");
      if (names != null) {
        for (String name : names) copy(assets, name, new File(partial, name));
      }
      write(new File(partial, MARK), installed);
      delete(target);
      if (!partial.renameTo(target)) throw new IOException("cannot place " + target);
      return target;
    } catch (IOException e) {
      Log.w(TAG, "assets could not be unpacked: " + e.getMessage());
      return null;
    }
  }

  /** What identifies this installation: a new one (an update, a reinstall) unpacks again. */
  static String installedPackage(Context context) {
    try {
      final PackageInfo info =
          context.getPackageManager().getPackageInfo(context.getPackageName(), 0);
      return info.versionCode + " " + info.lastUpdateTime;
    } catch (PackageManager.NameNotFoundException e) {
      return "unknown";
    }
  }

  private static void copy(AssetManager assets, String name, File to) throws IOException {
    try (InputStream in = assets.open(name);
        OutputStream out = new FileOutputStream(to)) {
      final byte[] buffer = new byte[64 * 1024];
      for (int n; (n = in.read(buffer)) > 0; ) out.write(buffer, 0, n);
    } catch (java.io.FileNotFoundException directory) {
      // assets.list("") also names folders the build adds (images, webkit): not ours.
      to.delete();
    }
  }

  private static void delete(File file) throws IOException {
    final File[] children = file.listFiles();
    if (children != null) {
      for (File child : children) delete(child);
    }
    if (file.exists() && !file.delete()) throw new IOException("cannot remove " + file);
  }

  private static String read(File file) {
    try (BufferedReader in =
        new BufferedReader(new InputStreamReader(new FileInputStream(file), StandardCharsets.UTF_8))) {
      final String line = in.readLine();
      return line == null ? null : line.trim();
    } catch (IOException e) {
      return null;
    }
  }

  private static void write(File file, String text) throws IOException {
    try (OutputStream out = new FileOutputStream(file)) {
      out.write(text.getBytes(StandardCharsets.UTF_8));
    }
  }
}
