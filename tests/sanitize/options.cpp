// SPDX-License-Identifier: GPL-3.0-or-later
// Built into the game and the tests when they are built with the sanitizers:
// the settings every run needs, so that running build-asan/herbtests by hand
// behaves as in CI. Leaks inside system libraries are listed in lsan.supp;
// leaks of our own code are never suppressed.
extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1";
}

const char* __lsan_default_options()
{
    return "suppressions=" HERB_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

}
