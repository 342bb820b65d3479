/*
 * Logs exceptions derived from std::exception, including the one an empty step raises; other
 * thrown types reach the caller.
 */
#include "common/Guarded.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace game {

void Guarded(std::string_view what, const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        engine::Debug::Log(std::string(what) + ": " + e.what());
    }
}

}  // namespace game
