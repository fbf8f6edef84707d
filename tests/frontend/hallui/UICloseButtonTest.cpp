// The close widget of the hall: a click on it hides the toolkit window it
// names through the window manager; without a name the click says so in
// the log.

#include <gtest/gtest.h>

#include "../Support/WindowDriver.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/hallui/HallComponents.h"
#include "frontend/hallui/UICloseButton.h"

namespace FrontendTests {
namespace {

class UICloseButtonTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterHallComponents();
        SetUpDriverCamera(*UICameraObject());
        UseRows("2\tB\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t0\t\t3\n");
    }
    // A clickable widget with the close component, on the top layer.
    UICloseButton& MakeButton(const char* window)
    {
        Engine::GameObject* object = Engine::CreateGameObject("CloseB");
        object->GetTransform().SetParent(&Layer("AlwaysFirst")->GetTransform(), false);
        object->GetTransform().SetLocalPosition({300.0f, -250.0f, 0.0f});
        auto* sprite = object->AddComponent<Ui::UISprite>();
        sprite->SetDepth(50);
        sprite->SetDimensions(60, 40);
        object->AddComponent<Engine::BoxCollider>();
        sprite->ResizeCollider();
        auto* close = object->AddComponent<UICloseButton>();
        close->HideWindowName = window;
        return *close;
    }
};

TEST_F(UICloseButtonTest, AClickHidesTheNamedWindow)
{
    ASSERT_NE(Windows().LoadWindowByName("B", nullptr), nullptr);
    ASSERT_TRUE(Windows().IsWindowVisible("B"));
    MakeButton("B");
    UiDriver driver;
    driver.Click("UIRoot/AlwaysFirst/CloseB");
    driver.Frames(2);
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_FALSE(Windows().IsWindowVisible("B"));
}

TEST_F(UICloseButtonTest, AClickWithoutANameIsOneErrorLine)
{
    ASSERT_NE(Windows().LoadWindowByName("B", nullptr), nullptr);
    MakeButton("");
    UiDriver driver;
    driver.Click("UIRoot/AlwaysFirst/CloseB");
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_TRUE(Windows().IsWindowVisible("B"));
    EXPECT_EQ(LogLinesWith("UICloseButton on 'CloseB': no window name to hide").size(), 1u);
}

}
}
