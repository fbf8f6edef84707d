// The widget toolkit's first widgets, its clock and widget references, as
// code and templates use them.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Support/EngineTestSupport.h"
#include "Platform/Support/FileMaker.h"
#include "Platform/Ui/RealTime.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISlider.h"
#include "Platform/Ui/UiComponents.h"
#include "Platform/Ui/WidgetRef.h"

namespace EngineTests {
namespace {

using Engine::ConsoleLevel;
using Engine::GameObject;

// Points at a label somewhere in its tree.
class LabelUser : public Engine::Component {
public:
    // Holds either a path or a widget set by code. A path is followed from the component passed to
    // Resolve, not from the reference itself.
    Ui::WidgetRef<Ui::UILabel> Target;
    void ReadFields(Engine::FieldReader& fields) override { Target.Read(fields, "target"); }
};

// Gives each test a resource folder of its own below the temporary directory and registers the
// components, so that templates can name them by type. Template turns JSON into a loaded template,
// or null when the loader refuses it.
class UiToolkitTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Ui::RegisterComponents();
        // The test's own component needs a name in the registry too, or a template could not
        // contain it.
        Engine::ComponentRegistry::Register<LabelUser>("LabelUser");
        m_Root = m_Temp / "Resources";
        Engine::Resources::SetRoot(m_Root.string());
    }

    std::shared_ptr<Engine::ObjectTemplate> Template(const std::string& json)
    {
        WriteFile(m_Root / "Widget.prefab", json);
        // Each call writes to the same file, so without clearing, a second Load of "Widget" in one
        // test could return the template loaded first.
        Engine::Resources::Clear();
        Engine::Resources::SetRoot(m_Root.string());
        return Engine::Resources::Load<Engine::ObjectTemplate>("Widget");
    }

    std::filesystem::path m_Root;
};

// Values outside the range go to the nearer end, infinities included, while a value that is not a
// number is refused and reported.
TEST_F(UiToolkitTest, SliderKeepsItsValueBetweenZeroAndOne)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float Set;
        float Expected;
    };
    const Case cases[] = {{0.25f, 0.25f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {-0.5f, 0.0f},
                          {1.5f, 1.0f},   {inf, 1.0f},  {-inf, 0.0f}};
    auto* slider = Engine::CreateGameObject("Bar")->AddComponent<Ui::UISlider>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Set);
        slider->SetValue(c.Set);
        EXPECT_EQ(slider->Value(), c.Expected);
    }
    // Stores a known value first, so that the refused one can be seen to leave it alone. NaN is
    // neither below 0 nor above 1, so comparing with the limits alone would not catch it.
    slider->SetValue(0.5f);
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->Value(), 0.5f);
    EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Error, "UISlider 'Bar': the value is not a number"));
}

TEST_F(UiToolkitTest, WidgetsReadTheirFieldsFromATemplate)
{
    auto widget = Template(R"({"name": "Screen", "components": [{"type": "Text", "fields": {"text": "60"}}],
        "children": [
          {"name": "Bar", "components": [{"type": "UISlider", "fields": {"value": 3}}]},
          {"name": "Tip", "components": [{"type": "UILabel", "fields": {"text": "Loading"}}]}]})");
    ASSERT_NE(widget, nullptr);
    GameObject* screen = Engine::Instantiate(*widget);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetComponent<Ui::Text>()->GetText(), "60");
    // Out of range when authored is clamped as when set.
    EXPECT_EQ(screen->GetTransform().Find("Bar")->GetGameObject().GetComponent<Ui::UISlider>()->Value(), 1.0f);
    EXPECT_EQ(screen->GetTransform().Find("Tip")->GetGameObject().GetComponent<Ui::UILabel>()->Text(), "Loading");
    // The label sits on the child "Tip"; a lookup on the screen covers the object's own components
    // and not those of its children.
    EXPECT_EQ(screen->GetComponent("UILabel"), nullptr);
    EXPECT_EQ(Engine::Console::ErrorCount(), 0u);
}

// One bad field makes the whole template null, instead of loading it with a default in that
// field's place.
TEST_F(UiToolkitTest, AWidgetFieldOfTheWrongKindRefusesTheTemplate)
{
    EXPECT_EQ(Template(R"({"components": [{"type": "UILabel", "fields": {"text": 5}}]})"), nullptr);
    EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Error, "field text should be a string"));
    EXPECT_EQ(Template(R"({"components": [{"type": "UISlider", "fields": {"value": "full"}}]})"), nullptr);
    // The reference reads a path, so a number is the wrong kind for it as well.
    EXPECT_EQ(Template(R"({"components": [{"type": "LabelUser", "fields": {"target": 1}}]})"), nullptr);
}

TEST_F(UiToolkitTest, AReferenceByPathFindsTheWidgetInItsOwnCopy)
{
    auto widget =
        Template(R"({"name": "Screen", "components": [{"type": "LabelUser", "fields": {"target": "Panel/Tip"}}],
        "children": [{"name": "Panel", "children": [{"name": "Tip", "components": [{"type": "UILabel"}]}]}]})");
    ASSERT_NE(widget, nullptr);
    GameObject* first = Engine::Instantiate(*widget);
    // Copies the live first object, not the template, so the reference has to survive a copy of an
    // instance.
    GameObject* second = Engine::Instantiate(*first);
    Ui::UILabel* firstTip = first->GetTransform().Find("Panel/Tip")->GetGameObject().GetComponent<Ui::UILabel>();
    Ui::UILabel* secondTip = second->GetTransform().Find("Panel/Tip")->GetGameObject().GetComponent<Ui::UILabel>();
    auto* firstUser = first->GetComponent<LabelUser>();
    // The owner is passed in because the same path leads to a different label in each tree.
    EXPECT_EQ(firstUser->Target.Resolve(*firstUser), firstTip);
    // Copied after the original resolved it: still its own tree's label.
    auto* secondUser = second->GetComponent<LabelUser>();
    EXPECT_EQ(secondUser->Target.Resolve(*secondUser), secondTip);
}

TEST_F(UiToolkitTest, AReferenceResolvesToNothingWhenThePathOrWidgetIsMissing)
{
    GameObject* owner = Engine::CreateGameObject("Owner");
    auto* user = owner->AddComponent<LabelUser>();
    // IsSet tells whether a path or widget was given, not whether it leads anywhere: with the path
    // "Missing" it is true while Resolve still gives null.
    EXPECT_FALSE(user->Target.IsSet());
    EXPECT_EQ(user->Target.Resolve(*user), nullptr);

    user->Target.SetPath("Missing");
    EXPECT_TRUE(user->Target.IsSet());
    EXPECT_EQ(user->Target.Resolve(*user), nullptr);

    // The object is there but carries no label yet; once it does, it is found.
    GameObject* child = Engine::CreateGameObject("Missing");
    child->GetTransform().SetParent(&owner->GetTransform(), false);
    // Finding nothing must not be remembered, because the next Resolve has to find the label added
    // in between.
    EXPECT_EQ(user->Target.Resolve(*user), nullptr);
    auto* label = child->AddComponent<Ui::UILabel>();
    EXPECT_EQ(user->Target.Resolve(*user), label);

    // "." is the owner's own object; a destroyed widget is no longer found.
    auto* own = owner->AddComponent<Ui::UILabel>();
    user->Target.SetPath(".");
    EXPECT_EQ(user->Target.Resolve(*user), own);
    // The reference has just resolved to this label, so it must notice the destruction and not
    // hand out the old pointer.
    Engine::DestroyNow(own);
    EXPECT_EQ(user->Target.Resolve(*user), nullptr);
}

TEST_F(UiToolkitTest, AReferenceSetByCodeIsKeptByCopies)
{
    auto* outside = Engine::CreateGameObject("Outside")->AddComponent<Ui::UILabel>();
    GameObject* owner = Engine::CreateGameObject("Owner");
    // Set stores the widget itself without a path. The copy therefore points at the same outside
    // label, whereas a path would be followed in the copy's own tree.
    owner->AddComponent<LabelUser>()->Target.Set(outside);
    GameObject* copy = Engine::Instantiate(*owner);
    auto* user = copy->GetComponent<LabelUser>();
    EXPECT_EQ(user->Target.Resolve(*user), outside);
    EXPECT_FALSE(user->Target.Path().has_value());
}

TEST_F(UiToolkitTest, RealTimeIgnoresTheTimeScaleAndTheLongestGameFrame)
{
    Engine::Time::SetTimeScale(0.0f);
    // At scale 0 the game clock stands still, while the real clock still counts the full 0.25 s.
    RunFrames(1, 0.25f);
    EXPECT_EQ(Ui::RealTime::DeltaTime(), 0.25f);
    EXPECT_EQ(Engine::Time::DeltaTime(), 0.0f);
    // Back to normal speed, so that a shorter game delta below comes from the limit on a frame's
    // length and not from the scale.
    Engine::Time::SetTimeScale(1.0f);
    RunFrames(1, 2.0f);
    EXPECT_EQ(Ui::RealTime::DeltaTime(), 2.0f);
    // The game clock cuts the two-second frame short; the real clock reports all of it.
    EXPECT_LT(Engine::Time::DeltaTime(), 2.0f);
}

}
}
