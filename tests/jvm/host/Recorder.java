package testhost;

import java.io.File;
import java.io.PrintWriter;
import java.io.StringWriter;
import java.lang.ref.WeakReference;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.net.URL;
import java.net.URLClassLoader;
import java.util.ArrayList;
import java.util.List;

/**
 * Remembers what the game asks of its host, and answers as a test has told it to. The host's own classes come from a
 * loader of their own, as an app's do, so that a thread that Java did not start cannot find them by name.
 */
public class Recorder {
  private static ClassLoader host;
  private static String outcome = "not played";
  private static final List<String> calls = new ArrayList<>();
  private static final List<WeakReference<Object>> watched = new ArrayList<>();
  private static String answer;
  private static boolean throwing;
  private static Thread meanwhile;
  private static boolean meanwhileWaited;

  public static void note(String call) {
    calls.add(call);
    if (meanwhile != null) runMeanwhile();
    if (throwing) {
      throwing = false;
      throw watch(new IllegalStateException(call));
    }
  }

  public static String answer(String call) {
    note(call);
    return answer == null ? null : watch(new String(answer));
  }

  /** Keeps an eye on an object that native code gets hold of. */
  public static <T> T watch(T object) {
    watched.add(new WeakReference<>(object));
    return object;
  }

  /** Lets the host's activity class, from the given class path, load the game. */
  static void startHost(String classPath, String activity, String library) throws Exception {
    List<URL> places = new ArrayList<>();
    for (String place : classPath.split(File.pathSeparator)) places.add(new File(place).toURI().toURL());
    host = new URLClassLoader(places.toArray(new URL[0]), Recorder.class.getClassLoader());
    run(activity, "load", library);
  }

  /** Tells the host's reward class to report an event. */
  static void report(String event) throws Exception { run("com.sdk.plumvex.PlumVexRewardedAdmob", event); }

  /** Runs one of the scripted view's plays; `outcome` says how it ended. */
  static void play(String name) {
    try {
      run("testhost.view.ScriptedView", name);
      outcome = "played";
    } catch (Throwable failure) {
      StringWriter trace = new StringWriter();
      (failure instanceof InvocationTargetException ? failure.getCause() : failure).printStackTrace(
          new PrintWriter(trace));
      outcome = trace.toString();
    }
  }

  static String outcome() { return outcome; }

  static ClassLoader hostLoader() { return host; }

  /** Holds the host up against the page that tells how to wire one; `outcome` lists what differs. */
  static void checkWiring(String page, String adClass, String activityClass) throws Exception {
    outcome = Wiring.check(page, adClass, activityClass);
  }

  private static void run(String className, String name, String... arguments) throws Exception {
    Class<?>[] types = new Class<?>[arguments.length];
    java.util.Arrays.fill(types, String.class);
    Method method = host.loadClass(className).getDeclaredMethod(name, types);
    method.setAccessible(true);
    method.invoke(null, (Object[]) arguments);
  }
  /**
   * Starts the thread during the game's next call of a host's method, in the middle of a frame, and gives it a while to
   * finish before the call returns.
   */
  public static void startDuringNextCall(Thread thread) {
    meanwhile = thread;
    meanwhileWaited = false;
  }

  /** Whether the thread has been started, and had not finished when the call returned. */
  public static boolean startedAndWaited() { return meanwhile == null && meanwhileWaited; }

  private static void runMeanwhile() {
    final Thread thread = meanwhile;
    meanwhile = null;
    thread.start();
    try {
      thread.join(200);
    } catch (InterruptedException interrupted) {
      throw new AssertionError(interrupted);
    }
    meanwhileWaited = thread.isAlive();
  }

  public static void answerWith(String text) { answer = text; }
  static void answerWithNull() { answer = null; }
  static void throwFromNextCall() { throwing = true; }

  public static String takeCalls() {
    String all = String.join(", ", calls);
    calls.clear();
    return all;
  }

  /** In hexadecimal, so that the answer does not depend on the conversion under test. */
  static String takeCodePoints() {
    return String.join(" ", takeCalls().codePoints().filter(c -> c > 127).mapToObj(Integer::toHexString).toList());
  }

  static String objectsStillHeld() {
    System.gc();
    long held = watched.stream().filter(object -> object.get() != null).count();
    String report = held + " of " + watched.size();
    watched.clear();
    return report;
  }
}
