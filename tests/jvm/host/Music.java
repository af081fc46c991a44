package testhost;

/** What the game's mixer is doing, as a listener would tell it. */
public class Music {
  /** Whether the background music is playing and not paused. */
  public static native boolean isHeard();
}
