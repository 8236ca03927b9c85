package android.media;

import android.StandIn;
import java.io.File;
import java.io.IOException;

/** Every sound lasts a second; each reading is recorded with the thread that asked. */
public class MediaMetadataRetriever {
  public static final int METADATA_KEY_DURATION = 9;

  public void setDataSource(String path) {
    StandIn.platformCall("metadata " + new File(path).getName() + " on " + Thread.currentThread().getName());
  }

  public String extractMetadata(int key) {
    return key == METADATA_KEY_DURATION ? "1000" : null;
  }

  public void release() throws IOException {}
}
