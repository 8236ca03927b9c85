package android.content.pm;

public class PackageInfo {
  public int versionCode = 1;
  public long lastUpdateTime = 1;
}
