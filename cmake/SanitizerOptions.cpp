// Linked into every program of a sanitizer build, so that a program started by hand checks
// leaks the same way the tests do: on, with the suppressions for code that is not ours.
// Weak, because static libraries carry a copy too and one program may link several.

extern "C" __attribute__((weak)) const char* __lsan_default_options() { return "suppressions=" GGP_LSAN_SUPPRESSIONS; }

// The GL driver leaves dynamic TLS entries whose bounds the leak checker cannot read (its
// tracer crashes on them); without the interception it scans static TLS and stacks only.
extern "C" __attribute__((weak)) const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// The GL driver is unloaded at exit before the leak check runs; what it still held then shows
// as leaks of an unknown module that no suppression can name. Kept loaded, its memory stays
// reachable, and anything it really leaks carries the driver's name for the suppressions.
extern "C" __attribute__((weak)) int dlclose(void* /*handle*/) { return 0; }
