#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class RenderTexture;

// A ray from a camera into the scene; direction has length 1.
struct CameraRay {
    Vector3 origin;
    Vector3 direction;
};

// Films the scene from its object, looking along the object's forward (+z).
// Enabled cameras draw every frame, lowest depth first, into the screen or
// into their target texture.
class Camera : public Component {
    ENGINE_COMPONENT(Camera)
public:
    enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    float depth = 0.0f;  // drawing order among cameras
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    // Null draws to the screen.
    std::shared_ptr<RenderTexture> targetTexture;

    // The first enabled camera on an object tagged "MainCamera", else null.
    static Camera* main();
    // Enabled cameras in drawing order.
    static std::vector<Camera*> allCameras();

    // Draws this camera now, into its target texture (or the screen picture).
    // Does nothing without a renderer (a test without one).
    void Render();

    // Width over height of what it draws into.
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Screen points are pixels from the bottom-left corner; z is the distance along forward.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    CameraRay ScreenPointToRay(Vector3 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

template <>
struct EnumNames<Camera::ClearFlags> {
    static constexpr std::array values{
        std::pair{"Skybox", Camera::ClearFlags::Skybox}, std::pair{"SolidColor", Camera::ClearFlags::SolidColor},
        std::pair{"Depth", Camera::ClearFlags::Depth}, std::pair{"Nothing", Camera::ClearFlags::Nothing}};
};

}  // namespace engine
