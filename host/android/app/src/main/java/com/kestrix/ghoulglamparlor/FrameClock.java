package com.kestrix.ghoulglamparlor;

/** Seconds since the previous frame. */
interface FrameClock {
  double secondsSinceLastFrame();

  /** The device's monotonic clock. */
  static FrameClock system() {
    return new FrameClock() {
      private long last = -1;

      @Override
      public double secondsSinceLastFrame() {
        final long now = System.nanoTime();
        final double seconds = last < 0 ? 0 : (now - last) / 1e9;
        last = now;
        return seconds;
      }
    };
  }
}
