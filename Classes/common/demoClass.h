#pragma once

// The game's calls to the Android host, each a static Java method (fire and forget).
class demoClass {
 public:
  static constexpr const char* kMainActivity = "com/kestrix/ghoulglamparlor/ghoulglamparlor";
  static constexpr const char* kEngineActivity = "com/kestrix/ghoulglamparlor/GameEngineActivity";
  static constexpr const char* kAndroidJNI = "com/kestrix/ghoulglamparlor/AndroidJNI";
  // The engine's support class: the device language and the host's copy of the settings.
  static constexpr const char* kEngineSupport = "com/kestrix/ghoulglamparlor/EngineSupport";
  static constexpr const char* kActivitySignature = "()Lcom/kestrix/ghoulglamparlor/ghoulglamparlor;";

  static void ORBPromotion_ShowMoreButton();
  static void ORBPromotion_HideMoreButton();
  static void ORBPromotion_ShowHomeScreenPopup(bool show);
  static void My_LanguageCodeIs(int id);
  // The main-screen back key: leaving the game is the host's decision.
  static void getInstance();
  static void ShowFullScreenAd();
  static void Open_Share_Sheet();
  static void Initialize_AdmobBanner() {}
  static void LoadORBPromotion() {}
};
