package testhost;

/** A GL context without a window, for a view that has none. */
public class OffscreenGl {
  /** Makes a surface of that size current on the calling thread, configured by the game's attributes. */
  public static native boolean open(int width, int height, int[] attributes);

  /** Loses the surface and its context, with all that the context held, and makes new ones current. */
  public static native boolean replace(int width, int height);

  /**
   * Lets go of the surface, and of its context too unless told to keep it, and leaves none current: as a view's thread
   * does when it pauses, or when its window goes.
   */
  public static native void drop(boolean keepContext);

  /** Makes a new surface of that size current, in the context that was kept or else in a new one. */
  public static native boolean renew(int width, int height);

  /** Leaves the calling thread without a current context. */
  public static native void release();

  /** Makes the surface and its context current on the calling thread. */
  public static native boolean makeCurrent();

  /** Paints the whole screen black, as a buffer of no use may come. */
  public static native void blacken();

  /** Makes that many linked programs of a host's own in the current context. */
  public static native void makePrograms(int count);

  /** The whole screen, the top row first, each pixel as 0xRRGGBB. */
  public static native int[] pixels();
}
