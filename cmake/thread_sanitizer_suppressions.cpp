// Built into every program of a thread-sanitizer build, so that the game started by a test, or by hand, is checked
// alike.

// The software OpenGL driver joins its drawing threads through its own futex waits, which the sanitizer cannot see;
// it then reports the driver's mutexes and fences as raced. Its library is not ours and not instrumented, so a
// report with one of its frames in it says nothing about our code.
extern "C" const char* __tsan_default_suppressions() {
    return "race:*_dri.so\n"
           "race:libgallium*\n"
           "race:libLLVM*\n";
}
