// What a Java host finds in the library: the load hook and the three reward events.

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
  static platform::JavaHost host(*vm, TIDY_AD_CLASS, TIDY_ACTIVITY_CLASS);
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
