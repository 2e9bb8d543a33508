// A library whose thread-local block is far too large for the loader's static TLS room, so each thread
// gets it from malloc on first use: what Mesa's software renderer does with its LLVM.
#include <cstddef>
#include <cstdlib>

namespace {

struct Block {
    void* held;
    char room[256 * 1024];
};
thread_local Block block;

}  // namespace

// Uses this thread's thread-local block; with `bytes`, keeps a new block that only it points to.
extern "C" void* wt_use_dynamic_tls(std::size_t bytes) {
    block.room[0] = 1;
    if (bytes) block.held = std::malloc(bytes);
    return &block;
}
