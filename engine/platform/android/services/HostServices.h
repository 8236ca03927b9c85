#pragma once

#include <jni.h>

namespace engine {

// Where the host loads the library: the event log goes to the device's log (tag
// "GhoulGlamParlor", one line an event) and pictures, label text and sound come from the
// host's platform services.
void installHostServices(JavaVM* vm, JNIEnv* env);

}  // namespace engine
