package android.media;

import android.StandIn;

/**
 * The device's audio focus, one holder at a time. A test takes it away (another app plays)
 * through {@link #otherAppTakesFocus}; the change reaches the holder on the platform's thread.
 */
public class AudioManager {
  public static final int STREAM_MUSIC = 3;
  public static final int AUDIOFOCUS_GAIN = 1;
  public static final int AUDIOFOCUS_LOSS = -1;
  public static final int AUDIOFOCUS_LOSS_TRANSIENT = -2;
  public static final int AUDIOFOCUS_LOSS_TRANSIENT_CAN_DUCK = -3;
  public static final int AUDIOFOCUS_REQUEST_FAILED = 0;
  public static final int AUDIOFOCUS_REQUEST_GRANTED = 1;

  public interface OnAudioFocusChangeListener {
    void onAudioFocusChange(int focusChange);
  }

  private static OnAudioFocusChangeListener holder;

  public int requestAudioFocus(AudioFocusRequest request) {
    StandIn.platformCall("focus.request (API 26)");
    return take(request.listener);
  }

  @Deprecated
  public int requestAudioFocus(OnAudioFocusChangeListener listener, int streamType, int durationHint) {
    StandIn.platformCall("focus.request (old)");
    return take(listener);
  }

  public int abandonAudioFocusRequest(AudioFocusRequest request) {
    StandIn.platformCall("focus.abandon (API 26)");
    return drop(request.listener);
  }

  @Deprecated
  public int abandonAudioFocus(OnAudioFocusChangeListener listener) {
    StandIn.platformCall("focus.abandon (old)");
    return drop(listener);
  }

  private static synchronized int take(OnAudioFocusChangeListener listener) {
    holder = listener;
    return AUDIOFOCUS_REQUEST_GRANTED;
  }

  private static synchronized int drop(OnAudioFocusChangeListener listener) {
    if (holder == listener) holder = null;
    return AUDIOFOCUS_REQUEST_GRANTED;
  }

  /** Another app asks for focus (or gives it back, with AUDIOFOCUS_GAIN): the holder is told. */
  public static void otherAppTakesFocus(int change) {
    final OnAudioFocusChangeListener told;
    synchronized (AudioManager.class) {
      told = holder;
    }
    if (told != null) StandIn.later(() -> told.onAudioFocusChange(change));
  }
}
