package com.kestrix.ghoulglamparlor;

import android.app.Activity;
import android.content.Intent;
import android.net.Uri;
import android.util.Log;
import androidx.core.content.FileProvider;
import java.io.File;

/** Hands the saved picture to the system's share sheet through the app's file provider. */
final class ShareSheet {
  private static final String TAG = "GhoulGlamParlor";

  private ShareSheet() {}

  static void share(Activity activity, File picture) {
    if (!picture.isFile()) {
      Log.w(TAG, "nothing to share: " + picture.getName() + " is missing");
      return;
    }
    final Uri uri =
        FileProvider.getUriForFile(activity, activity.getPackageName() + ".files", picture);
    final Intent send = new Intent(Intent.ACTION_SEND);
    send.setType("image/png");
    send.putExtra(Intent.EXTRA_STREAM, uri);
    send.addFlags(Intent.FLAG_GRANT_READ_URI_PERMISSION);
    activity.startActivity(Intent.createChooser(send, HostTexts.text(activity, "share-title")));
  }
}
