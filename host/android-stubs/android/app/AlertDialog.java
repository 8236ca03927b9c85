package android.app;

import android.content.Context;
import android.content.DialogInterface;
import android.view.View;
import android.widget.EditText;

/** A dialog that shows nothing; a test answers the last one shown through {@link #answer}. */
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

  /** Types {@code typed} into the last dialog's field and presses OK (or Cancel). */
  public static void answer(String typed, boolean ok) {
    final AlertDialog dialog = last;
    if (dialog == null || !dialog.open) return;
    if (dialog.builder.view instanceof EditText) ((EditText) dialog.builder.view).setText(typed);
    final DialogInterface.OnClickListener listener =
        ok ? dialog.builder.positive : dialog.builder.negative;
    if (listener != null) listener.onClick(dialog, ok ? BUTTON_POSITIVE : BUTTON_NEGATIVE);
    dialog.dismiss();
  }

  public void dismiss() {
    if (!open) return;
    open = false;
    if (builder.dismissed != null) builder.dismissed.onDismiss(this);
  }

  public static class Builder {
    private View view;
    private DialogInterface.OnClickListener positive;
    private DialogInterface.OnClickListener negative;
    private DialogInterface.OnDismissListener dismissed;

    public Builder(Context context) {}

    public Builder setTitle(CharSequence title) {
      android.StandIn.record("dialog.title " + title);
      return this;
    }

    public Builder setMessage(CharSequence message) {
      android.StandIn.record("dialog.message " + message);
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

    public Builder setOnDismissListener(DialogInterface.OnDismissListener listener) {
      dismissed = listener;
      return this;
    }

    public AlertDialog show() {
      ++shown;
      last = new AlertDialog(this);
      return last;
    }
  }
}
