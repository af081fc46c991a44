package org.tidycastle.engine;

/**
 * What a Java view tells the game: its surface, its frames, its touches and keys, and the life of its activity.
 *
 * <p>All are static. Load the game's library first. Call the surface's, the frames' and the activity's methods on the
 * one thread that draws, with the surface's GL context current there; the touches, the keys, the context's attributes,
 * the classes' names and {@link #onResume} may come from any thread. The game takes the surface's, the frames' and the
 * activity's calls one at a time. Positions are in pixels from the view's upper left corner, as a view reports them;
 * the game is stretched over the whole surface. A call that cannot be done throws an {@link IllegalStateException}
 * that says why and what to do, and leaves the game as it was. Each call leaves bound the framebuffer that was bound
 * when it came. Where the display cannot tell how old a buffer's pixels are, each surface call also sets the current
 * EGL surface's {@code EGL_SWAP_BEHAVIOR} to {@code EGL_BUFFER_PRESERVED}, so that swaps keep them.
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

  /** The name of the class whose static methods the game calls for its ads, as {@link Class#getName()} gives it. */
  public static native String adClass();

  /** The same for the activity's class, which opens the store's rating and the sponsor's page. */
  public static native String activityClass();

  /**
   * A surface has been made, in a GL context that may be new, even one in which the host has made objects of its own:
   * the game then makes all that it held again. The first one starts the game, and so does the first after the game
   * has ended, once the surface has a size. A side of 0 is one that the view does not know yet: the game
   * waits, and draws nothing, until a call gives both. A side below 0 or larger than the GL context can hold, or a call
   * without a current context, is refused; so is a first surface with a size but without the game's assets folder
   * beside the library.
   */
  public static native void onSurfaceCreated(int width, int height);

  /**
   * The surface has a new size, or is a new surface in the same GL context: either is painted whole in the next frame.
   * A new context told of by this call alone is found too, as {@link #onSurfaceCreated} finds it. Sizes are taken and
   * refused as that call takes them. Refused before the first {@link #onSurfaceCreated}.
   */
  public static native void onSurfaceChanged(int width, int height);

  /**
   * The surface is going, with its GL context current or not. No frame is drawn until a surface comes again, told of
   * by either call above. If the GL context goes too, the game makes all that it held again in the next one.
   */
  public static native void onSurfaceLost();

  /**
   * Draws the frame that is due at the given moment, in nanoseconds on a clock that runs steadily, such as {@link
   * System#nanoTime()}. Returns false once the game has ended, and the activity should then finish; the game has
   * then let go of everything and is silent. Refused without a current GL context, even where it would draw nothing,
   * as before the first surface or while paused, though not after the end; the next frame with one draws the whole
   * screen. Refused too after a first surface that could not start the game, until a surface starts it.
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

  /**
   * A finger has come down. The game follows one finger, the first that comes down while none is, and plays what it
   * hears of it at its next frame; it hears nothing while paused or without a surface.
   */
  public static native void onTouchBegan(int pointerId, float x, float y);

  public static native void onTouchMoved(int pointerId, float x, float y);

  public static native void onTouchEnded(int pointerId, float x, float y);

  public static native void onTouchCancelled(int pointerId, float x, float y);

  /** A key has been let go. The game hears only {@link #BACK_KEY}, at its next frame. */
  public static native void onKeyReleased(int keyCode);

  /**
   * The activity has gone to the background: the game stands still and falls silent, and the time away is never made
   * up. Call it while the GL context is still current, so that nothing is lost if the context goes while the game is
   * away: without one, it is refused while the game has a surface and is not already paused, though the game pauses
   * all the same. A further pause without one reads nothing back, and is taken silently.
   */
  public static native void onPause();

  /** The activity has come back. On any thread, with a GL context current or not. */
  public static native void onResume();
}
