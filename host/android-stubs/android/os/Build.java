package android.os;

public final class Build {
  private Build() {}

  public static final class VERSION_CODES {
    public static final int O = 26;

    private VERSION_CODES() {}
  }

  public static final class VERSION {
    /** The device's API level: 35 unless a test asks for an older one (ghoulglam.stub.sdk). */
    public static final int SDK_INT = Integer.getInteger("ghoulglam.stub.sdk", 35);

    private VERSION() {}
  }
}
