package testhost;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeSet;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/**
 * Holds the test host up against the Java host's page: what the page asks of a host's classes, the host has, with the
 * same signatures, and it has no method of the ad class that the page does not name; the natives that the page names
 * are those of the library's classes, and the library names the host's classes as the host has them.
 */
final class Wiring {
  private static final Pattern CODE = Pattern.compile("`([^`]*)`");
  private static final Pattern NATIVE = Pattern.compile("(?:(\\S+) )?(\\w+)(?:\\(([^)]*)\\))?");

  private Wiring() {}

  /** Returns what differs, one line each, or nothing. */
  static String check(String page, String adClass, String activityClass) throws Exception {
    final Map<String, List<String>> sections = sections(Files.readAllLines(Path.of(page)));
    final List<String> faults = new ArrayList<>();
    final ClassLoader host = Recorder.hostLoader();
    checkCalled(sections.get("The ad class"), host.loadClass(adClass), true, faults);
    checkCalled(sections.get("The activity class"), host.loadClass(activityClass), false, faults);
    final Class<?> surface = host.loadClass("org.tidycastle.engine.GameSurface");
    checkNatives(natives(sections.get("The surface")), surface, faults);
    for (String[] named : new String[][] {{"adClass", adClass}, {"activityClass", activityClass}}) {
      final Object answer = surface.getMethod(named[0]).invoke(null);
      if (!named[1].equals(answer)) faults.add("GameSurface." + named[0] + "() answers " + answer + ", not " + named[1]);
    }
    checkNatives(declaredNatives(sections.get("The reward class")),
        host.loadClass("com.sdk.plumvex.PlumVexRewardedAdmob"), faults);
    return String.join("\n", faults);
  }

  /** The lines under each heading of the second level. */
  private static Map<String, List<String>> sections(List<String> lines) {
    final Map<String, List<String>> sections = new HashMap<>();
    List<String> current = new ArrayList<>();
    for (String line : lines) {
      if (line.startsWith("## ")) sections.put(line.substring(3), current = new ArrayList<>());
      else current.add(line);
    }
    return sections;
  }

  /** The rows of a table of methods: each method and its JNI signature, and whether the game calls it. */
  private static void checkCalled(List<String> section, Class<?> owner, boolean onlyThose, List<String> faults) {
    final Map<String, String> documented = new HashMap<>();
    for (String line : section) {
      final String[] cells = line.split("\\|");
      if (cells.length < 4) continue;
      final Matcher name = CODE.matcher(cells[1]);
      final Matcher signature = CODE.matcher(cells[2]);
      if (!name.find() || !signature.find()) continue;
      documented.put(name.group(1), signature.group(1));
      final boolean called = !cells[3].trim().equals("never");
      if (called && find(owner, name.group(1)) == null) faults.add(owner.getName() + " lacks " + name.group(1));
    }
    if (documented.isEmpty()) faults.add("the page names no method of " + owner.getName());
    for (Method method : owner.getDeclaredMethods()) {
      if (!Modifier.isStatic(method.getModifiers())) continue;
      final String signature = documented.get(method.getName());
      if (signature == null ? onlyThose : !signature.equals(signatureOf(method))) {
        faults.add(owner.getName() + "." + method.getName() + signatureOf(method) + " is not on the page as it is");
      }
    }
  }

  /** The natives of the table's first column, each as "name(parameter types)return type". */
  private static TreeSet<String> natives(List<String> section) {
    final TreeSet<String> natives = new TreeSet<>();
    for (String line : section) {
      final String[] cells = line.split("\\|");
      if (cells.length < 3 || !cells[1].contains("`")) continue;
      final List<Matcher> declared = new ArrayList<>();
      for (Matcher code = CODE.matcher(cells[1]); code.find();) {
        final Matcher one = NATIVE.matcher(code.group(1));
        if (one.matches()) declared.add(one);
      }
      // Those without a parameter list share the row's last.
      final Matcher last = declared.get(declared.size() - 1);
      for (Matcher one : declared) {
        final String result = last.group(1) == null ? "void" : last.group(1);
        final String parameters = last.group(3) == null ? "" : last.group(3);
        natives.add(one.group(2) + "(" + parameters.replaceAll(" \\w+(,|$)", "$1") + ")" + result);
      }
    }
    return natives;
  }

  /** The natives of the section's block of Java. */
  private static TreeSet<String> declaredNatives(List<String> section) {
    final TreeSet<String> natives = new TreeSet<>();
    final Pattern declaration = Pattern.compile(".*static native (\\S+) (\\w+)\\(\\);");
    for (String line : section) {
      final Matcher found = declaration.matcher(line);
      if (found.matches()) natives.add(found.group(2) + "()" + found.group(1));
    }
    return natives;
  }

  private static void checkNatives(TreeSet<String> documented, Class<?> owner, List<String> faults) {
    final TreeSet<String> declared = new TreeSet<>();
    for (Method method : owner.getDeclaredMethods()) {
      if (!Modifier.isNative(method.getModifiers())) continue;
      final List<String> parameters = new ArrayList<>();
      for (Class<?> type : method.getParameterTypes()) parameters.add(type.getSimpleName());
      declared.add(method.getName() + "(" + String.join(", ", parameters) + ")" + method.getReturnType().getSimpleName());
    }
    if (!declared.equals(documented)) {
      faults.add("the natives of " + owner.getName() + " are " + declared + ", but the page names " + documented);
    }
  }

  private static Method find(Class<?> owner, String name) {
    for (Method method : owner.getDeclaredMethods()) {
      if (method.getName().equals(name) && Modifier.isStatic(method.getModifiers())) return method;
    }
    return null;
  }

  private static String signatureOf(Method method) {
    final StringBuilder signature = new StringBuilder("(");
    for (Class<?> type : method.getParameterTypes()) signature.append(typeOf(type));
    return signature.append(')').append(typeOf(method.getReturnType())).toString();
  }

  private static String typeOf(Class<?> type) {
    if (type.isArray()) return "[" + typeOf(type.getComponentType());
    if (!type.isPrimitive()) return "L" + type.getName().replace('.', '/') + ";";
    return Map.of(int.class, "I", long.class, "J", float.class, "F", double.class, "D", boolean.class, "Z", void.class,
        "V", byte.class, "B", char.class, "C", short.class, "S").get(type);
  }
}
