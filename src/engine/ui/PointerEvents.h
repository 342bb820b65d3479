#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// What a UI element hears about one pointer. Positions are screen pixels,
// origin bottom left, y up.
struct PointerEventData {
    int pointerId = 0;  // 0 the mouse, 1, 2, ... touches
    Vector2 position;
    Vector2 delta;  // movement since the last frame
    Vector2 pressPosition;
    bool dragging = false;
};

// Components of a UI object (or of one of its parents) implement these to hear
// pointers. The nearest object up from the hit one that has a handler gets the event.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// Sent to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// A press and release over the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

// A drag starts once the pointer has moved a few pixels from the press, or at
// once for handlers that follow the pointer from the press on (sliders).
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual bool dragsAtOnce() const { return false; }
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine
