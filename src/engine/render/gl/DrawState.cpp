#include "engine/render/gl/DrawState.h"

#include <epoxy/gl.h>

namespace engine::gl {

namespace {

void Switch(GLenum capability, bool on) {
    if (on)
        glEnable(capability);
    else
        glDisable(capability);
}

void Apply(const DrawState& state) {
    Switch(GL_DEPTH_TEST, state.depthTest);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.depthWrite ? GL_TRUE : GL_FALSE);
    Switch(GL_CULL_FACE, state.cullBack);
    glCullFace(GL_BACK);
    Switch(GL_BLEND, state.blend);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const bool offset = state.depthOffsetFactor != 0.0f || state.depthOffsetUnits != 0.0f;
    Switch(GL_POLYGON_OFFSET_FILL, offset);
    glPolygonOffset(state.depthOffsetFactor, state.depthOffsetUnits);
}

}  // namespace

ScopedDrawState::ScopedDrawState(const DrawState& state) { Apply(state); }

ScopedDrawState::~ScopedDrawState() { Apply(DrawState{}); }

}  // namespace engine::gl
