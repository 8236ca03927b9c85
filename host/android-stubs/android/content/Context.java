package android.content;

import android.content.res.AssetManager;
import java.io.File;

public class Context {
  public File getFilesDir() {
    return new File(System.getProperty("ghoulglam.stub.files", "/tmp"));
  }

  public AssetManager getAssets() {
    return new AssetManager(new File(System.getProperty("ghoulglam.stub.assets", "/nonexistent")));
  }

  public String getPackageName() {
    return "com.kestrix.ghoulglamparlor";
  }

  public void startActivity(Intent intent) {
    android.util.Log.d("stub", "startActivity " + intent);
  }
}
