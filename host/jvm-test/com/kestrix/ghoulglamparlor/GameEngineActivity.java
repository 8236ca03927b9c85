package com.kestrix.ghoulglamparlor;

/** Stand-in of the engine's activity: the full-screen advertisement. */
public class GameEngineActivity {
  public static void showInterstitialAd() {
    Recorder.record("showInterstitialAd");
  }
}
