package android.media;

import android.StandIn;
import java.util.HashMap;
import java.util.HashSet;
import java.util.Map;
import java.util.Set;

/**
 * A sound pool that plays nothing and records what it is asked. As on a device, a load
 * completes later on the platform's thread, and a play before then is silent (0); the pool's
 * automatic pause pauses what plays and its resume resumes only that.
 */
public final class SoundPool {
  public interface OnLoadCompleteListener {
    void onLoadComplete(SoundPool pool, int sampleId, int status);
  }

  public static final class Builder {
    public Builder setMaxStreams(int streams) {
      return this;
    }

    public Builder setAudioAttributes(AudioAttributes attributes) {
      return this;
    }

    public SoundPool build() {
      return new SoundPool();
    }
  }

  private OnLoadCompleteListener listener;
  private int sounds;
  private int streams;
  private final Set<Integer> loaded = new HashSet<>();
  // Streams that sound (true) or were paused by autoPause (false); stopped ones are gone.
  private final Map<Integer, Boolean> playing = new HashMap<>();

  public void setOnLoadCompleteListener(OnLoadCompleteListener listener) {
    this.listener = listener;
  }

  public int load(String path, int priority) {
    final int id;
    synchronized (this) {
      id = ++sounds;
    }
    StandIn.platformCall("pool.load " + new java.io.File(path).getName() + " -> " + id);
    StandIn.later(
        () -> {
          synchronized (this) {
            loaded.add(id);
          }
          if (listener != null) listener.onLoadComplete(this, id, 0);
        });
    return id;
  }

  public int play(int soundId, float left, float right, int priority, int loop, float rate) {
    final int stream;
    synchronized (this) {
      if (!loaded.contains(soundId)) {
        stream = 0;
      } else {
        stream = ++streams;
        playing.put(stream, true);
      }
    }
    StandIn.platformCall(
        "pool.play " + soundId + " volume " + left + " loop " + loop + " -> " + (stream == 0 ? "0 before it loaded" : stream));
    return stream;
  }

  public void stop(int streamId) {
    synchronized (this) {
      playing.remove(streamId);
    }
    StandIn.platformCall("pool.stop " + streamId);
  }

  public void setVolume(int streamId, float left, float right) {
    StandIn.platformCall("pool.volume " + streamId + " " + left);
  }

  public void autoPause() {
    synchronized (this) {
      playing.replaceAll((stream, sounds) -> false);
    }
    StandIn.platformCall("pool.autoPause");
  }

  public void autoResume() {
    final String resumed;
    synchronized (this) {
      playing.replaceAll((stream, sounds) -> true);
      resumed = new java.util.TreeSet<>(playing.keySet()).toString();
    }
    StandIn.platformCall("pool.autoResume " + resumed);
  }

  public void release() {
    StandIn.platformCall("pool.release");
  }
}
