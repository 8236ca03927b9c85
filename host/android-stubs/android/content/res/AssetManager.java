package android.content.res;

import java.io.File;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;

public class AssetManager {
  private final File root;

  public AssetManager(File root) {
    this.root = root;
  }

  public String[] list(String path) throws IOException {
    final String[] names = new File(root, path).list();
    return names == null ? new String[0] : names;
  }

  public InputStream open(String name) throws IOException {
    return new FileInputStream(new File(root, name));
  }
}
