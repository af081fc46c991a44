// What a Java host finds in the library: the load hook and the three reward events. The view's natives are beside.

#include <jni.h>

#include "app/bridge/plumvex.h"
#include "app/entry.h"
#include "app/globals.h"
#include "platform/jvm/java_host.h"

namespace {

using app::PlumVexRewardListener;

void notify(void (PlumVexRewardListener::*event)()) {
  if (PlumVexRewardListener* listener = app::plumVexRewardListener) (listener->*event)();
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  JNIEnv* java = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&java), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
  // Here, where the classes of the host's own loader can be found.
  static platform::JavaHost host(*java, TIDY_AD_CLASS, TIDY_ACTIVITY_CLASS);
  app::setHost(&host);
  app::reopenRoomsAfterFaults();
  app::loadGame();
  return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL Java_com_sdk_plumvex_PlumVexRewardedAdmob_PlumVexOnRewardADLoaded(JNIEnv*, jclass) {
  app::LockManage = true;
  notify(&PlumVexRewardListener::onRewardADLoaded);
}

JNIEXPORT void JNICALL Java_com_sdk_plumvex_PlumVexRewardedAdmob_PlumVexOnRewardAdFailedToLoad(JNIEnv*, jclass) {
  notify(&PlumVexRewardListener::onRewardAdFailedToLoad);
}

JNIEXPORT void JNICALL Java_com_sdk_plumvex_PlumVexRewardedAdmob_PlumVexOnUserEarnedReward(JNIEnv*, jclass) {
  notify(&PlumVexRewardListener::onUserEarnedReward);
}

}  // extern "C"
