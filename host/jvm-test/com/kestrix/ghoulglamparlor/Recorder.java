package com.kestrix.ghoulglamparlor;

import java.util.ArrayList;
import java.util.List;

/** What the stand-in host classes were asked, in order, for the bridge tests. */
public final class Recorder {
  private static final List<String> calls = new ArrayList<>();

  private Recorder() {}

  static synchronized void record(String call) {
    calls.add(call);
  }

  public static synchronized String calls() {
    return String.join("|", calls);
  }

  public static synchronized void clear() {
    calls.clear();
  }
}
