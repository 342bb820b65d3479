// stb's picture decoder, compiled here with the fuzzer's coverage instead of taken from the
// prebuilt libstb. The linker resolves the engine's calls to these definitions, as an executable's own
// symbols come before a shared library's; libstb still serves the parts nobody fuzzes.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
