package testhost;

/** A GL context without a window, for a view that has none. */
public class OffscreenGl {
  /** Makes a surface of that size current on the calling thread, configured by the game's attributes. */
  public static native boolean open(int width, int height, int[] attributes);

  /** The pixel at that place, counted from the upper left corner, as 0xRRGGBB. */
  public static native int pixel(int x, int y);
}
