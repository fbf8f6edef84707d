#pragma once
// A fresh engine and bridge for the touch layer: the sample resources as the
// resource root (the touch manager's template "Input/TouchManager" with its
// two provider templates and the three finger event detectors), the touch
// components registered, the switches at their start values, and a record
// of every finger event the listeners of OnFingerEvent hear, frame by frame.
//
// Input is injected through Engine::Input; Frame() closes the batch queued
// since the last frame and runs one engine frame.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../FrontendTestSupport.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Math/Vector2.h"
#include "frontend/input/touch/FingerEvent.h"
#include "frontend/input/touch/TouchManager.h"

namespace TouchTests {

// One finger event as a listener saw it.
struct SeenEvent {
    int Frame = 0;
    std::string Name;
    int Slot = -1;
    // None for finger-down and finger-up events.
    FingerMotionPhase Phase = FingerMotionPhase::None;
    Engine::Vector2 Position;
    float TimeHeldDown = -1.0f;
};

// "OnFingerMove#0 Started (100,100)"; the phase only for motion events.
std::string Describe(const SeenEvent& e);

class TouchFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 0.02f;

    void SetUp() override;
    void TearDown() override;

    // The manager from its template, on the given platform (Android gives
    // the touch provider, a desktop the mouse provider).
    TouchManager* MakeManager(Engine::RuntimePlatform platform = Engine::RuntimePlatform::Android);
    // Closes the queued batch and runs one frame.
    void Frame(float dt = kDt);
    void Frames(int count, float dt = kDt);

    static void Touch(int finger, Engine::TouchPhase phase, float x, float y)
    {
        Engine::Input::QueueTouch(finger, phase, {x, y});
    }

    const std::vector<SeenEvent>& Seen() const { return m_Seen; }
    // The described events of one frame.
    std::vector<std::string> SeenIn(int frame) const;
    std::vector<std::string> SeenNames() const;
    void ClearSeen() { m_Seen.clear(); }
    int CurrentFrame() const;

private:
    std::filesystem::path m_Folder;
    std::vector<SeenEvent> m_Seen;
};

}
