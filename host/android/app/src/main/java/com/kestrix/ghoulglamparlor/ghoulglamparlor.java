package com.kestrix.ghoulglamparlor;

import android.util.Log;

/**
 * The main activity, and the static methods the game calls for promotion and language.
 * This children's edition shows no promotion: the calls are kept (the game makes them) and
 * noted in the local log only.
 */
public class ghoulglamparlor extends GameEngineActivity {
  private static final String TAG = "GhoulGlamParlor";

  private static ghoulglamparlor current;

  @Override
  protected void onCreate(android.os.Bundle savedInstanceState) {
    current = this;
    super.onCreate(savedInstanceState);
  }

  @Override
  protected void onResume() {
    super.onResume();
    // A gate left open by the activity before this one (a recreation) shows again as it was.
    ParentalGate.attach(this);
  }

  @Override
  protected void onDestroy() {
    ParentalGate.detach();
    if (current == this) current = null;
    super.onDestroy();
  }

  /** The running activity, or null before it is created. */
  static ghoulglamparlor current() {
    return current;
  }

  public static ghoulglamparlor showMore() {
    Log.d(TAG, "showMore");
    return current;
  }

  public static ghoulglamparlor hideMore() {
    Log.d(TAG, "hideMore");
    return current;
  }

  public static ghoulglamparlor mainScreenTrue() {
    Log.d(TAG, "mainScreenTrue");
    return current;
  }

  public static ghoulglamparlor mainScreenFalse() {
    Log.d(TAG, "mainScreenFalse");
    return current;
  }

  /** The back key on the main screen: the player leaves the game. */
  public static ghoulglamparlor getInstance() {
    final ghoulglamparlor activity = current;
    if (activity != null) UiThread.run(activity, "leaving the game", activity::finish);
    return activity;
  }

  public static void call_multilang(String languageId) {
    Log.d(TAG, "language " + languageId);
  }
}
