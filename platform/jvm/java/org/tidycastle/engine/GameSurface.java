package org.tidycastle.engine;

/**
 * What a Java view tells the game: its surface, its frames, its touches and keys, and the life of its activity.
 *
 * <p>Load the game's library first. Call every method on the one thread that draws, with the surface's GL context
 * current there. Positions are in pixels from the view's upper left corner, as a view reports them; the game is
 * stretched over the whole surface. A call that cannot be done throws an {@link IllegalStateException} that says why,
 * and leaves the game as it was.
 */
public final class GameSurface {
  /** The key that the game listens to. The others are the system's. */
  public static final int BACK_KEY = 4;

  private GameSurface() {}

  /**
   * The bits that the game needs of the surface: red, green, blue, alpha, depth, stencil, and the samples per pixel.
   * Choose the surface's configuration by them before the first surface is made.
   */
  public static native int[] contextAttributes();

  /**
   * A surface has been made. The first one starts the game, and so does the first after the game has ended; others
   * come after the surface was lost, with the same GL context or a new one. A surface larger than the GL context can
   * hold, or one without a current context, is refused.
   */
  public static native void onSurfaceCreated(int width, int height);

  /** The surface has a new size, which is refused as {@link #onSurfaceCreated} refuses one. */
  public static native void onSurfaceChanged(int width, int height);

  /**
   * The surface is going. No frame is drawn until one is created again. If its GL context goes too, the game makes
   * all that it held again in the next one.
   */
  public static native void onSurfaceLost();

  /**
   * Draws the frame that is due at the given moment, in nanoseconds on a clock that runs steadily, such as {@link
   * System#nanoTime()}. Returns false once the game has ended, and the activity should then finish; the game has
   * then let go of everything and is silent. Refused without a current GL context; the next frame with one draws the
   * whole screen.
   */
  public static native boolean onDrawFrame(long frameTimeNanos);

  /**
   * Whether the frame that {@link #onDrawFrame} drew last differs from the one before it anywhere on the surface;
   * false for a frame that drew nothing.
   */
  public static native boolean frameChanged();

  /**
   * Whether the host swaps the surface's buffers only after a frame that {@link #frameChanged changed} something, and
   * leaves the others out; false at first. While true, the game paints nothing for a frame that changed nothing, and
   * such a frame must not be swapped. While false, every frame is painted in full into the buffer, for a host that
   * swaps every frame, as a {@code GLSurfaceView} does.
   */
  public static native void swapChangedFramesOnly(boolean only);

  public static native void onTouchBegan(int pointerId, float x, float y);

  public static native void onTouchMoved(int pointerId, float x, float y);

  public static native void onTouchEnded(int pointerId, float x, float y);

  public static native void onTouchCancelled(int pointerId, float x, float y);

  public static native void onKeyReleased(int keyCode);

  /**
   * The activity has gone to the background: the game stands still and falls silent, and the time away is never made
   * up. Call it while the GL context is still current, so that nothing is lost if the context goes while the game is
   * away.
   */
  public static native void onPause();

  public static native void onResume();
}
