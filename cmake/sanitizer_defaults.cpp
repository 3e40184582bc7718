// Linked into every program of the sanitizer build. The leak checker reports what the system's libraries keep for the
// life of the process on purpose (fontconfig's caches, which librsvg fills while the content compiles); those are not
// ours to free, and they would hide the leaks that are.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
