#pragma once

#include <string>

// The analytics facade over the host's analytics class.
class GoogleAnalytics {
 public:
  static constexpr const char* kAnalyticsClass = "com/kestrix/ghoulglamparlor/Analytics";
  static void setTrackerWithTrackingId(const std::string& id);
  static void sendScreen(const std::string& name);
};
