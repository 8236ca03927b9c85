/*
 * Passes the game's requests to the Android host by naming a Java class, a static method, its JNI
 * signature and one string argument; nothing comes back to the caller.
 */
#include "demoClass.h"

#include <string>

#include "HostBridge.h"

namespace {

// The signature declares no parameters, so the argument is empty; the activity object it says is
// returned is dropped.
void activityCall(const char* method) {
  HostBridge::current().callStatic(demoClass::kMainActivity, method, demoClass::kActivitySignature, "");
}

}  // namespace

void demoClass::ORBPromotion_ShowMoreButton() { activityCall("showMore"); }
void demoClass::ORBPromotion_HideMoreButton() { activityCall("hideMore"); }
void demoClass::ORBPromotion_ShowHomeScreenPopup(bool show) {
  activityCall(show ? "mainScreenTrue" : "mainScreenFalse");
}

// The id travels as decimal text because the signature takes a Java String: 3 is sent as "3".
void demoClass::My_LanguageCodeIs(int id) {
  HostBridge::current().callStatic(kMainActivity, "call_multilang", "(Ljava/lang/String;)V", std::to_string(id));
}

void demoClass::getInstance() { activityCall("getInstance"); }

void demoClass::ShowFullScreenAd() {
  HostBridge::current().callStatic(kEngineActivity, "showInterstitialAd", "()V", "");
}

void demoClass::Open_Share_Sheet() { HostBridge::current().callStatic(kAndroidJNI, "SaveImageAndroidJNI", "()V", ""); }
