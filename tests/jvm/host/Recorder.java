package testhost;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** Remembers what the game asks of its host, and answers as a test has told it to. */
public class Recorder {
  private static final List<String> calls = new ArrayList<>();
  private static final List<WeakReference<Object>> watched = new ArrayList<>();
  private static String answer;
  private static boolean throwing;

  public static void note(String call) {
    calls.add(call);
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

  static void load(String library) { System.load(library); }
  static void answerWith(String text) { answer = text; }
  static void answerWithNull() { answer = null; }
  static void throwFromNextCall() { throwing = true; }

  static String takeCalls() {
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
