package android.util;

public final class Log {
  private Log() {}

  public static int d(String tag, String message) {
    System.err.println(tag + ": " + message);
    return 0;
  }

  public static int w(String tag, String message) {
    return d(tag, message);
  }

  public static int e(String tag, String message, Throwable error) {
    return d(tag, message + ": " + error);
  }
}
