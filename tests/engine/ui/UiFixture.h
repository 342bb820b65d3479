#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "support/TestApp.h"

namespace uitest {

// A pointer event in window pixels, origin top left, as the window sends it.
inline void PushPointer(engine::InputEvent::Type type, int pointer, float x, float y) {
    engine::InputEvent e;
    e.type = type;
    e.pointer = pointer;
    e.position = {x, y};
    engine::InputEvents::Push(e);
}

// A headless application with a content folder of its own, a 1280x720 screen
// and helpers to build UI in code and to drive pointers as the window would.
class UiTest : public testing::Test {
protected:
    UiTest() : app_(Options()) {
        engine::InputEvents::Drain();
        engine::InputSystem::Of(app_);
    }
    ~UiTest() override { engine::Screen::SetSize(1280, 720); }

    engine::AppOptions Options() {
        engine::Screen::SetSize(1280, 720);
        std::filesystem::create_directories(dir_.path() / "scenes");
        engine::AppOptions o;
        o.contentDir = dir_.path();
        o.dataDir = dir_.path();
        return o;
    }

    void WriteContent(const std::string& relative, const std::string& text) { dir_.Write(relative, text); }

    engine::GameObject* MakeCanvas(int sortingOrder = 0) {
        engine::GameObject* object = engine::GameObject::Create("Canvas");
        object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
        return object;
    }

    // A rectangle with an image under `parent`, laid out in canvas units.
    engine::GameObject* MakeImage(engine::GameObject* parent, const std::string& name, engine::Vector2 anchorMin,
                                  engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 position,
                                  engine::Vector2 size) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent->transform(), false);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->anchorMin = anchorMin;
        rect->anchorMax = anchorMax;
        rect->pivot = pivot;
        rect->anchoredPosition = position;
        rect->sizeDelta = size;
        object->AddComponent<engine::UIImage>();
        return object;
    }

    void Down(int pointer, float x, float y) { PushPointer(engine::InputEvent::Type::PointerDown, pointer, x, y); }
    void Move(int pointer, float x, float y) { PushPointer(engine::InputEvent::Type::PointerMove, pointer, x, y); }
    void Up(int pointer, float x, float y) { PushPointer(engine::InputEvent::Type::PointerUp, pointer, x, y); }
    void Frame() { app_.Step(1.0 / 60.0); }

    testing_support::TempDir dir_;
    engine::Application app_;
};

}  // namespace uitest
