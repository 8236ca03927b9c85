package com.kestrix.ghoulglamparlor;

import android.annotation.TargetApi;
import android.media.AudioAttributes;
import android.media.AudioFocusRequest;
import android.media.AudioManager;

/** The audio focus through a focus request (API 26 on): only made where the device has it. */
@TargetApi(26)
final class RequestedAudioFocus extends AudioFocus {
  private final AudioManager manager;
  private final AudioFocusRequest request;

  RequestedAudioFocus(AudioManager manager, AudioManager.OnAudioFocusChangeListener listener) {
    this.manager = manager;
    final AudioAttributes attributes =
        new AudioAttributes.Builder()
            .setUsage(AudioAttributes.USAGE_GAME)
            .setContentType(AudioAttributes.CONTENT_TYPE_MUSIC)
            .build();
    request =
        new AudioFocusRequest.Builder(AudioManager.AUDIOFOCUS_GAIN)
            .setAudioAttributes(attributes)
            .setOnAudioFocusChangeListener(listener)
            .build();
  }

  @Override
  boolean request() {
    return manager.requestAudioFocus(request) == AudioManager.AUDIOFOCUS_REQUEST_GRANTED;
  }

  @Override
  void abandon() {
    manager.abandonAudioFocusRequest(request);
  }
}
