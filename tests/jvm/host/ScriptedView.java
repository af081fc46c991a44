package testhost.view;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.atomic.AtomicBoolean;
import org.tidycastle.engine.GameSurface;
import testhost.Music;
import testhost.OffscreenGl;
import testhost.Recorder;

/**
 * Plays as a Java view would, wired from the Java host's page alone, through the game's natives: frames with their
 * moments, touches in pixels from the upper left corner, the back key, and the activity's pauses, on the one thread
 * that draws with the context current unless a play says otherwise. Time is the view's to give, so the plays take no
 * longer than drawing takes.
 */
final class ScriptedView {
  private static final int WIDTH = 480;
  private static final int HEIGHT = 640;
  /** The 3 : 4 view on the same screen turned. */
  private static final int TURNED_WIDTH = 360;
  private static final int TURNED_HEIGHT = 480;
  private static final long FRAME = 1_000_000_000L / 60;

  /** The surface's size now. */
  private static int width = WIDTH;
  private static int height = HEIGHT;
  private static long now = 1_000_000_000_000L;
  private static final List<String> heard = new ArrayList<>();
  private static double waited;

  private ScriptedView() {}

  /**
   * From the splash into the gate, where the first creeper is cut; then back and No, a while away, a trip away that
   * loses the GL context, and a surface lost under a finger.
   */
  static void intoTheGate() {
    start();
    awaitCall("isLoadinterstitialAd", 5);
    awaitCall("hideBanner", 10);
    pass(3);

    tapDesign(178, 421);  // Play
    awaitCall("hideBanner", 0);
    pass(5.5);
    tapDesign(620, 940);  // the gate's button
    final List<String> opening = awaitCall("interstitialAd", 3);
    expect(waited > 1.5, "the gate opens once the wand has worked, not at once");
    expect(opening.containsAll(List.of("showIconAd 0 " + HEIGHT + " 0 0", "bannerAdTop")),
        "the gate hides the icon ad and shows the banner: " + opening);
    pass(3);

    final int[] creeper = pixelAtDesign(32, 364);
    expect(isGreen(creeper), "a creeper hangs by the wheel: " + Integer.toHexString(creeper[3]));
    cutTheFirstCreeper();
    pass(5);  // until the sparkles of the burst have gone
    final int[] gone = pixelAtDesign(32, 364);
    expect(!isGreen(gone) && isGrey(gone), "the wall shows where the creeper hung: " + Integer.toHexString(gone[3]));

    GameSurface.onKeyReleased(GameSurface.BACK_KEY);
    awaitCall("showRectangleBanner 1", 0.1);
    pass(1.5);
    tapDesign(384, 63);  // No
    awaitCall("bannerAdTop", 0);
    awaitCall("rectangleBannerHide", 0);

    heard.clear();
    awaitCall("bannerHeight", 1.1);  // the banner's tick, once a second
    GameSurface.onPause();
    for (int frame = 0; frame < 60; ++frame) draw(FRAME);
    now += 600 * 1_000_000_000L;
    GameSurface.onResume();
    final List<String> away = awaitCall("bannerHeight", 1.1);
    expect(waited >= 1 && away.size() == 1, "the next tick comes a second of play later, none for the time away");

    final int[] before = screen();
    GameSurface.onPause();
    GameSurface.onSurfaceLost();
    expect(OffscreenGl.replace(WIDTH, HEIGHT), "no new GL context");
    GameSurface.onSurfaceCreated(WIDTH, HEIGHT);
    GameSurface.onSurfaceChanged(WIDTH, HEIGHT);
    GameSurface.onResume();
    draw(FRAME);
    expect(Arrays.equals(screen(), before), "the gate looks as it did before its context was lost");

    touch(Phase.BEGAN, 2, 384, 500);  // on the door, which does nothing
    GameSurface.onSurfaceLost();
    GameSurface.onSurfaceCreated(WIDTH, HEIGHT);
    tapDesign(72, 955);  // the way out
    awaitCall("showRectangleBanner 1", 0.1);

    GameSurface.onPause();
    GameSurface.onSurfaceLost();
  }

  /**
   * The back key on the splash ends the game, and the view hears of it; the music stops with it. Other keys are the
   * system's. The process lives on, as a phone's does, and the next launch starts the game afresh.
   */
  static void endOnTheSplash() {
    start();
    pass(1);
    expect(Music.isHeard(), "the music plays");
    final int volumeUp = 24;
    GameSurface.onKeyReleased(volumeUp);
    expect(draw(FRAME), "the game goes on");
    GameSurface.onKeyReleased(GameSurface.BACK_KEY);
    expect(!draw(FRAME), "the game has ended");
    expect(!Music.isHeard(), "the music stops at the end");
    GameSurface.onPause();
    GameSurface.onResume();
    expect(!Music.isHeard() && !draw(FRAME), "the ended game stays silent and ended");
    GameSurface.onPause();
    GameSurface.onSurfaceLost();

    expect(OffscreenGl.replace(WIDTH, HEIGHT), "no new GL context");
    heard.clear();
    GameSurface.onResume();
    GameSurface.onSurfaceCreated(WIDTH, HEIGHT);
    GameSurface.onSurfaceChanged(WIDTH, HEIGHT);
    expect(draw(FRAME), "the game starts again");
    expect(Music.isHeard(), "the music plays again");
    awaitCall("isLoadinterstitialAd", 5);
    awaitCall("hideBanner", 10);  // the title
  }

  /**
   * A surface, the first or a later one, or a frame without a current GL context is refused, on the view's thread or
   * another, and so is a frame that would draw nothing, before the first surface or while paused; each refusal says
   * how to call. The next frame with one draws all of the screen.
   */
  static void withoutAContext() {
    expect(OffscreenGl.open(WIDTH, HEIGHT, GameSurface.contextAttributes()), "no GL context");
    OffscreenGl.release();
    refused(() -> GameSurface.onDrawFrame(now), "call onDrawFrame on the drawing thread, with the surface's GL context");
    refused(() -> GameSurface.onSurfaceCreated(WIDTH, HEIGHT),
        "no GL context is current: call onSurfaceCreated on the drawing thread");
    expect(OffscreenGl.makeCurrent(), "the context cannot be made current again");
    begin();
    pass(4);
    draw(FRAME);
    final int[] shown = screen();
    OffscreenGl.release();
    refused(() -> GameSurface.onDrawFrame(now), "no GL context is current");
    refused(() -> GameSurface.onSurfaceCreated(WIDTH, HEIGHT), "no GL context is current");
    refused(() -> GameSurface.onSurfaceChanged(WIDTH, HEIGHT),
        "no GL context is current: call onSurfaceChanged on the drawing thread");
    expect(OffscreenGl.makeCurrent(), "the context cannot be made current again");
    GameSurface.onPause();
    OffscreenGl.release();
    refused(() -> GameSurface.onDrawFrame(now), "no GL context is current");
    expect(OffscreenGl.makeCurrent(), "the context cannot be made current again");
    GameSurface.onResume();
    final Throwable elsewhere = failureOnAnotherThread(() -> GameSurface.onDrawFrame(now));
    expect(elsewhere != null && elsewhere.getMessage().contains("no GL context is current"),
        "a frame from a thread without the context is refused: " + elsewhere);

    OffscreenGl.blacken();
    expect(draw(0), "the game goes on");
    expect(Arrays.equals(screen(), shown), "the next frame draws the whole screen as it was");
  }

  /** A surface changed before any was created is refused; created first, it starts the game. */
  static void changedBeforeCreated() {
    expect(OffscreenGl.open(WIDTH, HEIGHT, GameSurface.contextAttributes()), "no GL context");
    GameSurface.onResume();
    refused(() -> GameSurface.onSurfaceChanged(WIDTH, HEIGHT), "call onSurfaceCreated before onSurfaceChanged");
    expect(draw(FRAME) && !GameSurface.frameChanged() && heard.isEmpty(), "nothing has started");
    GameSurface.onSurfaceCreated(WIDTH, HEIGHT);
    GameSurface.onSurfaceChanged(WIDTH, HEIGHT);
    expect(draw(FRAME) && GameSurface.frameChanged() && !isBlack(screen()), "the splash is drawn");
  }

  /**
   * Without the assets folder beside the library, the first surface with a size is refused, and so is every frame
   * after it, each saying why, however often the host tries again.
   */
  static void withoutAssets() {
    expect(OffscreenGl.open(WIDTH, HEIGHT, GameSurface.contextAttributes()), "no GL context");
    GameSurface.onResume();
    GameSurface.onSurfaceCreated(0, 0);
    expect(draw(FRAME), "the game waits for a size");
    final String advice = ": put the build's assets folder there, and call onSurfaceCreated or onSurfaceChanged again";
    refused(() -> GameSurface.onSurfaceChanged(WIDTH, HEIGHT), advice);
    for (int frame = 0; frame < 3; ++frame) {
      refused(() -> GameSurface.onDrawFrame(now += FRAME), "the game cannot run, since its first surface was refused");
    }
    refused(() -> GameSurface.onDrawFrame(now += FRAME), advice);
    refused(() -> GameSurface.onSurfaceCreated(WIDTH, HEIGHT), "no assets folder at ");
    refused(() -> GameSurface.onDrawFrame(now += FRAME), "no assets folder at ");
  }

  /**
   * A resume may come from a thread without the GL context, such as the UI thread; so may a pause while the game has
   * no surface. One while it has a surface pauses the game but is refused, since what the child has painted cannot be
   * read back there. Either waits for a frame that is being drawn to end.
   */
  static void pauseAndResumeFromAnotherThread() throws InterruptedException {
    start();
    pass(1);
    expect(Music.isHeard(), "the music plays");
    final Throwable[] pause = new Throwable[1];
    final Thread ui = new Thread(() -> pause[0] = failureOf(GameSurface::onPause));
    Recorder.startDuringNextCall(ui);
    for (int frame = 0; !Recorder.startedAndWaited(); ++frame) {
      expect(frame < 600, "a pause from another thread during a frame waits for the frame to end");
      draw(FRAME);
    }
    ui.join();
    expect(pause[0] instanceof IllegalStateException && pause[0].getMessage().contains("no GL context is current")
            && pause[0].getMessage().contains("call onPause on the drawing thread"),
        "a pause from another thread is refused: " + pause[0]);
    expect(!Music.isHeard(), "the game has paused all the same");
    expect(draw(FRAME) && !GameSurface.frameChanged(), "and stands still");

    expect(failureOnAnotherThread(GameSurface::onResume) == null, "a resume from another thread is taken");
    expect(Music.isHeard(), "the music plays again");
    final int[] resumed = screen();
    pass(1);
    expect(!Arrays.equals(screen(), resumed), "the game has gone on");

    GameSurface.onSurfaceLost();
    expect(failureOnAnotherThread(GameSurface::onPause) == null, "without a surface, a pause has nothing to keep");
    expect(!Music.isHeard(), "and silences the game");
    expect(failureOnAnotherThread(GameSurface::onResume) == null, "a resume is taken");
    GameSurface.onSurfaceChanged(WIDTH, HEIGHT);
    expect(draw(FRAME) && GameSurface.frameChanged() && Music.isHeard(), "the game comes back");
  }

  /**
   * A surface larger than the context can hold, or with a side below 0, is refused, and the game goes on at the size it
   * had; the pause that follows silences it.
   */
  static void impossibleSizes() {
    start();
    pass(4);
    draw(FRAME);
    final int[] shown = screen();
    for (int side : new int[] {100_000, Integer.MAX_VALUE}) {
      refused(() -> GameSurface.onSurfaceChanged(side, side), "a surface of " + side + " x " + side + " pixels");
    }
    refused(() -> GameSurface.onSurfaceChanged(WIDTH, 100_000), "larger than the GL context can hold");
    refused(() -> GameSurface.onSurfaceChanged(-1, HEIGHT), "a surface of -1 x " + HEIGHT + " pixels cannot be");
    refused(() -> GameSurface.onSurfaceCreated(WIDTH, Integer.MIN_VALUE), "a side is less than 0");
    expect(draw(0) && Arrays.equals(screen(), shown), "the game is drawn at the size it had");
    GameSurface.onPause();
    expect(!Music.isHeard(), "the pause silences the game");
    GameSurface.onResume();
    expect(Music.isHeard(), "the music comes back");
  }

  /**
   * The leave popup stands still. A host that swaps every frame has each frame whole in its buffer; one that swaps
   * only the frames that changed gets nothing painted for the others, until the popup closes or a new surface comes,
   * even one of the same size.
   */
  static void stillPopup() {
    start();
    openTheLeavePopupInTheGate();
    expect(draw(FRAME) && GameSurface.frameChanged() == false, "the popup stands still");
    final int[] popup = screen();

    OffscreenGl.blacken();
    expect(draw(FRAME) && !GameSurface.frameChanged(), "nothing changes");
    expect(Arrays.equals(screen(), popup), "a frame that changed nothing is still whole in the buffer");

    GameSurface.swapChangedFramesOnly(true);
    OffscreenGl.blacken();
    final int[] black = screen();
    for (int frame = 0; frame < 60; ++frame) {
      expect(draw(FRAME) && !GameSurface.frameChanged(), "nothing changes, frame " + frame);
    }
    expect(Arrays.equals(screen(), black), "nothing is painted for a frame that changed nothing");
    GameSurface.onSurfaceLost();
    GameSurface.onSurfaceCreated(WIDTH, HEIGHT);
    expect(draw(FRAME) && GameSurface.frameChanged(), "a new surface is painted");
    expect(Arrays.equals(screen(), popup), "all of it");
    OffscreenGl.drop(true);
    surfaceInTheKeptContext(WIDTH, HEIGHT);
    OffscreenGl.blacken();
    expect(draw(FRAME) && GameSurface.frameChanged(), "a new surface of the same size, told of by its size, is painted");
    expect(Arrays.equals(screen(), popup), "all of it, too");

    touch(Phase.BEGAN, 0, 384, 63);  // No
    expect(GameSurface.frameChanged(), "the popup goes");
    GameSurface.onPause();
    expect(draw(FRAME) && !GameSurface.frameChanged(), "a paused game draws nothing");
    GameSurface.onResume();
  }

  /**
   * A context lost without a pause, as when the graphics chip is reset, and told of by the surface's size alone: the
   * game makes all that it held again, and paints the surface whole.
   */
  static void newContextToldBySizeAlone() {
    popupWholeInANewContext(() -> GameSurface.onSurfaceChanged(WIDTH, HEIGHT));
  }

  /**
   * A new context in which the host has made programs of its own before it tells the game, whose names may be those
   * that the game's had in the context that was lost: the game still knows that the context is new.
   */
  static void newContextWithTheHostsPrograms() {
    popupWholeInANewContext(() -> {
      OffscreenGl.makePrograms(4);
      GameSurface.onSurfaceCreated(WIDTH, HEIGHT);
      GameSurface.onSurfaceChanged(WIDTH, HEIGHT);
    });
  }

  /** The leave popup, its context lost without a pause and a new one made, of which the host then tells as given. */
  private static void popupWholeInANewContext(Runnable told) {
    start();
    openTheLeavePopupInTheGate();
    final int[] popup = screen();
    OffscreenGl.drop(false);
    expect(OffscreenGl.renew(WIDTH, HEIGHT), "no new GL context");
    told.run();
    OffscreenGl.blacken();
    expect(draw(FRAME) && GameSurface.frameChanged(), "the next frame changed");
    expect(Arrays.equals(screen(), popup), "the popup is painted whole in the new context");
  }

  /** One order of calls that a GLSurfaceView makes, wired as the Java host's page says. */
  private record Order(String name, Runnable calls) {}

  /**
   * Each order of calls that a GLSurfaceView makes while the leave popup stands still, after a first start before the
   * view was laid out. Each time the game comes back by itself, paints the new surface whole in the next frame and says
   * that it changed, plays its music and answers a tap.
   */
  static void surfaceViewOrders() {
    expect(OffscreenGl.open(WIDTH, HEIGHT, GameSurface.contextAttributes()), "no GL context");
    // The queued resume runs before the view's first surface; its onSurfaceCreated is given no size, and the view may
    // have none yet.
    GameSurface.onResume();
    GameSurface.onSurfaceCreated(0, 0);
    expect(draw(FRAME) && !GameSurface.frameChanged() && heard.isEmpty(), "the game waits for a size to start");
    GameSurface.onSurfaceChanged(WIDTH, HEIGHT);
    Recorder.answerWith("YES");
    expect(draw(FRAME) && GameSurface.frameChanged(), "the splash is drawn at the first size");
    openTheLeavePopupInTheGate();
    expect(isWhole(screen()), "the popup has no black pixel, so one that is left black has not been painted");

    final Order[] orders = {
      new Order("pause and resume, the window and the context kept", () -> {
        pause(true);
        GameSurface.onResume();
        surfaceInTheKeptContext(WIDTH, HEIGHT);
      }),
      new Order("pause and resume, the window kept and the context let go", () -> {
        pause(false);
        GameSurface.onResume();
        surfaceInANewContext(WIDTH, HEIGHT);
      }),
      new Order("home and back, the context kept", () -> {
        pause(true);
        GameSurface.onSurfaceLost();
        GameSurface.onResume();
        surfaceInTheKeptContext(WIDTH, HEIGHT);
      }),
      new Order("home and back, the context let go", () -> {
        pause(false);
        GameSurface.onSurfaceLost();
        GameSurface.onResume();
        surfaceInANewContext(WIDTH, HEIGHT);
      }),
      new Order("home and back, the resume queued after the view's own", () -> {
        pause(true);
        GameSurface.onSurfaceLost();
        surfaceInTheKeptContext(WIDTH, HEIGHT);
        expect(draw(FRAME) && !GameSurface.frameChanged(), "a paused game draws nothing");
        GameSurface.onResume();
      }),
      new Order("hidden and shown, the activity not paused", () -> {
        GameSurface.onSurfaceLost();
        expect(draw(FRAME) && !GameSurface.frameChanged(), "a game without a surface draws nothing");
        OffscreenGl.drop(true);
        surfaceInTheKeptContext(WIDTH, HEIGHT);
      }),
      new Order("a turn of the screen, the activity made again", () -> {
        pause(false);
        GameSurface.onSurfaceLost();
        GameSurface.onResume();
        expect(OffscreenGl.renew(TURNED_WIDTH, TURNED_HEIGHT), "no new GL context");
        width = TURNED_WIDTH;
        height = TURNED_HEIGHT;
        GameSurface.onSurfaceCreated(0, 0);  // the new view, not laid out yet
        GameSurface.onSurfaceChanged(width, height);
      }),
      new Order("a turn back, the activity told only of the new size", () -> {
        OffscreenGl.drop(true);
        surfaceInTheKeptContext(WIDTH, HEIGHT);
      }),
      new Order("a lost context", () -> {
        OffscreenGl.drop(false);
        surfaceInANewContext(WIDTH, HEIGHT);
      }),
      new Order("a size of 0 for a while", () -> {
        GameSurface.onSurfaceChanged(WIDTH, 0);
        expect(draw(FRAME) && !GameSurface.frameChanged(), "a surface of no size is not drawn");
        GameSurface.onSurfaceChanged(WIDTH, HEIGHT);
      }),
    };
    for (Order order : orders) {
      final int[] before = screen();
      final int sizeBefore = width;
      order.calls().run();
      OffscreenGl.blacken();
      expect(draw(FRAME) && GameSurface.frameChanged(), order.name() + ": the next frame changed");
      final int[] shown = screen();
      expect(width == sizeBefore ? Arrays.equals(shown, before) : isWhole(shown),
          order.name() + ": the surface is painted whole");
      tapDesign(384, 63);  // No
      awaitCall("rectangleBannerHide", 0.1);
      expect(Music.isHeard(), order.name() + ": the music plays once the popup has gone");
      GameSurface.onKeyReleased(GameSurface.BACK_KEY);
      awaitCall("showRectangleBanner 1", 0.1);
      pass(1.5);
    }
  }

  /**
   * As an activity pauses with the page's recipe: the game's pause runs first, with the context current; then the
   * view lets go of its surface, and of its context unless it keeps it.
   */
  private static void pause(boolean keepContext) {
    GameSurface.onPause();
    OffscreenGl.drop(keepContext);
  }

  /** A view that kept its context makes a new surface and calls only onSurfaceChanged. */
  private static void surfaceInTheKeptContext(int newWidth, int newHeight) {
    expect(OffscreenGl.renew(newWidth, newHeight), "no new surface");
    width = newWidth;
    height = newHeight;
    GameSurface.onSurfaceChanged(width, height);
  }

  /** One that has not makes a new context too, and calls both. */
  private static void surfaceInANewContext(int newWidth, int newHeight) {
    expect(OffscreenGl.renew(newWidth, newHeight), "no new GL context");
    width = newWidth;
    height = newHeight;
    GameSurface.onSurfaceCreated(width, height);
    GameSurface.onSurfaceChanged(width, height);
  }

  private static boolean isBlack(int[] screen) { return Arrays.stream(screen).allMatch(pixel -> pixel == 0); }

  /** Whether no pixel is black: all of a frame of the leave popup is painted in colour. */
  private static boolean isWhole(int[] screen) { return Arrays.stream(screen).noneMatch(pixel -> pixel == 0); }

  /**
   * A host's UI thread passes the touches and the back key on while the view's thread draws, as Android's does. A flood
   * of them, of several fingers beside the title's buttons, leaves the title as it was, and a flood while no frame is
   * drawn takes no memory; a tap from that thread then opens the room select.
   */
  static void touchesFromAnotherThread() throws Exception {
    start();
    awaitCall("hideBanner", 10);  // the title
    pass(3);
    heard.clear();

    final AtomicBoolean flooding = new AtomicBoolean(true);
    Thread ui = flood(flooding);
    for (final long end = System.nanoTime() + 1_500_000_000L; System.nanoTime() < end;) draw(FRAME);
    flooding.set(false);
    ui.join();
    pass(1);
    expect(heard.isEmpty(), "the title heard nothing to answer: " + heard);

    final long before = residentKilobytes();
    flooding.set(true);
    ui = flood(flooding);
    Thread.sleep(1_500);
    flooding.set(false);
    ui.join();
    final long grown = residentKilobytes() - before;
    expect(grown < 16 * 1024, "a flood while no frame is drawn takes " + grown + " kB");

    pass(1);  // plays what waited, a press a frame
    ui = new Thread(() -> {
      GameSurface.onTouchBegan(1, pixelX(178), pixelY(421));  // Play
      GameSurface.onTouchEnded(1, pixelX(178), pixelY(421));
    });
    ui.start();
    ui.join();
    awaitCall("hideBanner", 1);  // the room select
  }

  /** Taps beside the title's buttons with two fingers at once, and lets go of the back key, until told to stop. */
  private static Thread flood(AtomicBoolean going) {
    final float x = pixelX(40);
    final float y = pixelY(600);
    final Thread thread = new Thread(() -> {
      for (int i = 0; going.get(); ++i) {
        final int finger = i % 3;
        GameSurface.onTouchBegan(finger, x, y);
        GameSurface.onTouchBegan(finger + 1, x + 1, y);
        GameSurface.onTouchMoved(finger, x + i % 9, y);
        GameSurface.onTouchMoved(finger + 1, x, y + i % 9);
        GameSurface.onTouchEnded(finger, x, y);
        GameSurface.onTouchCancelled(finger + 1, x, y);
        GameSurface.onKeyReleased(GameSurface.BACK_KEY);
      }
    });
    thread.start();
    return thread;
  }

  private static long residentKilobytes() throws IOException {
    for (String line : Files.readAllLines(Path.of("/proc/self/status"))) {
      if (line.startsWith("VmRSS:")) return Long.parseLong(line.replaceAll("\\D", ""));
    }
    throw new IOException("no resident size");
  }

  /** From the first start into the gate, where the leave popup comes and stands still. */
  private static void openTheLeavePopupInTheGate() {
    awaitCall("hideBanner", 10);
    pass(3);
    tapDesign(178, 421);  // Play
    pass(5.5);
    tapDesign(620, 940);  // the gate's button
    awaitCall("interstitialAd", 3);
    pass(3);
    GameSurface.onKeyReleased(GameSurface.BACK_KEY);
    awaitCall("showRectangleBanner 1", 0.1);
    pass(1.5);
  }

  private static void start() {
    expect(OffscreenGl.open(WIDTH, HEIGHT, GameSurface.contextAttributes()), "no GL context");
    begin();
  }

  /** The first surface, in the GL context that is current. */
  private static void begin() {
    GameSurface.onResume();
    GameSurface.onSurfaceCreated(WIDTH, HEIGHT);
    GameSurface.onSurfaceChanged(WIDTH, HEIGHT);
    Recorder.answerWith("YES");
  }

  /** Drags the cutter from its tray to the first creeper, while a second finger comes, wanders and goes. */
  private static void cutTheFirstCreeper() {
    touch(Phase.BEGAN, 3, 620, 150);
    touch(Phase.BEGAN, 7, 700, 900);
    touch(Phase.MOVED, 3, 500, 250);
    touch(Phase.MOVED, 7, 700, 100);
    touch(Phase.ENDED, 7, 700, 100);
    for (int[] point : new int[][] {{300, 400}, {150, 500}, {78, 517}}) touch(Phase.MOVED, 3, point[0], point[1]);
    touch(Phase.ENDED, 3, 78, 517);
  }

  private enum Phase {
    BEGAN,
    MOVED,
    ENDED
  }

  private static void touch(Phase phase, int pointer, float designX, float designY) {
    final float x = pixelX(designX);
    final float y = pixelY(designY);
    switch (phase) {
      case BEGAN -> GameSurface.onTouchBegan(pointer, x, y);
      case MOVED -> GameSurface.onTouchMoved(pointer, x, y);
      case ENDED -> GameSurface.onTouchEnded(pointer, x, y);
    }
    draw(FRAME);
  }

  private static float pixelX(float designX) { return designX * width / 768; }

  private static float pixelY(float designY) { return (1024 - designY) * height / 1024; }

  private static void tapDesign(float x, float y) {
    touch(Phase.BEGAN, 0, x, y);
    touch(Phase.ENDED, 0, x, y);
  }

  /** Red, green, blue and the whole. */
  private static int[] pixelAtDesign(float x, float y) {
    final int rgb = screen()[Math.round(pixelY(y)) * width + Math.round(pixelX(x))];
    return new int[] {rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff, rgb};
  }

  private static int[] screen() { return OffscreenGl.pixels(); }

  private static boolean isGreen(int[] pixel) { return pixel[1] > pixel[0] + 40 && pixel[1] > pixel[2] + 40; }

  private static boolean isGrey(int[] pixel) {
    return Math.abs(pixel[0] - pixel[1]) < 30 && Math.abs(pixel[1] - pixel[2]) < 30;
  }

  /** Draws frames for that long, five steps' worth at a time. */
  private static void pass(double seconds) {
    for (long left = Math.round(seconds * 60); left > 0; left -= 5) draw(Math.min(left, 5) * FRAME);
  }

  /**
   * Draws frame after frame until the game has made the call, and returns the calls up to it, which it forgets. The
   * time that it took is left in `waited`.
   */
  private static List<String> awaitCall(String call, double mostSeconds) {
    waited = 0;
    for (int frames = 0; !heard.contains(call); ++frames) {
      if (frames >= Math.round(mostSeconds * 60)) {
        throw new AssertionError("no " + call + " within " + mostSeconds + " s, but " + heard);
      }
      draw(FRAME);
      waited += 1 / 60.0;
    }
    final List<String> calls = heard.subList(0, heard.indexOf(call) + 1);
    final List<String> taken = new ArrayList<>(calls);
    calls.clear();
    return taken;
  }

  private static boolean draw(long time) {
    now += time;
    final boolean goesOn = GameSurface.onDrawFrame(now);
    String calls = Recorder.takeCalls();
    if (!calls.isEmpty()) heard.addAll(List.of(calls.split(", ")));
    return goesOn;
  }

  /** Expects the call to throw, with a message that says why. */
  private static void refused(Runnable call, String why) {
    final Throwable failure = failureOf(call);
    expect(failure instanceof IllegalStateException && failure.getMessage().contains(why),
        "refused because " + why + ", but " + failure);
  }

  /** Runs the call on a thread of its own, which has no GL context, and returns what it threw. */
  private static Throwable failureOnAnotherThread(Runnable call) {
    final Throwable[] failure = new Throwable[1];
    final Thread other = new Thread(() -> failure[0] = failureOf(call));
    other.start();
    try {
      other.join();
    } catch (InterruptedException interrupted) {
      throw new AssertionError(interrupted);
    }
    return failure[0];
  }

  private static Throwable failureOf(Runnable call) {
    try {
      call.run();
      return null;
    } catch (RuntimeException failure) {
      return failure;
    }
  }

  private static void expect(boolean truth, String what) {
    if (!truth) throw new AssertionError(what);
  }
}
