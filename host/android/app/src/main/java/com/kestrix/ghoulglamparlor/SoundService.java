package com.kestrix.ghoulglamparlor;

import android.content.Context;
import android.media.AudioAttributes;
import android.media.AudioManager;
import android.media.MediaMetadataRetriever;
import android.media.MediaPlayer;
import android.media.SoundPool;
import android.util.Log;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Map;
import java.util.Queue;
import java.util.Set;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/**
 * The platform's sound for the native side, which calls it by name on the drawing thread:
 * effects in a sound pool, the music in a media player. Channels are the engine's numbers
 * for playing effects; the pool's stream ids stand behind them.
 *
 * <p>Everything here belongs to the drawing thread, so nothing locks. What the platform says
 * on its own threads (a load done, the music prepared, the audio focus moved, an effect's
 * length read) comes in through {@link #INBOX} and is taken in at the next call or frame.
 * Loads and the music's preparation run in the background: an effect asked for before its
 * load is done plays once it is. Everything audible pauses while the activity is paused or
 * another app holds the audio focus, and resumes after; what ended meanwhile stays ended.
 */
final class SoundService {
  private static final String TAG = "GhoulGlamParlor";
  static final int CHANNELS = 32;
  // How far the sound goes down while another app speaks over it for a moment.
  static final float DUCKED = 0.2f;

  private static final Queue<Runnable> INBOX = new ConcurrentLinkedQueue<>();
  private static final ExecutorService LENGTHS =
      Executors.newSingleThreadExecutor(
          work -> {
            final Thread thread = new Thread(work, "sound-lengths");
            thread.setDaemon(true);
            return thread;
          });

  private static AudioFocus focus;
  private static SoundPool pool;
  private static float effectsVolume = 1;
  private static float musicVolume = 1;
  private static float duck = 1;
  // Silenced while the activity is paused, or while another app holds the focus.
  private static boolean activityPaused;
  private static boolean focusLost;
  // The sounds' clock stands still while they are silenced.
  private static long silencedSince = -1;
  private static long silencedTotal;

  /** One effect channel: the sound it plays, and its stream once the pool plays it. */
  private static final class Channel {
    int sound;
    boolean loop;
    int stream;
    boolean waiting;
    long startedAt;
  }

  private static final Channel[] CHANNEL = new Channel[CHANNELS];
  private static int nextChannel;
  private static final Set<Integer> LOADED = new HashSet<>();
  private static final Map<Integer, Long> LENGTH_MS = new HashMap<>();

  private static MediaPlayer music;
  private static boolean musicPrepared;
  private static boolean musicPreparing;
  private static boolean musicWanted;
  private static boolean musicLoop;
  private static boolean musicPausedByGame;

  static {
    for (int i = 0; i < CHANNELS; ++i) CHANNEL[i] = new Channel();
  }

  private SoundService() {}

  /** Before the game starts: where the audio focus is asked for (the app's, not an activity's). */
  static void attach(Context context) {
    final Context app = context.getApplicationContext();
    INBOX.add(() -> focus = AudioFocus.of(app, change -> INBOX.add(() -> focusChanged(change))));
  }

  static boolean open() {
    takeInbox();
    if (pool != null) return true;
    try {
      final AudioAttributes attributes =
          new AudioAttributes.Builder()
              .setUsage(AudioAttributes.USAGE_GAME)
              .setContentType(AudioAttributes.CONTENT_TYPE_SONIFICATION)
              .build();
      pool = new SoundPool.Builder().setMaxStreams(CHANNELS).setAudioAttributes(attributes).build();
      final SoundPool opened = pool;
      pool.setOnLoadCompleteListener((p, sound, status) -> INBOX.add(() -> loaded(opened, sound, status == 0)));
    } catch (RuntimeException e) {
      Log.w(TAG, "no sound pool: " + e);
      pool = null;
      return false;
    }
    if (!activityPaused && focus != null) focusLost = !focus.request();
    return true;
  }

  /** The sound device closes (the game ends): nothing of it is called again until it opens. */
  static void close() {
    takeInbox();
    if (pool != null) pool.release();
    pool = null;
    LOADED.clear();
    LENGTH_MS.clear();
    for (Channel channel : CHANNEL) clear(channel);
    releaseMusic();
    if (focus != null) focus.abandon();
  }

  /** Once a frame on the drawing thread: what the platform said meanwhile. */
  static void onFrame() {
    takeInbox();
  }

  /** The activity pauses: everything audible pauses with it, and the focus is given up. */
  static void pauseAll() {
    takeInbox();
    final boolean audible = audible();
    activityPaused = true;
    silenced(audible);
    if (focus != null) focus.abandon();
  }

  /** The activity resumes: the focus is asked for again and what was paused plays on. */
  static void resumeAll() {
    takeInbox();
    final boolean audible = audible();
    activityPaused = false;
    if (focus != null) focusLost = !focus.request();
    sounding(audible);
  }

  private static void takeInbox() {
    for (Runnable work; (work = INBOX.poll()) != null; ) work.run();
  }

  private static boolean audible() {
    return !activityPaused && !focusLost;
  }

  private static void focusChanged(int change) {
    final boolean audible = audible();
    switch (change) {
      case AudioManager.AUDIOFOCUS_LOSS:
      case AudioManager.AUDIOFOCUS_LOSS_TRANSIENT:
        focusLost = true;
        silenced(audible);
        break;
      case AudioManager.AUDIOFOCUS_LOSS_TRANSIENT_CAN_DUCK:
        setDuck(DUCKED);
        break;
      case AudioManager.AUDIOFOCUS_GAIN:
        focusLost = false;
        setDuck(1);
        sounding(audible);
        break;
      default:
        break;
    }
  }

  /** Everything audible pauses, if it was audible until now. */
  private static void silenced(boolean wasAudible) {
    if (!wasAudible || audible()) return;
    silencedSince = System.nanoTime() / 1_000_000;
    if (pool != null) pool.autoPause();
    if (music != null && musicPrepared && music.isPlaying()) music.pause();
  }

  /** What was paused plays on, if it is audible from now on. */
  private static void sounding(boolean wasAudible) {
    if (wasAudible || !audible()) return;
    if (silencedSince >= 0) silencedTotal += System.nanoTime() / 1_000_000 - silencedSince;
    silencedSince = -1;
    if (pool != null) pool.autoResume();
    for (Channel channel : CHANNEL) {
      if (channel.waiting && LOADED.contains(channel.sound)) begin(channel);
    }
    startMusicIfWanted();
  }

  private static void setDuck(float gain) {
    if (duck == gain) return;
    duck = gain;
    applyEffectsVolume();
    if (music != null) music.setVolume(musicVolume * duck, musicVolume * duck);
  }

  /** Milliseconds of the sounds' own clock, which stops while they are silenced. */
  private static long now() {
    final long wall = System.nanoTime() / 1_000_000;
    return wall - silencedTotal - (silencedSince >= 0 ? wall - silencedSince : 0);
  }

  /** The pool's id of the effect, or 0 if it cannot be read. Its length is read meanwhile. */
  static int load(String path) {
    takeInbox();
    if (pool == null || !new java.io.File(path).isFile()) return 0;
    final int sound = pool.load(path, 1);
    if (sound > 0) {
      LENGTHS.execute(
          () -> {
            final long ms = lengthMillis(path);
            INBOX.add(() -> LENGTH_MS.put(sound, ms));
          });
    }
    return sound;
  }

  /** On the lengths' own thread: reading a file's header costs the drawing thread nothing. */
  private static long lengthMillis(String path) {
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

  private static void loaded(SoundPool from, int sound, boolean ok) {
    if (from != pool) return;
    if (ok) LOADED.add(sound);
    for (Channel channel : CHANNEL) {
      if (!channel.waiting || channel.sound != sound) continue;
      if (!ok) {
        clear(channel);
      } else if (audible()) {
        begin(channel);
      }
    }
  }

  /**
   * Whether the effect on {@code channel} still sounds, as far as its length tells (a loop
   * until it is stopped; one whose length is not read yet, until it is).
   */
  static boolean isPlaying(int channel) {
    takeInbox();
    if (channel < 0 || channel >= CHANNELS) return false;
    final Channel c = CHANNEL[channel];
    if (c.stream == 0 && !c.waiting) return false;
    if (c.loop || c.waiting) return true;
    final Long length = LENGTH_MS.get(c.sound);
    return length == null || now() < c.startedAt + length;
  }

  /** The channel the effect plays on, or -1. */
  static int play(int sound, boolean loop) {
    takeInbox();
    if (pool == null) return -1;
    final int channel = freeChannel();
    nextChannel = (channel + 1) % CHANNELS;
    final Channel c = CHANNEL[channel];
    if (c.stream != 0) pool.stop(c.stream);
    clear(c);
    c.sound = sound;
    c.loop = loop;
    c.waiting = true;
    if (LOADED.contains(sound) && audible()) begin(c);
    return channel;
  }

  /**
   * The first channel from the next in turn that sounds nothing; with every one sounding (the
   * game keeps far fewer at once), the one whose short effect began first: a tool's loop is
   * never cut for another sound.
   */
  private static int freeChannel() {
    int earliestShort = -1;
    for (int i = 0; i < CHANNELS; ++i) {
      final int channel = (nextChannel + i) % CHANNELS;
      if (!isPlaying(channel)) return channel;
      final Channel c = CHANNEL[channel];
      if (!c.loop && !c.waiting && (earliestShort < 0 || c.startedAt < CHANNEL[earliestShort].startedAt)) {
        earliestShort = channel;
      }
    }
    return earliestShort >= 0 ? earliestShort : nextChannel;
  }

  private static void begin(Channel c) {
    c.waiting = false;
    c.startedAt = now();
    c.stream = pool.play(c.sound, effectsVolume * duck, effectsVolume * duck, 1, c.loop ? -1 : 0, 1);
  }

  private static void clear(Channel c) {
    c.sound = 0;
    c.stream = 0;
    c.waiting = false;
    c.loop = false;
  }

  static void stop(int channel) {
    takeInbox();
    if (pool == null || channel < 0 || channel >= CHANNELS) return;
    final Channel c = CHANNEL[channel];
    if (c.stream != 0) pool.stop(c.stream);
    clear(c);
  }

  static void stopAll() {
    for (int channel = 0; channel < CHANNELS; ++channel) stop(channel);
  }

  static void setEffectsVolume(float volume) {
    takeInbox();
    effectsVolume = volume;
    applyEffectsVolume();
  }

  private static void applyEffectsVolume() {
    if (pool == null) return;
    for (Channel c : CHANNEL) {
      if (c.stream != 0) pool.setVolume(c.stream, effectsVolume * duck, effectsVolume * duck);
    }
  }

  /** 1 if the track can be played (it is prepared in the background), 0 if it cannot be read. */
  static int loadMusic(String path) {
    takeInbox();
    releaseMusic();
    try {
      music = new MediaPlayer();
      music.setDataSource(path);
      final MediaPlayer player = music;
      music.setOnPreparedListener(p -> INBOX.add(() -> prepared(player)));
      prepareMusic();
      return 1;
    } catch (java.io.IOException | RuntimeException e) {
      Log.w(TAG, "music " + path + " cannot be played: " + e);
      releaseMusic();
      return 0;
    }
  }

  private static void prepareMusic() {
    musicPreparing = true;
    music.prepareAsync();
  }

  private static void prepared(MediaPlayer player) {
    if (player != music) return;
    musicPreparing = false;
    musicPrepared = true;
    music.setVolume(musicVolume * duck, musicVolume * duck);
    if (musicWanted) music.setLooping(musicLoop);
    startMusicIfWanted();
  }

  private static void startMusicIfWanted() {
    if (music == null || !musicPrepared || !musicWanted || musicPausedByGame || !audible() || music.isPlaying()) {
      return;
    }
    try {
      music.start();
    } catch (RuntimeException e) {
      Log.w(TAG, "music cannot start: " + e);
    }
  }

  static void playMusic(boolean loop) {
    takeInbox();
    if (music == null) return;
    musicWanted = true;
    musicLoop = loop;
    musicPausedByGame = false;
    try {
      if (musicPrepared) {
        music.setLooping(loop);
        music.seekTo(0);
        startMusicIfWanted();
      } else if (!musicPreparing) {
        prepareMusic();
      }
    } catch (RuntimeException e) {
      Log.w(TAG, "music cannot start: " + e);
    }
  }

  static void stopMusic() {
    takeInbox();
    musicWanted = false;
    musicPausedByGame = false;
    if (music == null || !musicPrepared) return;
    try {
      music.stop();
    } catch (RuntimeException e) {
      Log.w(TAG, "music cannot stop: " + e);
    }
    musicPrepared = false;
  }

  static void pauseMusic() {
    takeInbox();
    if (music == null || !musicWanted) return;
    musicPausedByGame = true;
    if (musicPrepared && music.isPlaying()) music.pause();
  }

  static void resumeMusic() {
    takeInbox();
    if (!musicPausedByGame) return;
    musicPausedByGame = false;
    startMusicIfWanted();
  }

  static void setMusicVolume(float volume) {
    takeInbox();
    musicVolume = volume;
    if (music != null) music.setVolume(volume * duck, volume * duck);
  }

  private static void releaseMusic() {
    if (music != null) music.release();
    music = null;
    musicPrepared = false;
    musicPreparing = false;
    musicWanted = false;
    musicPausedByGame = false;
  }
}
