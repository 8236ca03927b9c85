package com.kestrix.ghoulglamparlor;

/** The installed version; the asset copy is redone when it changes. */
final class BuildInfo {
  static final int VERSION_CODE = 1;

  private BuildInfo() {}
}
