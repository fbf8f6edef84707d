#include "WindowDriver.h"

#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Rendering/Camera.h"

namespace FrontendTests {

void SetUpDriverCamera(Engine::GameObject& camera)
{
    Engine::Input::Reset();
    // The client's screen.
    Engine::Screen::SetResolution(1136, 640, false);
    camera.GetTransform().SetLocalPosition({0.0f, 0.0f, -700.0f});
    auto* view = camera.GetComponent<Engine::Camera>();
    view->SetOrthographic(true);
    view->SetOrthographicSize(320.0f);
    // A window the manager places lies in the camera's own plane: the view
    // starts a little behind it, as the client's toolkit camera's does.
    view->SetNearClipPlane(-10.0f);
    view->SetFarClipPlane(2000.0f);
}

::testing::AssertionResult RunPlan(UiDriver& driver, int limit, float dt)
{
    int frames = 0;
    while (!driver.Idle() && frames < limit) {
        driver.QueueFrame();
        Engine::RunFrame(dt);
        ++frames;
    }
    if (driver.Failed())
        return ::testing::AssertionFailure() << "the plan failed: " << driver.Error();
    if (!driver.Idle())
        return ::testing::AssertionFailure() << "the plan had not ended after " << limit << " frames";
    return ::testing::AssertionSuccess();
}

}
