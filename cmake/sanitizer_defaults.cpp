// Linked into every program of the sanitizer build.
//
// The leak checker reports what the system's libraries keep for the life of the process on purpose: fontconfig's
// caches, which librsvg fills while the content compiles, the C library's loaded locales, SDL's audio thread and its
// D-Bus connection of a real window, and the software GL driver. Those are not ours to free, and they would hide the
// leaks that are. The GL driver is unloaded before the check, which would leave its frames without a name, so it is
// kept loaded to the end, and it draws without worker threads, which the leak checker could meet half torn down when it
// stops the process at exit. A rule matches any frame whose name holds it: the locale's frame is `__argz_add_sep` where
// the C library's debugging symbols are installed and `argz_add_sep` where they are not, and the rule takes both.
#include <dlfcn.h>
#include <stdlib.h>

#include <initializer_list>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:argz_add_sep\n"
           "leak:libSDL2-2.0.so\n"
           "leak:libdbus-1.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libglapi.so\n"
           "leak:_dri.so\n";
}

namespace {

const bool kDriverKept = [] {
    setenv("LP_NUM_THREADS", "0", 0);
    for (const char* library : {"libEGL_mesa.so.0", "libglapi.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"}) {
        dlopen(library, RTLD_LAZY | RTLD_NODELETE);
    }
    return true;
}();

}  // namespace
