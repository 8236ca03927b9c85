package android.content.pm;

/** The installed package's version: from system properties, so that tests can "update" it. */
public class PackageManager {
  public static class NameNotFoundException extends Exception {
    private static final long serialVersionUID = 1;
  }

  public PackageInfo getPackageInfo(String packageName, int flags) throws NameNotFoundException {
    final PackageInfo info = new PackageInfo();
    info.versionCode = Integer.getInteger("ghoulglam.stub.versionCode", 1);
    info.lastUpdateTime = Long.getLong("ghoulglam.stub.updated", 1);
    return info;
  }
}
