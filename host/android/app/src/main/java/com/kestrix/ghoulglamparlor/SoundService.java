package com.kestrix.ghoulglamparlor;

import android.media.AudioAttributes;
import android.media.MediaMetadataRetriever;
import android.media.MediaPlayer;
import android.media.SoundPool;
import android.util.Log;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Map;
import java.util.Set;

/**
 * The platform's sound for the native side, which calls it by name on the drawing thread:
 * effects in a sound pool, the music in a media player. Channels are the engine's numbers
 * for playing effects; the pool's stream ids stand behind them.
 */
final class SoundService {
  private static final String TAG = "GhoulGlamParlor";
  static final int CHANNELS = 32;

  private static SoundPool pool;
  private static MediaPlayer music;
  private static boolean musicPrepared;
  private static boolean musicPaused;
  private static float effectsVolume = 1;
  private static float musicVolume = 1;
  private static int nextChannel;
  private static final int[] STREAMS = new int[CHANNELS];
  // When each channel's effect ends (the pool cannot say): Long.MAX_VALUE for a loop.
  private static final long[] ENDS = new long[CHANNELS];
  private static final Map<Integer, Long> DURATIONS = new HashMap<>();
  // Effects loading in the background, and plays asked for before they were ready.
  private static final Set<Integer> LOADED = new HashSet<>();
  private static final Map<Integer, int[]> WAITING = new HashMap<>();

  private SoundService() {}

  static synchronized boolean open() {
    if (pool != null) return true;
    try {
      final AudioAttributes attributes =
          new AudioAttributes.Builder()
              .setUsage(AudioAttributes.USAGE_GAME)
              .setContentType(AudioAttributes.CONTENT_TYPE_SONIFICATION)
              .build();
      pool = new SoundPool.Builder().setMaxStreams(CHANNELS).setAudioAttributes(attributes).build();
      pool.setOnLoadCompleteListener((p, sound, status) -> loaded(sound, status == 0));
      return true;
    } catch (RuntimeException e) {
      Log.w(TAG, "no sound pool: " + e);
      pool = null;
      return false;
    }
  }

  static synchronized void close() {
    if (pool != null) pool.release();
    pool = null;
    LOADED.clear();
    WAITING.clear();
    DURATIONS.clear();
    java.util.Arrays.fill(STREAMS, 0);
    java.util.Arrays.fill(ENDS, 0);
    releaseMusic();
  }

  /** The pool's id of the effect, or 0 if it cannot be read. */
  static synchronized int load(String path) {
    if (pool == null || !new java.io.File(path).isFile()) return 0;
    final int sound = pool.load(path, 1);
    if (sound > 0) DURATIONS.put(sound, durationMillis(path));
    return sound;
  }

  /** Whether the effect on {@code channel} still sounds, as far as its length tells. */
  static synchronized boolean isPlaying(int channel) {
    if (channel < 0 || channel >= CHANNELS) return false;
    return (STREAMS[channel] != 0 || WAITING.containsKey(channel)) && now() < ENDS[channel];
  }

  private static long durationMillis(String path) {
    final MediaMetadataRetriever retriever = new MediaMetadataRetriever();
    try {
      retriever.setDataSource(path);
      final String ms = retriever.extractMetadata(MediaMetadataRetriever.METADATA_KEY_DURATION);
      return ms == null ? 0 : Long.parseLong(ms);
    } catch (RuntimeException e) {
      return 0;
    } finally {
      try {
        retriever.release();
      } catch (java.io.IOException | RuntimeException e) {
        Log.w(TAG, "cannot let go of a metadata reader: " + e);
      }
    }
  }

  private static long now() {
    return System.nanoTime() / 1_000_000;
  }

  /** The channel the effect plays on, or -1. */
  static synchronized int play(int sound, boolean loop) {
    if (pool == null) return -1;
    final int channel = nextChannel;
    nextChannel = (nextChannel + 1) % CHANNELS;
    if (STREAMS[channel] != 0) pool.stop(STREAMS[channel]);
    STREAMS[channel] = 0;
    final Long length = DURATIONS.get(sound);
    ENDS[channel] = loop ? Long.MAX_VALUE : now() + (length == null ? 0 : length);
    if (LOADED.contains(sound)) {
      STREAMS[channel] = start(sound, loop);
    } else {
      WAITING.put(channel, new int[] {sound, loop ? 1 : 0});
    }
    return channel;
  }

  static synchronized void stop(int channel) {
    if (pool == null || channel < 0 || channel >= CHANNELS) return;
    WAITING.remove(channel);
    if (STREAMS[channel] != 0) pool.stop(STREAMS[channel]);
    STREAMS[channel] = 0;
    ENDS[channel] = 0;
  }

  static synchronized void stopAll() {
    for (int channel = 0; channel < CHANNELS; ++channel) stop(channel);
  }

  static synchronized void setEffectsVolume(float volume) {
    effectsVolume = volume;
    if (pool == null) return;
    for (int stream : STREAMS) {
      if (stream != 0) pool.setVolume(stream, volume, volume);
    }
  }

  /** 1 if the track is ready to play, 0 if it cannot be read. */
  static synchronized int loadMusic(String path) {
    releaseMusic();
    try {
      music = new MediaPlayer();
      music.setDataSource(path);
      music.prepare();
      musicPrepared = true;
      music.setVolume(musicVolume, musicVolume);
      return 1;
    } catch (java.io.IOException | RuntimeException e) {
      Log.w(TAG, "music " + path + " cannot be played: " + e);
      releaseMusic();
      return 0;
    }
  }

  static synchronized void playMusic(boolean loop) {
    if (music == null) return;
    try {
      if (!musicPrepared) music.prepare();
      musicPrepared = true;
      music.setLooping(loop);
      music.seekTo(0);
      music.start();
      musicPaused = false;
    } catch (java.io.IOException | RuntimeException e) {
      Log.w(TAG, "music cannot start: " + e);
    }
  }

  static synchronized void stopMusic() {
    if (music == null || !musicPrepared) return;
    try {
      music.stop();
    } catch (RuntimeException e) {
      Log.w(TAG, "music cannot stop: " + e);
    }
    musicPrepared = false;
    musicPaused = false;
  }

  static synchronized void pauseMusic() {
    if (music == null || !musicPrepared || !music.isPlaying()) return;
    music.pause();
    musicPaused = true;
  }

  static synchronized void resumeMusic() {
    if (music == null || !musicPrepared || !musicPaused) return;
    music.start();
    musicPaused = false;
  }

  static synchronized boolean isMusicPlaying() {
    return music != null && musicPrepared && music.isPlaying();
  }

  static synchronized void setMusicVolume(float volume) {
    musicVolume = volume;
    if (music != null) music.setVolume(volume, volume);
  }

  private static synchronized void loaded(int sound, boolean ok) {
    if (ok) LOADED.add(sound);
    for (int channel = 0; channel < CHANNELS; ++channel) {
      final int[] wanted = WAITING.get(channel);
      if (wanted == null || wanted[0] != sound) continue;
      WAITING.remove(channel);
      if (ok) STREAMS[channel] = start(sound, wanted[1] != 0);
    }
  }

  private static int start(int sound, boolean loop) {
    return pool.play(sound, effectsVolume, effectsVolume, 1, loop ? -1 : 0, 1);
  }

  private static void releaseMusic() {
    if (music != null) music.release();
    music = null;
    musicPrepared = false;
    musicPaused = false;
  }
}
