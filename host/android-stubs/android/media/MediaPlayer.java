package android.media;

import android.StandIn;
import java.io.File;
import java.io.IOException;

/**
 * A media player that plays nothing and records what it is asked. As on a device, an
 * asynchronous preparation completes later on the platform's thread, and starting a player
 * that is not prepared is an error.
 */
public final class MediaPlayer {
  public interface OnPreparedListener {
    void onPrepared(MediaPlayer player);
  }

  private volatile boolean prepared;
  private volatile boolean released;
  private volatile boolean playing;
  private OnPreparedListener preparedListener;

  public void setDataSource(String path) throws IOException {
    if (!new File(path).isFile()) throw new IOException("no file " + path);
    StandIn.platformCall("music.source " + new File(path).getName());
  }

  public void setOnPreparedListener(OnPreparedListener listener) {
    preparedListener = listener;
  }

  /** Blocks its caller while the file is opened and read: a device may take a while. */
  public void prepare() throws IOException {
    StandIn.platformCall("music.prepare (blocking) on " + Thread.currentThread().getName());
    prepared = true;
  }

  public void prepareAsync() {
    StandIn.platformCall("music.prepareAsync");
    StandIn.later(
        () -> {
          if (released) return;
          prepared = true;
          if (preparedListener != null) preparedListener.onPrepared(this);
        });
  }

  public void setLooping(boolean looping) {
    StandIn.platformCall("music.looping " + looping);
  }

  public void seekTo(int ms) {}

  public void start() {
    if (!prepared) throw new IllegalStateException("start before prepared");
    playing = true;
    StandIn.platformCall("music.start");
  }

  public void pause() {
    playing = false;
    StandIn.platformCall("music.pause");
  }

  public void stop() {
    playing = false;
    prepared = false;
    StandIn.platformCall("music.stop");
  }

  public boolean isPlaying() {
    return playing;
  }

  public void setVolume(float left, float right) {
    StandIn.platformCall("music.volume " + left);
  }

  public void release() {
    released = true;
    playing = false;
    StandIn.platformCall("music.release");
  }
}
