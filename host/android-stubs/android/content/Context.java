package android.content;

import android.content.res.AssetManager;
import java.io.File;
import java.util.HashMap;
import java.util.Map;

public class Context {
  public static final int MODE_PRIVATE = 0;
  public static final String AUDIO_SERVICE = "audio";

  private static final Map<String, Object> preferences = new HashMap<>();

  /** One in-memory store for the whole process, whatever the name. */
  public SharedPreferences getSharedPreferences(String name, int mode) {
    return new SharedPreferences() {
      @Override
      public Map<String, ?> getAll() {
        return new HashMap<>(preferences);
      }

      @Override
      public Editor edit() {
        return new Editor() {
          private final Map<String, Object> pending = new HashMap<>();

          @Override
          public Editor putBoolean(String key, boolean value) {
            pending.put(key, value);
            return this;
          }

          @Override
          public Editor putInt(String key, int value) {
            pending.put(key, value);
            return this;
          }

          @Override
          public Editor putFloat(String key, float value) {
            pending.put(key, value);
            return this;
          }

          @Override
          public Editor putString(String key, String value) {
            pending.put(key, value);
            return this;
          }

          @Override
          public void apply() {
            preferences.putAll(pending);
          }
        };
      }
    };
  }

  public File getFilesDir() {
    return new File(System.getProperty("ghoulglam.stub.files", "/tmp"));
  }

  public AssetManager getAssets() {
    return new AssetManager(new File(System.getProperty("ghoulglam.stub.assets", "/nonexistent")));
  }

  public android.content.res.Resources getResources() {
    return new android.content.res.Resources();
  }

  public android.content.pm.PackageManager getPackageManager() {
    return new android.content.pm.PackageManager();
  }

  public String getPackageName() {
    return "com.kestrix.ghoulglamparlor";
  }

  public Context getApplicationContext() {
    return this;
  }

  public Object getSystemService(String name) {
    return AUDIO_SERVICE.equals(name) ? new android.media.AudioManager() : null;
  }

  public void startActivity(Intent intent) {
    android.StandIn.record("startActivity");
  }
}
