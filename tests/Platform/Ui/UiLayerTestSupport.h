/*
 * Turns scripted input into engine frames: an event is queued, the input frame is closed and the
 * engine steps 16 ms, so a test can check the outcome as soon as the helper returns. Tap and Drag
 * are chains of such touch frames. MakeImage builds on MakeElement, which needs a parent such as
 * the transform of a canvas from MakeCanvas. The input and build helpers are static and act on the
 * engine that SetUp has prepared.
 */
#pragma once
// A fresh engine on an 800 x 600 screen for the UI-layer tests, with
// helpers that build canvases and elements and inject pointer frames.

#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Support/EngineTestSupport.h"
#include "Platform/Support/FileMaker.h"
#include "Platform/Ui/Joystick/VirtualJoystick.h"
#include "Platform/Ui/Layer/Canvas.h"
#include "Platform/Ui/Layer/EventSystem.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/UiComponents.h"

namespace UiLayerTests {

class UiLayerTest : public EngineTests::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Engine::Screen::SetResolution(800, 600, false);
        Ui::VirtualJoystick::SetOn(true);
        Ui::RegisterComponents();
    }
    void TearDown() override
    {
        // The switch is static, so a test that turned it off would otherwise hand that setting on
        // to tests outside this fixture.
        Ui::VirtualJoystick::SetOn(true);
        EngineTest::TearDown();
    }

    // A template read from JSON text, as the resources read one.
    std::shared_ptr<Engine::ObjectTemplate> Template(const std::string& name, const std::string& json)
    {
        const std::filesystem::path root = m_Temp / "Resources";
        // The file gets the .prefab ending, while Load below is given the bare name.
        EngineTests::WriteFile(root / (name + ".prefab"), json);
        Engine::Resources::Clear();
        Engine::Resources::SetRoot(root.string());
        return Engine::Resources::Load<Engine::ObjectTemplate>(name);
    }

    static Ui::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0)
    {
        Engine::GameObject* object = Engine::CreateGameObject(name);
        Ui::Canvas* canvas = object->AddComponent<Ui::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }
    // An element with both anchors at the parent's centre.
    static Ui::RectTransform* MakeElement(Engine::Transform& parent, const std::string& name, Engine::Vector2 position,
                                          Engine::Vector2 size)
    {
        Engine::GameObject* object = Engine::CreateGameObject(name);
        object->GetTransform().SetParent(&parent, false);
        auto* rect = object->AddComponent<Ui::RectTransform>();
        // The offset counts from the parent's centre with y upwards: on the 800 x 600 canvas, {50,
        // 0} with a width of 200 spans x 350 to 550.
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect;
    }
    static Ui::Image* MakeImage(Engine::Transform& parent, const std::string& name, Engine::Vector2 position,
                                Engine::Vector2 size)
    {
        return MakeElement(parent, name, position, size)->GetGameObject().AddComponent<Ui::Image>();
    }

    // One frame with a finger event (finger 0).
    static void TouchFrame(Engine::TouchPhase phase, Engine::Vector2 at, int finger = 0)
    {
        Engine::Input::QueueTouch(finger, phase, at);
        Engine::Input::EndQueuedFrame();
        Engine::RunFrame(0.016f);
    }
    static void IdleFrame()
    {
        // No touch is queued here, but text queued before the call is taken in by this frame.
        Engine::Input::EndQueuedFrame();
        Engine::RunFrame(0.016f);
    }
    static void Tap(Engine::Vector2 at)
    {
        TouchFrame(Engine::TouchPhase::Began, at);
        TouchFrame(Engine::TouchPhase::Ended, at);
    }
    // A press at `from`, moves in `steps` frames to `to`, and a release there.
    static void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 4)
    {
        TouchFrame(Engine::TouchPhase::Began, from);
        // Starts at 1 because the press already stands at `from`. The last move lands on `to`, so
        // the release adds no movement: 400 to 440 in 4 steps gives 410, 420, 430, 440. With 0
        // steps there is no move at all, just a release at `to`.
        for (int i = 1; i <= steps; ++i)
            TouchFrame(Engine::TouchPhase::Moved, Engine::Vector2::Lerp(from, to, float(i) / float(steps)));
        TouchFrame(Engine::TouchPhase::Ended, to);
    }
};

}
