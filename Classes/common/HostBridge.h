#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Where the game's calls to the Android host go: a static Java method by class, name and
// signature. The JNI backend calls it; elsewhere the calls are logged.
class HostBridge {
 public:
  virtual ~HostBridge() = default;
  // `arg` is passed as a Java string to "(Ljava/lang/String;)V" methods. False when the
  // class or the method could not be found (reported by the backend).
  virtual bool callStatic(const char* javaClass, const char* method, const char* signature, const std::string& arg) = 0;
  // Calls a static method taking only strings, "(Ljava/lang/String;...)V"; false when the
  // host lacks it or has no Java side.
  virtual bool callStaticStrings(const char* /*javaClass*/, const char* /*method*/,
                                 const std::vector<std::string>& /*args*/) {
    return false;
  }
  // Asks a static "()Ljava/lang/String;" method for its answer; nothing when the host lacks
  // it (or has no Java side at all).
  virtual std::optional<std::string> askString(const char* /*javaClass*/, const char* /*method*/) {
    return std::nullopt;
  }

  // The host asks a grown-up before what only a grown-up may do, and answers the game
  // through "GrownUpAgreed" (the Android host); elsewhere the game asks on its own screen.
  virtual bool hasParentalGate() const { return false; }

  static HostBridge& current();
  static void install(std::unique_ptr<HostBridge> bridge);
};

// Logs every call as a "host" event; the runner records them, the desktop prints them.
class LoggingHostBridge : public HostBridge {
 public:
  bool callStatic(const char* javaClass, const char* method, const char* signature, const std::string& arg) override;
};
