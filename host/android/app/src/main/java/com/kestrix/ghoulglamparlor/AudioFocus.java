package com.kestrix.ghoulglamparlor;

import android.content.Context;
import android.media.AudioManager;
import android.os.Build;

/**
 * The game's claim on the device's audio focus, so that its music does not play over
 * another app's: asked for while the game is in front, given up when it pauses. The focus
 * request of API 26 where the device has it, the older call below.
 */
abstract class AudioFocus {
  /** True if the game may sound now. */
  abstract boolean request();

  abstract void abandon();

  static AudioFocus of(Context context, AudioManager.OnAudioFocusChangeListener listener) {
    final AudioManager manager = (AudioManager) context.getSystemService(Context.AUDIO_SERVICE);
    if (manager == null) return null;
    if (Build.VERSION.SDK_INT >= Build.VERSION_CODES.O) return new RequestedAudioFocus(manager, listener);
    return new OlderAudioFocus(manager, listener);
  }

  /** Before API 26: the focus asked for on the music stream. */
  private static final class OlderAudioFocus extends AudioFocus {
    private final AudioManager manager;
    private final AudioManager.OnAudioFocusChangeListener listener;

    OlderAudioFocus(AudioManager manager, AudioManager.OnAudioFocusChangeListener listener) {
      this.manager = manager;
      this.listener = listener;
    }

    @Override
    @SuppressWarnings("deprecation")
    boolean request() {
      return manager.requestAudioFocus(listener, AudioManager.STREAM_MUSIC, AudioManager.AUDIOFOCUS_GAIN)
          == AudioManager.AUDIOFOCUS_REQUEST_GRANTED;
    }

    @Override
    @SuppressWarnings("deprecation")
    void abandon() {
      manager.abandonAudioFocus(listener);
    }
  }
}
