#pragma once

#include "engine/core/Statics.h"

namespace game {

// Firebase Analytics collects events: set by HQX_FirebaseHandler once the dependency check passes.
// Code that sends to the back end directly, outside CustomAnalytics, reads it first.
extern engine::Static<bool> FirebaseReady;

}  // namespace game
