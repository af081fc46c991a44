/*
 * Carries the game's calls to static Java methods and brings text answers back. The classes are
 * looked up once and held as global references, while each call opens a visit that finds the
 * thread's own JNIEnv, builds the signature and arguments, and looks the method up by name. A
 * failure on the way turns the remaining steps into nothing, so the caller gets no call or an
 * empty text.
 */
#include "platform/jvm/java_host.h"

#include <optional>

namespace platform {
namespace {

constexpr auto stringType = "Ljava/lang/String;";

struct StaticMethod {
  jclass owner;
  jmethodID id;
};

/// One visit to Java. However it ends, its local references are released and no exception stays pending.
class Visit {
 public:
  explicit Visit(JavaVM& machine) : machine_(machine) {
    auto** java = reinterpret_cast<void**>(&java_);
    // GetEnv leaves the pointer null for a thread that Java does not know. A thread that was
    // attached already is not detached afterwards, since its owner may still need it.
    if (machine.GetEnv(java, JNI_VERSION_1_6) == JNI_EDETACHED) {
      attached_ = machine.AttachCurrentThread(java, nullptr) == JNI_OK;
    }
    open_ = java_ != nullptr && java_->PushLocalFrame(mostReferences) == JNI_OK;
  }
  Visit(const Visit&) = delete;
  Visit& operator=(const Visit&) = delete;
  // The order matters: the frame must be popped while the thread is attached, as its JNIEnv is of
  // no use after the detach.
  ~Visit() {
    if (java_ != nullptr) java_->ExceptionClear();
    if (open_) java_->PopLocalFrame(nullptr);
    if (attached_) machine_.DetachCurrentThread();
  }

  JNIEnv* operator->() const { return java_; }
  /// Java may not be called again once it has thrown.
  bool hasFailed() const { return !open_ || java_->ExceptionCheck() == JNI_TRUE; }

  std::optional<StaticMethod> find(jclass owner, const std::string& name, const std::string& signature) {
    if (hasFailed() || owner == nullptr) return {};
    jmethodID id = java_->GetStaticMethodID(owner, name.c_str(), signature.c_str());
    // A missing method leaves a NoSuchMethodError pending, which the destructor clears.
    if (hasFailed()) return {};
    return StaticMethod{owner, id};
  }

  // JNI's own conversions speak a modified UTF-8 that garbles emoji, so `String` is asked to convert.
  jobject toJava(const std::string& text) {
    if (hasFailed()) return nullptr;
    // Counts bytes, not characters: a single emoji of four UTF-8 bytes makes an array of 4.
    const auto length = static_cast<jsize>(text.size());
    jbyteArray bytes = java_->NewByteArray(length);
    if (hasFailed()) return nullptr;
    java_->SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    jstring encoding = java_->NewStringUTF("UTF-8");
    if (hasFailed()) return nullptr;
    jclass string = java_->GetObjectClass(encoding);
    return java_->NewObject(string, java_->GetMethodID(string, "<init>", "([BLjava/lang/String;)V"), bytes, encoding);
  }

  std::string toText(jobject string) {
    // The Java method has already run by now, so this catches what it threw as well as a null
    // answer; both become an empty text.
    if (hasFailed() || string == nullptr) return {};
    jstring encoding = java_->NewStringUTF("UTF-8");
    if (hasFailed()) return {};
    jmethodID getBytes = java_->GetMethodID(java_->GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    auto* bytes = static_cast<jbyteArray>(java_->CallObjectMethod(string, getBytes, encoding));
    if (hasFailed()) return {};
    const jsize length = java_->GetArrayLength(bytes);
    std::string text(static_cast<std::size_t>(length), '\0');
    java_->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(text.data()));
    return text;
  }

 private:
  static constexpr jint mostReferences = 16;

  JavaVM& machine_;
  JNIEnv* java_ = nullptr;
  bool attached_ = false;  ///< Java did not know this thread before the visit
  bool open_ = false;
};

/// A global reference to the class, or null if there is none by that path.
jclass findClass(JNIEnv& java, const std::string& path) {
  if (path.empty()) return nullptr;
  jclass local = java.FindClass(path.c_str());
  if (java.ExceptionCheck() == JNI_TRUE) {
    java.ExceptionClear();
    return nullptr;
  }
  // A local reference would die when the load hook returns, and could not be used on other
  // threads.
  auto* global = static_cast<jclass>(java.NewGlobalRef(local));
  java.DeleteLocalRef(local);
  return global;
}

}  // namespace

JavaHost::JavaHost(JNIEnv& java, const std::string& adClass, const std::string& activityClass)
    : adClass_(findClass(java, adClass)), activityClass_(findClass(java, activityClass)) {
  // A JNIEnv belongs to one thread, so the machine is kept and each visit asks it for the right
  // one.
  java.GetJavaVM(&machine_);
}

void JavaHost::tell(Class owner, const std::string& method, const Arguments& arguments) {
  Visit java(*machine_);
  std::string types;
  std::vector<jvalue> values;
  for (const auto& argument : arguments) {
    if (const int* number = std::get_if<int>(&argument)) {
      types += "I";
      values.push_back({.i = *number});
    } else {
      types += stringType;
      // If the conversion fails it gives null, and `find` below then refuses, so the method is not
      // called with a lost argument. The arguments 3 and "coins" give the signature
      // (ILjava/lang/String;)V.
      values.push_back({.l = java.toJava(std::get<std::string>(argument))});
    }
  }
  if (const auto found = java.find(classOf(owner), method, "(" + types + ")V")) {
    java->CallStaticVoidMethodA(found->owner, found->id, values.data());
  }
}

std::string JavaHost::ask(Class owner, const std::string& method) {
  Visit java(*machine_);
  const auto found = java.find(classOf(owner), method, std::string("()") + stringType);
  return found ? java.toText(java->CallStaticObjectMethod(found->owner, found->id)) : "";
}

}  // namespace platform
