// The on-screen joystick's window template: its row in the sample window
// table, and every child path the joystick looks its images up by resolving
// to a sprite under the joystick's own object, which carries its touch area.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "../../Support/TemplateCheck.h"
#include "../../toolkitui/ToolkitFixture.h"
#include "Common/DataTable/Ui/UiConfigProvider.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/ComponentType.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/input/binding/BindingComponents.h"
#include "frontend/input/binding/ScreenJoyStick.h"
#include "TestPaths.h"

namespace FrontendTests {
namespace {

// The two tests approach one template from both ends: the first reads the window table from disk
// and compares the path in its row, the second loads the template, makes a copy and inspects the
// live joystick on it. The paths to check come from the component itself, so a newly authored
// image is covered without editing the test. SpriteRow turns each path into a row, and
// CheckTemplate returns its findings as strings.
constexpr const char* c_Template = "UI/Battle/Joystick";
// The joystick's object inside the template.
constexpr const char* c_StickObject = "Stick";

WidgetPath SpriteRow(std::string_view path)
{
    WidgetPath row;
    row.Path = path;
    // Both lambdas capture nothing and name the same component, one as a type to look up and one
    // as a test on a found object; change them together.
    row.Type = []() -> const Engine::ComponentType& { return Engine::ComponentType::Of<Ui::UISprite>(); };
    row.Carries = [](const Engine::GameObject& object) { return object.GetComponent<Ui::UISprite>() != nullptr; };
    return row;
}

class JoystickTemplateTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        // Registered before the test bodies run, because the second test expects a ScreenJoyStick
        // on the copied template.
        RegisterBindingComponents();
    }
};

TEST_F(JoystickTemplateTest, TheSampleWindowTableHasTheJoysticksRow)
{
    std::ifstream file(ClientSourcePath("/data/sample/Client/UiConfig.txt"));
    ASSERT_TRUE(file.good());
    UiConfigProvider table;
    table.Load(&file);
    const UiConfig* found = nullptr;
    // The loop does not stop at a match, so with duplicate names the last one visited is compared.
    for (const auto& entry : table.GetData())
        if (entry.Value->m_WindowName == "JoyStickPanel")
            found = entry.Value;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_WindowPath, c_Template);
}

TEST_F(JoystickTemplateTest, EveryPathTheJoystickLooksUpIsInItsTemplate)
{
    const auto original = Engine::Resources::Load<Engine::ObjectTemplate>(c_Template);
    ASSERT_NE(original, nullptr);
    Engine::GameObject* holder = Engine::CreateGameObject("Holder");
    // Switched off before the copy is made, so the copy starts under an inactive parent.
    holder->SetActive(false);
    Engine::GameObject* copy = Engine::Instantiate(*original, &holder->GetTransform());
    ASSERT_NE(copy, nullptr);
    Engine::Transform* stickObject = copy->GetTransform().Find(c_StickObject);
    ASSERT_NE(stickObject, nullptr);
    const ScreenJoyStick* stick = stickObject->GetGameObject().GetComponent<ScreenJoyStick>();
    ASSERT_NE(stick, nullptr);
    EXPECT_NE(stickObject->GetGameObject().GetComponent<Engine::Collider>(), nullptr) << "the touch area";
    EXPECT_FALSE(stick->Dynamic()) << "the sample stick rests where the template puts it";
    EXPECT_GT(stick->ShowAreaRadius(), 0.0f);

    // The rows view the paths: they stay alive for the check.
    const auto paths = stick->ImagePaths();
    std::vector<WidgetPath> rows;
    for (const std::string& path : paths) {
        EXPECT_FALSE(path.empty()) << "every image is authored";
        rows.push_back(SpriteRow(path));
    }
    // An empty list means that no row was reported.
    EXPECT_EQ(CheckTemplate(c_Template, rows, c_StickObject), std::vector<std::string>{});
}

}
}
