package com.kestrix.ghoulglamparlor;

/** Stand-in of the host's main activity: the promotion, language and instance methods. */
public class ghoulglamparlor {
  private static final ghoulglamparlor instance = new ghoulglamparlor();

  public static ghoulglamparlor showMore() {
    Recorder.record("showMore");
    return instance;
  }

  public static ghoulglamparlor hideMore() {
    Recorder.record("hideMore");
    return instance;
  }

  public static ghoulglamparlor mainScreenTrue() {
    Recorder.record("mainScreenTrue");
    return instance;
  }

  public static ghoulglamparlor mainScreenFalse() {
    Recorder.record("mainScreenFalse");
    return instance;
  }

  public static ghoulglamparlor getInstance() {
    Recorder.record("getInstance");
    return instance;
  }

  public static void call_multilang(String id) {
    Recorder.record("call_multilang:" + id);
  }
}
