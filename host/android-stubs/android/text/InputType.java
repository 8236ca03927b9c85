package android.text;

public final class InputType {
  public static final int TYPE_CLASS_NUMBER = 2;

  private InputType() {}
}
