package android.app;

import android.content.Context;
import android.content.DialogInterface;
import android.view.View;

/**
 * A dialog that shows nothing; a test reaches the last one shown through {@link #last}. As
 * on a device, a button dismisses it after its listener ran, the back key cancels it, and a
 * dialog whose activity goes away without dismissing it is simply gone: no listener runs.
 */
public class AlertDialog implements DialogInterface {
  private static AlertDialog last;
  private static int shown;

  private final Builder builder;
  private boolean open = true;

  private AlertDialog(Builder builder) {
    this.builder = builder;
  }

  /** How many dialogs were shown since the start. */
  public static int shownCount() {
    return shown;
  }

  /** The last dialog shown, if it is still showing. */
  public static AlertDialog last() {
    return last != null && last.open ? last : null;
  }

  public CharSequence title() {
    return builder.title;
  }

  public View view() {
    return builder.view;
  }

  /** Presses OK (or Cancel). */
  public void press(boolean ok) {
    if (!open) return;
    final DialogInterface.OnClickListener listener = ok ? builder.positive : builder.negative;
    if (listener != null) listener.onClick(this, ok ? BUTTON_POSITIVE : BUTTON_NEGATIVE);
    dismiss();
  }

  /** The back key while it shows. */
  public void cancel() {
    if (!open) return;
    if (builder.cancelled != null) builder.cancelled.onCancel(this);
    dismiss();
  }

  /** Its activity went away with it showing: gone, and nobody told. */
  public static void lose() {
    if (last != null) last.open = false;
  }

  public void dismiss() {
    open = false;
  }

  public static class Builder {
    private CharSequence title;
    private View view;
    private DialogInterface.OnClickListener positive;
    private DialogInterface.OnClickListener negative;
    private DialogInterface.OnCancelListener cancelled;

    public Builder(Context context) {}

    public Builder setTitle(CharSequence title) {
      this.title = title;
      android.StandIn.record("dialog.title " + title);
      return this;
    }

    public Builder setView(View view) {
      this.view = view;
      return this;
    }

    public Builder setPositiveButton(CharSequence text, DialogInterface.OnClickListener listener) {
      positive = listener;
      return this;
    }

    public Builder setNegativeButton(CharSequence text, DialogInterface.OnClickListener listener) {
      negative = listener;
      return this;
    }

    public Builder setOnCancelListener(DialogInterface.OnCancelListener listener) {
      cancelled = listener;
      return this;
    }

    public AlertDialog show() {
      ++shown;
      last = new AlertDialog(this);
      return last;
    }
  }
}
