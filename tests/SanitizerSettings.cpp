// Built into every program of the sanitizer build (BRG_SANITIZE): the settings hold even
// where a test starts a program with a cleared environment. ASAN_OPTIONS, UBSAN_OPTIONS
// and LSAN_OPTIONS still override them.
#define SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used)) const char*

SANITIZER_HOOK __asan_default_options() {
    // A failed allocation returns null, as without the sanitizer, so that the tests that cap
    // the address space see the std::bad_alloc the program turns into an error.
    return "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:allocator_may_return_null=1";
}

SANITIZER_HOOK __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }

// Leaks not counted: only memory that Qt's own code keeps until the process ends.
SANITIZER_HOOK __lsan_default_suppressions() {
    // On X11 (the end-to-end run on Xvfb) Qt's platform plugin opens a D-Bus connection
    // for accessibility and the desktop theme; libdbus keeps its buffers until exit.
    // Where a CUPS printer with a PPD is set up (the print tests' own queue, running beside
    // the others), libcups keeps the PPD cache's strings that Qt's print support made.
    return "leak:libdbus-1.so\nleak:libcups.so\n";
}
