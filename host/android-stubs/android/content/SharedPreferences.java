package android.content;

import java.util.Map;

public interface SharedPreferences {
  Map<String, ?> getAll();

  Editor edit();

  interface Editor {
    Editor putBoolean(String key, boolean value);

    Editor putInt(String key, int value);

    Editor putFloat(String key, float value);

    Editor putString(String key, String value);

    void apply();
  }
}
