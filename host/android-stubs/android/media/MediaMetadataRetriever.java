package android.media;

import java.io.IOException;

/** Every sound lasts a second. */
public class MediaMetadataRetriever {
  public static final int METADATA_KEY_DURATION = 9;

  public void setDataSource(String path) {}

  public String extractMetadata(int key) {
    return key == METADATA_KEY_DURATION ? "1000" : null;
  }

  public void release() throws IOException {}
}
