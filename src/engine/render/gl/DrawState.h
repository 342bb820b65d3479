#pragma once

namespace engine::gl {

// How a pass tests, writes and blends. Each pass sets its own for its draws and puts the resting
// state (the defaults below) back after, so no pass depends on what the one before it left.
struct DrawState {
    bool depthTest = true;  // less-or-equal, so a second pass over the same surface still draws
    bool depthWrite = true;
    bool cullBack = false;
    bool blend = false;  // alpha over what is there, keeping the coverage in the picture's alpha
    float depthOffsetFactor = 0.0f;
    float depthOffsetUnits = 0.0f;
};

// Holds a pass's state while it lives.
class ScopedDrawState {
public:
    explicit ScopedDrawState(const DrawState& state);
    ~ScopedDrawState();
    ScopedDrawState(const ScopedDrawState&) = delete;
    ScopedDrawState& operator=(const ScopedDrawState&) = delete;
};

}  // namespace engine::gl
