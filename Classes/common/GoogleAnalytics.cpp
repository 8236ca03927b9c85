/*
 * Forwards analytics calls to static Java methods through the current HostBridge, each with one
 * string. A false answer is logged and goes no further, so callers are not told of it.
 */
#include "GoogleAnalytics.h"

#include "HostBridge.h"
#include "engine/base/EventLog.h"

namespace {

constexpr const char* kTag = "GoogleAnalyticsJni";
constexpr const char* kStringSignature = "(Ljava/lang/String;)V";

}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
  if (!HostBridge::current().callStatic(kAnalyticsClass, "setTrackerWithTrackingId", kStringSignature, id)) {
    engine::logf("%s: Failed to find static method of setTrackerWithTrackingId", kTag);
  }
}

void GoogleAnalytics::sendScreen(const std::string& name) {
  // Logged before the call, so the line appears even when the method is not found.
  engine::logf("%s: called", kTag);
  if (!HostBridge::current().callStatic(kAnalyticsClass, "sendScreen", kStringSignature, name)) {
    engine::logf("%s: Failed to find static method of sendScreen", kTag);
  }
}
