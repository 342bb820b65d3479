// The camera rig's animator zoom that the "cam" zones drive (cameras/BlendZoom):
// the steps are this trigger's methods so that they are called by name.
#include "cameras/BlendZoom.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "riding/BodyTrigger.h"

namespace game {

void BodyTrigger::ZoomInZone(engine::GameObject& zone) { EnterCamZone(*this, *MainCameraaLayers, zone.name); }

void BodyTrigger::ZoomOutZone(engine::GameObject& zone) { LeaveCamZone(*this, zone.name); }

void BodyTrigger::Zoom(BlendZoom zoom) { StepBlendZoom(*this, *MainCameraaLayers, zoom, a); }

void BodyTrigger::ZoomIn() { Zoom(BlendZoom::In); }
void BodyTrigger::ZoomInMed() { Zoom(BlendZoom::InMed); }
void BodyTrigger::ZoomInBig() { Zoom(BlendZoom::InBig); }
void BodyTrigger::ZoomOut() { Zoom(BlendZoom::Out); }
void BodyTrigger::ZoomOutMed() { Zoom(BlendZoom::OutMed); }
void BodyTrigger::ZoomOutBig() { Zoom(BlendZoom::OutBig); }

void BodyTrigger::NormilizeWait() { game::NormilizeWait(MainCameraaLayers.get()); }

}  // namespace game
