package android;

import java.lang.management.ManagementFactory;
import java.lang.management.MonitorInfo;
import java.lang.management.ThreadInfo;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;

/**
 * What the stand-ins of the platform's services were asked, for the tests to read; and the
 * platform's own thread (its main looper), on which a device delivers the sound pool's loads,
 * the media player's preparation and the audio focus changes: later, and never on the caller's.
 */
public final class StandIn {
  private static final List<String> CALLS = new ArrayList<>();
  private static final ExecutorService LOOPER =
      Executors.newSingleThreadExecutor(
          work -> {
            final Thread thread = new Thread(work, "platform-looper");
            thread.setDaemon(true);
            return thread;
          });

  private StandIn() {}

  public static synchronized void record(String call) {
    CALLS.add(call);
  }

  /**
   * A call into one of the platform's media services: recorded, and marked when the caller
   * holds a lock across it (a device may block there, and a thread waiting on that lock
   * with it) or makes a blocking call on the drawing thread.
   */
  public static void platformCall(String call) {
    final ThreadInfo info =
        ManagementFactory.getThreadMXBean()
            .getThreadInfo(new long[] {Thread.currentThread().getId()}, true, false)[0];
    final List<String> held = new ArrayList<>();
    for (MonitorInfo monitor : info.getLockedMonitors()) held.add(monitor.getClassName());
    record(held.isEmpty() ? call : call + " LOCKED holding " + held);
  }

  /** {@code work} on the platform's thread, after what was posted before it. */
  public static void later(Runnable work) {
    LOOPER.execute(work);
  }

  /** Waits until the platform's thread has done all that was posted so far. */
  public static void settle() {
    final Future<?> done = LOOPER.submit(() -> {});
    try {
      done.get();
    } catch (Exception e) {
      throw new IllegalStateException(e);
    }
  }

  /** Every call since the last take, one a line. */
  public static synchronized String take() {
    final String all = String.join("\n", CALLS);
    CALLS.clear();
    return all;
  }
}
