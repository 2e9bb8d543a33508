// Loads the module (argv[1]), uses its thread-local block as argv[2] says and exits, where leak checking
// scans every thread's memory:
//   touch  only uses the block
//   hold   keeps a heap block that only the thread-local block points to
//   drop   holds one and loses another, which must be reported
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Out of line, so that no frame left on the stack still points to the lost block.
[[gnu::noinline]] void LoseABlock() {
    void* volatile lost = std::malloc(48);
    std::memset(lost, 1, 48);
    lost = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[2] : "";
    if (mode != "touch" && mode != "hold" && mode != "drop") {
        std::fprintf(stderr, "usage: dynamic_tls_probe MODULE touch|hold|drop\n");
        return 2;
    }
    void* module = dlopen(argv[1], RTLD_NOW);
    if (!module) {
        std::fprintf(stderr, "dynamic_tls_probe: %s\n", dlerror());
        return 2;
    }
    using Use = void* (*)(std::size_t);
    auto use = reinterpret_cast<Use>(dlsym(module, "wt_use_dynamic_tls"));
    if (!use) {
        std::fprintf(stderr, "dynamic_tls_probe: %s: no wt_use_dynamic_tls\n", argv[1]);
        return 2;
    }
    use(mode == "touch" ? 0 : 64);
    if (mode == "drop") LoseABlock();
    return 0;
}
