/*
 * Answers static host calls in the browser: each goes to the logging bridge first, and a picture
 * save also becomes a download.
 */
#include "app/web/WebHostBridge.h"

#include <cstring>

#include "Classes/activity/PictureSharing.h"
#include "engine/base/EventLog.h"
#include "engine/platform/web/BrowserDownload.h"
#include "engine/runtime/Services.h"
#include "engine/storage/FileUtils.h"

bool WebHostBridge::callStatic(const char* javaClass, const char* method, const char* signature,
                               const std::string& arg) {
  LoggingHostBridge::callStatic(javaClass, method, signature, arg);
  if (std::strcmp(method, "SaveImageAndroidJNI") != 0) return true;
  auto& files = engine::Services::files();
  // The picture must already be in the writable folder under kShareFile, as arg isn't used to find
  // it; the caller gets true even when the read fails.
  const auto picture = files.readFile(files.writablePath() + PictureSharing::kShareFile);
  if (!picture) {
    engine::logf("%s: no saved picture to offer", PictureSharing::kShareFile);
    return true;
  }
  engine::BrowserDownload::offer(PictureSharing::kShareFile, *picture);
  return true;
}
