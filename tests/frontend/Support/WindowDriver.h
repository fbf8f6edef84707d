#pragma once
// The window fixture's driver: UiDriver's plan run frame by frame in the
// headless scene, with the toolkit camera set up as a screen of 800 by 640
// pixels whose centre is the UI root's origin (one unit one pixel).

#include <gtest/gtest.h>

#include "Platform/Engine/Core/GameObject.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {

// Makes the fixture's toolkit camera an orthographic camera over the
// client's 1136 by 640 screen, one unit a pixel, looking at the UI root from
// the front.
void SetUpDriverCamera(Engine::GameObject& camera);

// Runs the plan to its end, one frame per step (at most `limit` frames);
// fails on a plan error or when the plan has not ended.
::testing::AssertionResult RunPlan(UiDriver& driver, int limit = 1000, float dt = 0.016f);

}
