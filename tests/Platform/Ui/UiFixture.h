/*
 * Builds a small toolkit scene before a test and drives it with made-up input, so that a test can
 * compare what the widgets were told with a list of strings. Touch and Type queue input, close it
 * off and run one engine frame; NoteTaker components on the objects write what they are told to
 * the list behind Notes, and TakeNotes hands that list over. The list, the input state and the
 * camera's hit source are static and outlive a fixture object, so SetUp resets all three.
 */
#pragma once
// A toolkit scene for the widget tests: a root on the UI layer with an
// orthographic toolkit camera, on an 800 by 640 screen, so that one widget
// unit under the root is one screen pixel and the screen point (x, y) is
// the root's local point (x - 400, y - 320).  Pointers are injected one
// frame at a time; a journal component notes every notification its
// object gets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Support/EngineTestSupport.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UIRoot.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITools.h"
#include "Platform/Ui/UiComponents.h"

namespace UiTests {

// Every notification, in order, as "<object>.<message>(<value>)".
inline std::vector<std::string>& Notes()
{
    // An inline function's static is one object in the whole program, so every source file that
    // includes this header shares the same list.
    static std::vector<std::string> s_Notes;
    return s_Notes;
}

class NoteTaker : public Engine::Component {
public:
    // Pairs message names with handlers. The handlers spell the same names again in their notes,
    // so renaming a message means changing both places.
    static void DeclareMethods(Engine::MethodTable& methods)
    {
        methods.Add("OnClick", &NoteTaker::OnClick);
        methods.Add("OnPress", &NoteTaker::OnPress);
        methods.Add("OnHover", &NoteTaker::OnHover);
        methods.Add("OnSelect", &NoteTaker::OnSelect);
        methods.Add("OnDragStart", &NoteTaker::OnDragStart);
        methods.Add("OnDrag", &NoteTaker::OnDrag);
        methods.Add("OnDragEnd", &NoteTaker::OnDragEnd);
        methods.Add("OnDrop", &NoteTaker::OnDrop);
    }
    void OnClick() { Note("OnClick()"); }
    void OnPress(bool pressed) { Note(pressed ? "OnPress(true)" : "OnPress(false)"); }
    void OnHover(bool over) { Note(over ? "OnHover(true)" : "OnHover(false)"); }
    void OnSelect(bool selected) { Note(selected ? "OnSelect(true)" : "OnSelect(false)"); }
    void OnDragStart() { Note("OnDragStart()"); }
    void OnDrag(Engine::Vector2 delta)
    {
        // The casts cut fractions off towards zero: a delta of (3.7, -0.5) is noted as
        // "OnDrag(3,0)".
        Note("OnDrag(" + std::to_string(static_cast<int>(delta.x)) + "," + std::to_string(static_cast<int>(delta.y)) +
             ")");
    }
    void OnDragEnd() { Note("OnDragEnd()"); }
    void OnDrop(Engine::GameObject* dropped)
    {
        Note("OnDrop(" + (dropped ? dropped->Name() : std::string("null")) + ")");
    }

private:
    void Note(const std::string& what) { Notes().push_back(Name() + "." + what); }
};

class UiTest : public EngineTests::EngineTest {
protected:
    // The root's layer and the camera's culling mask both come from this constant and have to
    // agree, or the camera would not take in the root's layer.
    static constexpr int c_UiLayer = 5;

    void SetUp() override
    {
        EngineTest::SetUp();
        Engine::Input::Reset();
        Engine::Screen::SetResolution(800, 640, false);
        Ui::RegisterComponents();
        Engine::ComponentRegistry::Register<NoteTaker>("NoteTaker");
        Ui::UICamera::SetHitSource(nullptr);
        Notes().clear();
        m_Root = Engine::CreateGameObject("UI Root");
        m_Root->SetLayer(c_UiLayer);
        m_Root->AddComponent<Ui::UIRoot>();
        Engine::GameObject* camera = Ui::UITools::AddChild(*m_Root, "Camera");
        // At one pixel per unit the root's scale is 1/320, which puts the camera about 2.19 world
        // units before the root's plane, between the clip planes at 0.01 and 100. Unscaled, 700
        // would lie beyond the far plane.
        camera->GetTransform().SetLocalPosition({0.0f, 0.0f, -700.0f});
        auto* view = camera->AddComponent<Engine::Camera>();
        view->SetOrthographic(true);
        // Half the view's height in world units: 2 units cover 640 pixels, so a pixel is 1/320 of
        // a unit.
        view->SetOrthographicSize(1.0f);
        view->SetNearClipPlane(0.01f);
        view->SetFarClipPlane(100.0f);
        view->SetCullingMask(Engine::LayerMask::Of(c_UiLayer));
        m_Camera = camera->AddComponent<Ui::UICamera>();
        m_Camera->SetDragThresholds(4.0f, 10.0f);
    }
    void TearDown() override
    {
        Ui::UICamera::SetHitSource(nullptr);
        Engine::Input::Reset();
        EngineTest::TearDown();
    }

    // Without a parent the panel hangs directly under the root.
    Ui::UIPanel* MakePanel(const std::string& name, int depth, Engine::GameObject* parent = nullptr)
    {
        Engine::GameObject* object = Ui::UITools::AddChild(parent ? *parent : *m_Root, name);
        auto* panel = object->AddComponent<Ui::UIPanel>();
        panel->SetDepth(depth);
        return panel;
    }
    // A sprite of w by h centred at the root's local (x, y), with a box
    // collider that follows it and a journal.
    Ui::UISprite* MakeSprite(const std::string& name, Engine::GameObject& parent, int depth, float x, float y,
                             int w = 100, int h = 100, bool collider = true)
    {
        Engine::GameObject* object = Ui::UITools::AddChild(parent, name);
        // Placed in world space through the root, so x and y mean the same under any parent. Under
        // an unscaled parent at (50, 0), an x of 120 becomes a local x of 70.
        object->GetTransform().SetPosition(m_Root->GetTransform().TransformPoint({x, y, 0.0f}));
        auto* sprite = object->AddComponent<Ui::UISprite>();
        sprite->SetDepth(depth);
        sprite->SetDimensions(w, h);
        // Without a collider the sprite gets no journal either, so it adds no notes.
        if (collider) {
            object->AddComponent<Engine::BoxCollider>();
            sprite->SetAutoResizeBoxCollider(true);
            object->AddComponent<NoteTaker>();
        }
        return sprite;
    }
    // The sprites share one texture and the same 32 by 24 rectangle, so they differ in name alone.
    static std::shared_ptr<Engine::SpriteAtlas> MakeAtlas(const std::string& name,
                                                          const std::vector<std::string>& sprites)
    {
        auto texture = std::make_shared<Engine::Texture>(name + "Texture", 256, 256);
        auto atlas = std::make_shared<Engine::SpriteAtlas>(name, texture);
        for (const std::string& sprite : sprites)
            atlas->AddSprite(std::make_shared<Engine::Sprite>(sprite, texture, Engine::SpriteRect{0, 0, 32, 24}));
        return atlas;
    }

    // One frame with one touch event at the screen point.
    void Touch(int finger, Engine::TouchPhase phase, float x, float y)
    {
        Engine::Input::QueueTouch(finger, phase, {x, y});
        // The event is closed off before the frame runs, which keeps two calls in two separate
        // frames.
        Engine::Input::EndQueuedFrame();
        Engine::RunFrame(0.016f);
    }
    // Press and release take two frames at the same point, so the pointer travels no distance
    // between them.
    void Tap(float x, float y, int finger = 0)
    {
        Touch(finger, Engine::TouchPhase::Began, x, y);
        Touch(finger, Engine::TouchPhase::Ended, x, y);
    }
    void Type(const std::string& text)
    {
        Engine::Input::QueueText(text);
        Engine::Input::EndQueuedFrame();
        Engine::RunFrame(0.016f);
    }
    std::vector<std::string> TakeNotes()
    {
        // A moved-from vector is valid but its contents are unspecified; the clear makes it surely
        // empty, so the next call returns later notes only.
        std::vector<std::string> notes = std::move(Notes());
        Notes().clear();
        return notes;
    }

    // Both are set anew by SetUp and never deleted by this class.
    Engine::GameObject* m_Root = nullptr;
    Ui::UICamera* m_Camera = nullptr;
};

}
