package android.media;

import android.StandIn;
import java.io.File;
import java.io.IOException;

/** A media player that plays nothing and records what it is asked. */
public final class MediaPlayer {
  private boolean playing;

  public void setDataSource(String path) throws IOException {
    if (!new File(path).isFile()) throw new IOException("no file " + path);
    StandIn.record("music.source " + new File(path).getName());
  }

  public void prepare() throws IOException {}

  public void setLooping(boolean looping) {
    StandIn.record("music.looping " + looping);
  }

  public void seekTo(int ms) {}

  public void start() {
    playing = true;
    StandIn.record("music.start");
  }

  public void pause() {
    playing = false;
    StandIn.record("music.pause");
  }

  public void stop() {
    playing = false;
    StandIn.record("music.stop");
  }

  public boolean isPlaying() {
    return playing;
  }

  public void setVolume(float left, float right) {
    StandIn.record("music.volume " + left);
  }

  public void release() {
    playing = false;
  }
}
