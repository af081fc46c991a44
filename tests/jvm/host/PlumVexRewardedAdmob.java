package com.sdk.plumvex;

/** The reward class as the Java host's page asks for it. It reports each event from a thread of its own. */
public class PlumVexRewardedAdmob {
  private static native void PlumVexOnRewardADLoaded();
  private static native void PlumVexOnRewardAdFailedToLoad();
  private static native void PlumVexOnUserEarnedReward();

  static void loaded() throws InterruptedException { report(() -> PlumVexOnRewardADLoaded()); }
  static void failed() throws InterruptedException { report(() -> PlumVexOnRewardAdFailedToLoad()); }
  static void earned() throws InterruptedException { report(() -> PlumVexOnUserEarnedReward()); }

  private static void report(Runnable event) throws InterruptedException {
    Thread thread = new Thread(event);
    thread.start();
    thread.join();
  }
}
