/*
 * Measures and draws label text by passing the font path, size and characters to static Java
 * methods and reading arrays back. Whether a font opens is asked of the host once per path and
 * remembered, while character coverage is answered by coverage_ without a Java call. Local
 * references are deleted by hand after use, since a thread attached from native code has no Java
 * frame returning to release them.
 */
#include "engine/platform/android/services/HostTextRasterizer.h"

#include "engine/platform/android/JavaThread.h"
#include "engine/platform/android/services/JavaPixels.h"
#include "engine/storage/FileUtils.h"

namespace engine {

HostTextRasterizer::HostTextRasterizer(JNIEnv* env)
    : service_(env, "com/kestrix/ghoulglamparlor/TextService"),
      opens_(service_.method(env, "opens", "(Ljava/lang/String;)Z")),
      measure_(service_.method(env, "measure", "(Ljava/lang/String;ILjava/lang/String;)[I")),
      render_(service_.method(env, "render", "(Ljava/lang/String;ILjava/lang/String;IIZ)[B")) {}

bool HostTextRasterizer::opens(const FontFace& face) {
  if (auto it = opened_.find(face.path); it != opened_.end()) return it->second;
  JNIEnv* env = JavaThread::env();
  // Returns without storing anything, so a missing environment does not mark the font as unusable
  // for good.
  if (!env || !opens_) return false;
  bool opened = false;
  if (jstring path = JavaThread::string(env, face.path)) {
    opened = env->CallStaticBooleanMethod(service_.get(), opens_, path) == JNI_TRUE;
    if (JavaThread::clearException(env)) opened = false;
    env->DeleteLocalRef(path);
  }
  // Failures are stored too: a path the host refused is not tried again until closeFonts clears
  // the map.
  opened_[face.path] = opened;
  return opened;
}

bool HostTextRasterizer::covers(const FontFace& face, const std::vector<uint32_t>& codepoints) {
  // The host must be able to open the font first; coverage alone would not let it draw.
  return opens(face) && coverage_.covers(face.path, codepoints);
}

std::optional<TextMetrics> HostTextRasterizer::measure(const TextStyle& style, const std::string& text) {
  JNIEnv* env = JavaThread::env();
  if (!env || !measure_) return std::nullopt;
  jstring path = JavaThread::string(env, style.face.path);
  jstring chars = JavaThread::string(env, text);
  std::optional<TextMetrics> metrics;
  // Either string may be null after a failed conversion, whose exception JavaThread::string has
  // already cleared, so the second conversion and the cleanup are still legal.
  if (path && chars) {
    auto answer = static_cast<jintArray>(
        env->CallStaticObjectMethod(service_.get(), measure_, path, static_cast<jint>(style.face.pixelSize), chars));
    // The order matters: no array call may run with an exception pending, and the length must be 2
    // before two values are copied out.
    if (!JavaThread::clearException(env) && answer && env->GetArrayLength(answer) == 2) {
      jint values[2];
      env->GetIntArrayRegion(answer, 0, 2, values);
      metrics = TextMetrics{values[0], values[1]};
    }
    if (answer) env->DeleteLocalRef(answer);
  }
  if (chars) env->DeleteLocalRef(chars);
  if (path) env->DeleteLocalRef(path);
  return metrics;
}

std::optional<Image> HostTextRasterizer::render(const TextStyle& style, const std::string& text, std::string& error) {
  JNIEnv* env = JavaThread::env();
  if (!env || !render_) {
    error = "the host has no text engine";
    return std::nullopt;
  }
  jstring path = JavaThread::string(env, style.face.path);
  jstring chars = JavaThread::string(env, text);
  std::optional<Image> image;
  if (path && chars) {
    // jint is signed, so a width of 3000000000 would turn negative without the cap; it is passed
    // as 2147483647.
    const auto wrap = static_cast<jint>(std::min<uint32_t>(style.wrapPixels, INT32_MAX));
    // The host receives alignment as a number: 0 for left, 2 for right, and 1 for whatever
    // remains.
    const jint align = style.align == TextStyle::Align::Left ? 0 : style.align == TextStyle::Align::Right ? 2 : 1;
    auto pixels = static_cast<jbyteArray>(
        env->CallStaticObjectMethod(service_.get(), render_, path, static_cast<jint>(style.face.pixelSize), chars, wrap,
                                    align, style.rightToLeft ? JNI_TRUE : JNI_FALSE));
    // Cleared before imageFromJava, which makes JNI calls that are not allowed while an exception
    // is pending.
    if (JavaThread::clearException(env)) {
      error = "the host's text engine failed";
    } else {
      image = imageFromJava(env, pixels);
      if (!image) error = "the host's text engine set nothing";
    }
    if (pixels) env->DeleteLocalRef(pixels);
  } else {
    error = "the text cannot be handed to the host";
  }
  if (chars) env->DeleteLocalRef(chars);
  if (path) env->DeleteLocalRef(path);
  if (image) {
    // White text: the host's pixels may come premultiplied; the alpha alone carries it.
    for (size_t i = 0; i < image->pixels.size(); i += 4) {
      // imageFromJava sizes the buffer as width * height * 4, so steps of four never run past its
      // end.
      image->pixels[i] = image->pixels[i + 1] = image->pixels[i + 2] = 255;
    }
  }
  return image;
}

// The host keeps its typefaces (a few, small) for the life of the process: this may run as
// the process ends, when the VM can no longer be called.
void HostTextRasterizer::closeFonts() {
  opened_.clear();
  coverage_.clear();
}

}  // namespace engine
