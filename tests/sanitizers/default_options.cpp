// Built into every program of the sanitizer build (see CMakeLists.txt): the sanitizers read these
// before main, whatever the environment says, so that a report always stops the program with a
// failure and a stack.
extern "C" const char* __asan_default_options() { return "abort_on_error=0:halt_on_error=1"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
extern "C" const char* __lsan_default_options() { return "suppressions=" MACA_LSAN_SUPPRESSIONS; }
