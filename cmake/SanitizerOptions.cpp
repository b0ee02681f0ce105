// The sanitizers' defaults in every executable of a sanitized build
// (Warnings.cmake adds this file to each); ASAN_OPTIONS still overrides.
//
// intercept_tls_get_addr=0: the runtime of GCC 12 (and of LLVM up to 16)
// takes a library's dynamic thread-local block, which glibc since 2.25
// takes from malloc, for one with glibc 2.19's header whenever its address
// lies 16 bytes past a 4096-byte boundary, and reads the two words before it
// as the block's start and size. LeakSanitizer's tracer then scans wherever
// they point and dies of SIGSEGV at exit ("Tracer caught signal 11"), by
// chance, as the heap happens to lie. Without the interception the leak
// check still reaches those blocks: they are heap blocks that the thread's
// descriptor points to, as any other.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
