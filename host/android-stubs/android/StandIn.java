package android;

import java.util.ArrayList;
import java.util.List;

/** What the stand-ins of the platform's services were asked, for the tests to read. */
public final class StandIn {
  private static final List<String> CALLS = new ArrayList<>();

  private StandIn() {}

  public static synchronized void record(String call) {
    CALLS.add(call);
  }

  /** Every call since the last take, one a line. */
  public static synchronized String take() {
    final String all = String.join("\n", CALLS);
    CALLS.clear();
    return all;
  }
}
