// Scenes, levels and prefabs are JSON files anyone can edit: loading them never crashes, whatever
// the objects, components, fields and includes say. The input is both a scene and a level file, so a
// scene can include the level (or itself).
#include "engine/core/ContentError.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Scene.h"
#include "support/Scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietApplication();
    const std::filesystem::path& folder = fuzz::ScratchFolder();
    fuzz::WriteFile(folder / "scenes/Fuzz.json", data, size);
    fuzz::WriteFile(folder / "levels/fuzz.json", data, size);
    engine::ContentLibrary content(folder);
    engine::Scene templates("Fuzz", -1, /*live=*/false);
    try {
        content.BuildScene("Fuzz", templates);
    } catch (const engine::ContentError&) {
    }
    try {
        content.Prefab("levels/fuzz.json", templates);
    } catch (const engine::ContentError&) {
    }
    return 0;
}
