// memcmp for the browser build, sixteen bytes at a time.
//
// The window back end compares each new picture with the last one shown (an
// unchanged picture is not sent again), and the canvas compares what lies
// under a kept picture stack with what lay there before: over a megabyte a
// frame. The browser's C library compares four bytes at a time, which made
// these comparisons half of a frame's time in a page; this one, linked ahead
// of the library's, compares 64 bytes per step with WebAssembly SIMD.
#include <stddef.h>
#include <wasm_simd128.h>

int memcmp(const void* left, const void* right, size_t n) {
    const unsigned char* l = left;
    const unsigned char* r = right;
    // Whole blocks while they agree; the byte loop then finds the first difference.
    while (n >= 64) {
        const v128_t differ = wasm_v128_or(
            wasm_v128_or(wasm_v128_xor(wasm_v128_load(l), wasm_v128_load(r)),
                         wasm_v128_xor(wasm_v128_load(l + 16), wasm_v128_load(r + 16))),
            wasm_v128_or(wasm_v128_xor(wasm_v128_load(l + 32), wasm_v128_load(r + 32)),
                         wasm_v128_xor(wasm_v128_load(l + 48), wasm_v128_load(r + 48))));
        if (wasm_v128_any_true(differ)) break;
        l += 64;
        r += 64;
        n -= 64;
    }
    for (; n > 0 && *l == *r; --n, ++l, ++r) {
    }
    return n > 0 ? *l - *r : 0;
}
