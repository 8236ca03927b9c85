package android.media;

import android.StandIn;

/** A sound pool that plays nothing and records what it is asked; loads finish at once. */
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

  public void setOnLoadCompleteListener(OnLoadCompleteListener listener) {
    this.listener = listener;
  }

  public int load(String path, int priority) {
    final int id = ++sounds;
    StandIn.record("pool.load " + new java.io.File(path).getName() + " -> " + id);
    if (listener != null) listener.onLoadComplete(this, id, 0);
    return id;
  }

  public int play(int soundId, float left, float right, int priority, int loop, float rate) {
    final int stream = ++streams;
    StandIn.record("pool.play " + soundId + " volume " + left + " loop " + loop + " -> " + stream);
    return stream;
  }

  public void stop(int streamId) {
    StandIn.record("pool.stop " + streamId);
  }

  public void setVolume(int streamId, float left, float right) {
    StandIn.record("pool.volume " + streamId + " " + left);
  }

  public void release() {
    StandIn.record("pool.release");
  }
}
