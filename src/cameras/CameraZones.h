#pragma once

#include "cameras/CameraZone.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// Follow distance: a timed widening or narrowing of 1.4 s.
class MaximizeeDistance final : public CameraZone {
    ENGINE_COMPONENT(MaximizeeDistance)
protected:
    void OnBikeEnter() override;
};

class MinimizeDistance final : public CameraZone {
    ENGINE_COMPONENT(MinimizeDistance)
protected:
    void OnBikeEnter() override;
};

// Follow distance: steps out to 18 or in to 9.
class ZoomOutDistance final : public CameraZone {
    ENGINE_COMPONENT(ZoomOutDistance)
protected:
    void OnBikeEnter() override;
};

class zoomInDistance final : public CameraZone {
    ENGINE_COMPONENT(zoomInDistance)
protected:
    void OnBikeEnter() override;
};

// The child camera's field of view: eases out past 60 or in toward 55.
class ZoomOutFieldOfViewDistance final : public CameraZone {
    ENGINE_COMPONENT(ZoomOutFieldOfViewDistance)
protected:
    void OnBikeEnter() override;
};

class ZoomInFieldOfViewDistance final : public CameraZone {
    ENGINE_COMPONENT(ZoomInFieldOfViewDistance)
protected:
    void OnBikeEnter() override;
};

// Follow height: from above, or back to the normal side view.
class CameraAngleChanger final : public CameraZone {
    ENGINE_COMPONENT(CameraAngleChanger)
protected:
    void OnBikeEnter() override;
};

class CameraAngleChangeNormal final : public CameraZone {
    ENGINE_COMPONENT(CameraAngleChangeNormal)
protected:
    void OnBikeEnter() override;
};

// Switches the level controller's camera rig on.
class OnMainCameraObject final : public CameraZone {
    ENGINE_COMPONENT(OnMainCameraObject)
protected:
    void OnBikeEnter() override;
};

// Lays the rig animator's normal framing back over the blend zoom.
class SetWaitSizeBackTonrml final : public CameraZone {
    ENGINE_COMPONENT(SetWaitSizeBackTonrml)
protected:
    void OnBikeEnter() override;
};

}  // namespace game
