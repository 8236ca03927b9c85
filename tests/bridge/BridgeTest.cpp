// The host bridge against a real JVM: Java stand-ins of the host classes, in their packages,
// with the method names and signatures the host must have.

#include <gtest/gtest.h>
#include <jni.h>
#include <jvmti.h>

#include <string>
#include <thread>
#include <vector>

#include "JniWarnings.h"
#include "common/GameGlobals.h"
#include "common/GoogleAnalytics.h"
#include "common/HostBridge.h"
#include "common/demoClass.h"
#include "engine/base/EventLog.h"

namespace {

JavaVM* g_vm = nullptr;

// Local references made and deleted through the JNI function table, counted.
long g_made = 0;
long g_deleted = 0;
// The counting functions forward through this table, so it must be set before they are installed;
// going through env instead would call them again without end.
const JNINativeInterface_* g_original = nullptr;

// Only a non-null result counts: a failed lookup makes no reference, so no delete is owed for it.
jclass JNICALL countingFindClass(JNIEnv* env, const char* name) {
  jclass c = g_original->FindClass(env, name);
  g_made += c != nullptr;
  return c;
}
jstring JNICALL countingNewStringUTF(JNIEnv* env, const char* text) {
  jstring s = g_original->NewStringUTF(env, text);
  g_made += s != nullptr;
  return s;
}
jstring JNICALL countingNewString(JNIEnv* env, const jchar* text, jsize length) {
  jstring s = g_original->NewString(env, text, length);
  g_made += s != nullptr;
  return s;
}
// The C++ wrapper CallStaticObjectMethod(...) forwards to this va_list form, so replacing this one
// entry catches the calls written with plain arguments too.
jobject JNICALL countingCallStaticObjectMethodV(JNIEnv* env, jclass c, jmethodID m, va_list args) {
  jobject o = g_original->CallStaticObjectMethodV(env, c, m, args);
  g_made += o != nullptr;
  return o;
}
// Deleting null is allowed and frees nothing, so it is left out to keep the two counts comparable.
void JNICALL countingDeleteLocalRef(JNIEnv* env, jobject o) {
  g_deleted += o != nullptr;
  g_original->DeleteLocalRef(env, o);
}

// The stand-in host classes, loaded by a class loader of their own as an app's are on a
// device: a thread that did not come in from Java finds them only through references the
// library kept, never by name.
jobject g_loader = nullptr;

jclass standIn(JNIEnv* env, const char* name) {
  jclass loaderClass = env->FindClass("java/lang/ClassLoader");
  jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  jstring dotted = env->NewStringUTF(name);
  auto cls = static_cast<jclass>(env->CallObjectMethod(g_loader, loadClass, dotted));
  if (env->ExceptionCheck()) {
    env->ExceptionDescribe();
    env->ExceptionClear();
    cls = nullptr;
  }
  env->DeleteLocalRef(dotted);
  env->DeleteLocalRef(loaderClass);
  return cls;
}

// The app's class loader over the stand-ins' folder: new URLClassLoader({new File(dir).toURI().toURL()}).
jobject appLoader(JNIEnv* env) {
  std::vector<jobject> locals;
  // Takes each step's result: an exception is printed, cleared and turned into null, which stops
  // the chain below, and anything else is noted for deletion at the end.
  const auto kept = [&](auto ref) {
    if (env->ExceptionCheck()) {
      env->ExceptionDescribe();
      env->ExceptionClear();
      ref = nullptr;
    }
    if (ref) locals.push_back(ref);
    return ref;
  };
  jobject loader = nullptr;
  jclass file = kept(env->FindClass("java/io/File"));
  jclass uriClass = kept(env->FindClass("java/net/URI"));
  jclass urlClass = kept(env->FindClass("java/net/URL"));
  jclass loaderClass = kept(env->FindClass("java/net/URLClassLoader"));
  jstring path = kept(env->NewStringUTF(GGP_JVM_CLASSES "/"));
  if (file && uriClass && urlClass && loaderClass && path) {
    jobject folder = kept(env->NewObject(file, env->GetMethodID(file, "<init>", "(Ljava/lang/String;)V"), path));
    jobject uri =
        folder ? kept(env->CallObjectMethod(folder, env->GetMethodID(file, "toURI", "()Ljava/net/URI;"))) : nullptr;
    // URLClassLoader reads a URL ending in "/" as a folder and any other as a JAR. File.toURI adds
    // that slash only when the folder exists.
    jobject url =
        uri ? kept(env->CallObjectMethod(uri, env->GetMethodID(uriClass, "toURL", "()Ljava/net/URL;"))) : nullptr;
    jobjectArray urls = url ? kept(env->NewObjectArray(1, urlClass, url)) : nullptr;
    jobject made =
        urls ? kept(env->NewObject(loaderClass, env->GetMethodID(loaderClass, "<init>", "([Ljava/net/URL;)V"), urls))
             : nullptr;
    // The local reference is deleted just below, so the loader survives only through this global
    // one, which the tests use for the rest of the run.
    if (made) loader = env->NewGlobalRef(made);
  }
  for (jobject local : locals) env->DeleteLocalRef(local);
  return loader;
}

// The VM stays up after TearDown. A failed ASSERT in SetUp keeps gtest from running the tests at
// all.
class JvmEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string classPath = "-Djava.class.path=/nonexistent";
    std::string library = "-Dghoulglam.library=" GGP_BRIDGE_LIBRARY;
    std::string checkJni = "-Xcheck:jni";
    std::string printer = "vfprintf";
    // The options point into the strings above, which must therefore live until JNI_CreateJavaVM
    // returns.
    JavaVMOption options[] = {{classPath.data(), nullptr},
                              {library.data(), nullptr},
                              {checkJni.data(), nullptr},
                              {printer.data(), reinterpret_cast<void*>(&bridge::jvmPrint)}};
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = sizeof options / sizeof options[0];
    args.options = options;
    JNIEnv* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
    g_loader = appLoader(env);
    ASSERT_TRUE(g_loader);
    // Initialising the bridge class loads the game's library, whose load hook keeps the VM.
    jclass classClass = env->FindClass("java/lang/Class");
    jmethodID forName =
        env->GetStaticMethodID(classClass, "forName", "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
    jstring name = env->NewStringUTF("com.kestrix.ghoulglamparlor.AndroidJNI");
    // JNI_TRUE asks for the class to be initialised, which runs its static initialiser; loadClass,
    // as used in standIn, would only load it.
    jobject bridge = env->CallStaticObjectMethod(classClass, forName, name, JNI_TRUE, g_loader);
    if (env->ExceptionCheck()) env->ExceptionDescribe();
    env->ExceptionClear();
    ASSERT_TRUE(bridge) << "the stand-in classes are in " GGP_JVM_CLASSES;
    env->DeleteLocalRef(bridge);
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(classClass);
  }
  void TearDown() override { EXPECT_EQ(bridge::jniWarnings(), "") << "the JVM's JNI checks warned"; }
};

// The variable exists for its initialiser, which registers the environment before main runs; gtest
// owns and deletes the object.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

// GetEnv does not attach a thread: on one the VM doesn't know, this returns null. The thread that
// created the VM, which runs the tests, is attached.
JNIEnv* env() {
  JNIEnv* e = nullptr;
  g_vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_4);
  return e;
}

// Returns the calls since the last time, joined by "|" in the order they came, and clears them.
// Call it on an attached thread.
std::string recorded() {
  JNIEnv* e = env();
  jclass recorder = standIn(e, "com.kestrix.ghoulglamparlor.Recorder");
  auto text = static_cast<jstring>(
      e->CallStaticObjectMethod(recorder, e->GetStaticMethodID(recorder, "calls", "()Ljava/lang/String;")));
  std::string out;
  if (!e->ExceptionCheck() && text) {
    const char* chars = e->GetStringUTFChars(text, nullptr);
    out = chars;
    e->ReleaseStringUTFChars(text, chars);
  }
  // An exception left pending would make the next JNI call illegal, and -Xcheck:jni would warn
  // about it.
  e->ExceptionClear();
  e->CallStaticVoidMethod(recorder, e->GetStaticMethodID(recorder, "clear", "()V"));
  EXPECT_FALSE(e->ExceptionCheck());
  e->ExceptionClear();
  e->DeleteLocalRef(text);
  e->DeleteLocalRef(recorder);
  return out;
}

TEST(Bridge, EveryGameToHostCallArrivesWithItsArgument) {
  recorded();
  demoClass::ORBPromotion_ShowMoreButton();
  demoClass::ORBPromotion_HideMoreButton();
  demoClass::ORBPromotion_ShowHomeScreenPopup(true);
  demoClass::ORBPromotion_ShowHomeScreenPopup(false);
  demoClass::My_LanguageCodeIs(5);
  demoClass::getInstance();
  demoClass::ShowFullScreenAd();
  demoClass::Open_Share_Sheet();
  GoogleAnalytics::setTrackerWithTrackingId("UA-12345-6");
  GoogleAnalytics::sendScreen("GhoulGlamParlor_Main_Screen");
  EXPECT_EQ(recorded(),
            "showMore|hideMore|mainScreenTrue|mainScreenFalse|call_multilang:5|getInstance|showInterstitialAd|"
            "SaveImageAndroidJNI|setTrackerWithTrackingId:UA-12345-6|sendScreen:GhoulGlamParlor_Main_Screen");
  EXPECT_FALSE(env()->ExceptionCheck());
}

// The library's own threads (the picture decoders, say) reach the host as the drawing thread
// does, although they see none of the app's classes by name.
TEST(Bridge, HostCallsArriveFromAThreadOfTheLibrarysOwn) {
  recorded();
  // A fresh std::thread is unknown to the VM, so the host calls have to work without any set-up
  // here.
  std::thread worker([] {
    demoClass::ShowFullScreenAd();
    demoClass::My_LanguageCodeIs(3);
  });
  worker.join();
  EXPECT_EQ(recorded(), "showInterstitialAd|call_multilang:3");
}

TEST(Bridge, MissingClassesAndMethodsAreOneLogLineAndNoPendingException) {
  std::vector<std::string> lines;
  // The sink holds a reference to the local vector, so it must be removed before the test ends.
  engine::EventLog::setSink([&](const engine::Event& e) { lines.push_back(e.toJson()); });
  HostBridge& bridge = HostBridge::current();
  EXPECT_FALSE(bridge.callStatic("com/kestrix/ghoulglamparlor/NoSuchClass", "showMore", "()V", ""));
  EXPECT_FALSE(env()->ExceptionCheck());
  EXPECT_FALSE(bridge.callStatic(demoClass::kMainActivity, "noSuchMethod", demoClass::kActivitySignature, ""));
  EXPECT_FALSE(env()->ExceptionCheck());
  // The class and method name are right here; JNI looks a method up by name and signature
  // together, so the lookup still fails.
  EXPECT_FALSE(bridge.callStatic(demoClass::kMainActivity, "showMore", "()V", "")) << "wrong signature";
  EXPECT_FALSE(env()->ExceptionCheck());
  EXPECT_EQ(lines.size(), 3u);
  GoogleAnalytics::sendScreen("x");  // found: no failure line
  // Three failures and this call's one line make 4; a failure line on top would make 5.
  EXPECT_EQ(lines.size(), 4u);
  engine::EventLog::setSink(nullptr);
  recorded();
}

TEST(Bridge, TenThousandCallsLeaveNoLocalReferencesBehind) {
  jvmtiEnv* jvmti = nullptr;
  ASSERT_EQ(g_vm->GetEnv(reinterpret_cast<void**>(&jvmti), JVMTI_VERSION_1_2), JNI_OK);
  jniNativeInterface* table = nullptr;
  ASSERT_EQ(jvmti->GetJNIFunctionTable(&table), JVMTI_ERROR_NONE);
  // Static, because g_original keeps pointing at it after the test returns.
  static JNINativeInterface_ original = *table;
  g_original = &original;
  JNINativeInterface_ counting = *table;
  counting.FindClass = countingFindClass;
  counting.NewStringUTF = countingNewStringUTF;
  counting.NewString = countingNewString;
  counting.CallStaticObjectMethodV = countingCallStaticObjectMethodV;
  counting.DeleteLocalRef = countingDeleteLocalRef;
  ASSERT_EQ(jvmti->SetJNIFunctionTable(&counting), JVMTI_ERROR_NONE);
  g_made = g_deleted = 0;
  engine::EventLog::setSink([](const engine::Event&) {});  // the missing-method lines
  // 2500 rounds of four calls are the ten thousand.
  for (int i = 0; i < 2500; ++i) {
    demoClass::ORBPromotion_ShowMoreButton();  // returns an object
    demoClass::My_LanguageCodeIs(i % 11);      // passes a string
    demoClass::ShowFullScreenAd();             // neither
    // A failed lookup has to release its references as well, so it belongs in the count.
    HostBridge::current().callStatic(demoClass::kMainActivity, "missing", "()V", "");
  }
  engine::EventLog::setSink(nullptr);
  // Restored before the checks, so that recorded() and later tests run uncounted.
  jvmti->SetJNIFunctionTable(&original);
  jvmti->Deallocate(reinterpret_cast<unsigned char*>(table));
  // 2500 rounds with two references each give at least 5000. Without this floor, the equality
  // below would also hold at 0 and 0, with the counters never reached.
  EXPECT_GE(g_made, 5000) << "a string and a returned object a round";
  EXPECT_EQ(g_made, g_deleted) << "every local reference made was deleted";
  recorded();
}

TEST(Bridge, TheHostsScaleRequestReachesTheGame) {
  JNIEnv* e = env();
  jclass bridge = standIn(e, "com.kestrix.ghoulglamparlor.AndroidJNI");
  jmethodID scale = e->GetStaticMethodID(bridge, "ScaleMyView", "(Ljava/lang/String;)V");
  ASSERT_TRUE(scale) << "the native is declared with this signature";
  jstring text = e->NewStringUTF("-91");
  e->CallStaticVoidMethod(bridge, scale, text);
  EXPECT_FALSE(e->ExceptionCheck()) << "the native is exported under its JNI name";
  // The text "-91" arrives as -90, one more than was sent.
  EXPECT_EQ(ScalePixels, -90.0f);
  EXPECT_TRUE(IsScaleWithAnimation);
  // The globals must keep the values of the call before, so -90 is expected again.
  e->CallStaticVoidMethod(bridge, scale, nullptr);  // no text: ignored
  EXPECT_FALSE(e->ExceptionCheck());
  EXPECT_EQ(ScalePixels, -90.0f);
  e->DeleteLocalRef(text);
  e->DeleteLocalRef(bridge);
}

}  // namespace
