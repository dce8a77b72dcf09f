// The settings a program or test built with the sanitizers runs with, whoever starts it: a report
// of undefined behaviour shows its stack, and leaks inside the system's font library, which keeps
// its caches until the process ends, are not reported as ours.
extern "C" {

const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

}  // extern "C"
