// The UI extension functions: the short number, duration and colour texts,
// list sections, "/n" line breaks, filling a parent with child items,
// finding children by path, render layers and greyed images.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Foundation/ClientException.h"
#include "HallTextFixture.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/Extensions.h"

namespace FrontendTests {
namespace {

// A suffix appears only where the number divides evenly, so no digits are lost. 1500000 is not a
// whole number of millions but is 1500 whole thousands, hence "1500K"; 1234567 divides by neither
// and stays in full. Millions are tried before thousands, otherwise 1000000 would read "1000K".
// Negative numbers get no suffix even when they divide evenly, and 2000000000 stays in millions
// because there is no larger suffix.
TEST(Extensions, ShortNumberTexts)
{
    struct Case {
        int number;
        const char* text;
    };
    const Case cases[] = {
        {999, "999"},
        {1000, "1K"},
        {1500, "1500"},
        {999000, "999K"},
        {1000000, "1M"},
        {1500000, "1500K"},
        {1234567, "1234567"},
        {-5000, "-5000"},
        {0, "0"},
        {2000000000, "2000M"},
        {2147483647, "2147483647"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Extensions::ToNumString(c.number), c.text) << c.number;
}

// The full text lets the hours run past 24 and past two digits, so 360000 seconds give
// "100:00:00". The short text keeps just two neighbouring units, chosen by size: days and hours
// from 86400 up, hours and minutes from 3600 up, minutes and seconds below that. Whatever is
// smaller is cut off, not rounded: 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the 5
// seconds vanish. Negative durations count as zero in both.
TEST(Extensions, DurationTexts)
{
    struct Case {
        long long seconds;
        const char* full;
        const char* shortText;
    };
    const Case cases[] = {
        {59, "00:00:59", "0分59秒"},
        {3725, "01:02:05", "1小时2分"},
        {36000, "10:00:00", "10小时0分"},
        {360000, "100:00:00", "4天4小时"},
        {86400 + 3600 + 61, "25:01:01", "1天1小时"},
        {86400, "24:00:00", "1天0小时"},
        {3599, "00:59:59", "59分59秒"},
        {3600, "01:00:00", "1小时0分"},
        {0, "00:00:00", "0分0秒"},
        {-5, "00:00:00", "0分0秒"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Extensions::SecondsToString(c.seconds), c.full) << c.seconds;
        EXPECT_EQ(Extensions::SecondsToShortString(c.seconds), c.shortText) << c.seconds;
    }
    // Milliseconds are cut as well: 3725999 is one short of 3726 seconds and still reads as 3725.
    EXPECT_EQ(Extensions::TimeSpanToString(std::chrono::milliseconds(3725999)), "01:02:05");
}

TEST(Extensions, ColourTexts)
{
    // The digits run red, green, blue, alpha, two for each channel, so the closing 80 is an alpha
    // of 128 out of 255.
    const Engine::Color half = Extensions::HexColorToColor("FF000080");
    EXPECT_FLOAT_EQ(half.r, 1.0f);
    EXPECT_FLOAT_EQ(half.g, 0.0f);
    EXPECT_FLOAT_EQ(half.b, 0.0f);
    EXPECT_FLOAT_EQ(half.a, 128.0f / 255.0f);
    EXPECT_EQ(Extensions::HexColorToColor("ff00807f"), Extensions::HexColorToColor("FF00807F"));
    // A text that is not exactly eight characters long quietly gives opaque white. Six digits
    // without alpha fall under this rule too, so "FF0000" is white and not red.
    for (const char* white : {"abc", "", "FF0000800", "FF0000"})
        EXPECT_EQ(Extensions::HexColorToColor(white), Engine::Color(1, 1, 1, 1)) << white;
    // With the right length, a character that is no hex digit throws instead of falling back to
    // white. Signs and blanks are included because common number parsers accept them in front of
    // digits.
    for (const char* broken : {"GG000080", "FF00-080", "FF0000 8", "+F000080"})
        EXPECT_THROW(Extensions::HexColorToColor(broken), FormatException) << broken;

    // Each channel takes two upper-case digits, padded with a zero: 1 becomes "01" and 171 becomes
    // "AB". Alpha is written even when it is 255 or 0.
    EXPECT_EQ(Extensions::ToHexString({255, 0, 128, 255}), "FF0080FF");
    EXPECT_EQ(Extensions::ToHexString({1, 2, 171, 0}), "0102AB00");
}

TEST(Extensions, IntegerTexts)
{
    struct Case {
        const char* text;
        int value;
    };
    // The second argument of ToInt comes back when the text is not a whole number in range. Blanks
    // around the number and a leading plus are accepted, but "12x" is refused as a whole rather
    // than read as 12, and 99999999999 does not fit an int.
    const Case cases[] = {{"42", 42}, {" -7 ", -7}, {"+3", 3}, {"12x", -1}, {"", -1}, {"99999999999", -1}, {"x", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(Extensions::ToInt(c.text, -1), c.value) << '"' << c.text << '"';
    // The text that overflowed above fits into 64 bits, so here the value is returned and not the
    // fallback.
    EXPECT_EQ(Extensions::ToLong("99999999999", -1), 99999999999LL);
}

// The result is the index of the first element that is not smaller than the number: 20 meets its
// own element at 1, while 25 moves on to the 30 at 2. A number above the last element gives the
// list's size, here 3, so a caller must check the result before using it as an index.
TEST(Extensions, ListSections)
{
    const std::vector<int> list = {10, 20, 30};
    struct Case {
        int number;
        int index;
    };
    const Case cases[] = {{5, 0}, {10, 0}, {20, 1}, {25, 2}, {30, 2}, {35, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(Extensions::GetNumInListSection(list, c.number), c.index) << c.number;
    // An empty list has no section at all and gives -1, which keeps it apart from index 0.
    EXPECT_EQ(Extensions::GetNumInListSection({}, 5), -1);
}

class ExtensionsSceneTest : public HallTextFixture {
protected:
    // Tests count on children standing under the parent in the order of these calls. Names may
    // repeat, which the search test uses.
    Engine::GameObject* Child(Engine::GameObject& parent, const std::string& name)
    {
        Engine::GameObject* child = Engine::CreateGameObject(name);
        child->GetTransform().SetParent(&parent.GetTransform(), false);
        return child;
    }
};

TEST_F(ExtensionsSceneTest, SlashNBreaksLines)
{
    Engine::GameObject* object = Engine::CreateGameObject("Label");
    auto* text = object->AddComponent<Ui::Text>();
    struct Case {
        const char* content;
        const char* shown;
    };
    // The break is a forward slash followed by n. The second case holds a real backslash and an n,
    // which must pass through untouched, and a slash at the very end has no n to pair with and
    // stays.
    const Case cases[] = {{"first/nsecond", "first\nsecond"},
                          {"first\\nsecond", "first\\nsecond"},
                          {"/n/n", "\n\n"},
                          {"end/", "end/"},
                          {"a/nb/nc", "a\nb\nc"}};
    for (const Case& c : cases) {
        Extensions::SetText(*text, c.content);
        EXPECT_EQ(text->GetText(), c.shown) << c.content;
    }
}

TEST_F(ExtensionsSceneTest, FillingAParentReusesHidesAndMakesItems)
{
    Engine::GameObject* parent = Engine::CreateGameObject("List");
    Engine::GameObject* model = Engine::CreateGameObject("Item");
    // The model is inactive, so the items made from it show up only if the function activates them
    // itself.
    model->SetActive(false);
    for (int i = 0; i < 5; ++i)
        Child(*parent, "Old" + std::to_string(i));

    std::vector<int> filled;
    // The check runs during the callback: an item must already sit under the parent at its own
    // index when it is filled, including one that has just been made.
    const Extensions::ItemInfo fill = [&](Engine::GameObject& item, int index) {
        EXPECT_EQ(parent->GetTransform().GetChild(index), &item.GetTransform());
        filled.push_back(index);
    };
    // Five children exist and three are wanted: the first three are filled and the other two are
    // hidden but kept for later use.
    Extensions::SetTransformChildItem(&parent->GetTransform(), *model, 3, fill);
    EXPECT_EQ(filled, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(parent->GetTransform().ChildCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(parent->GetTransform().GetChild(i)->GetGameObject().ActiveSelf(), i < 3) << i;

    filled.clear();
    // Now seven are wanted: the five existing children are used again, the two hidden ones
    // becoming active, and just two are made.
    Extensions::SetTransformChildItem(&parent->GetTransform(), *model, 7, fill);
    EXPECT_EQ(filled, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(parent->GetTransform().ChildCount(), 7);
    for (int i = 0; i < 7; ++i) {
        const Engine::Transform& child = *parent->GetTransform().GetChild(i);
        EXPECT_TRUE(child.GetGameObject().ActiveSelf()) << i;
        // rfind with position 0 tests for a prefix. The first five must still be the old objects,
        // which shows that they were reused and not replaced by copies.
        EXPECT_EQ(child.GetGameObject().Name().rfind("Old", 0) == 0, i < 5) << i;
    }
    const Engine::Transform& made = *parent->GetTransform().GetChild(6);
    EXPECT_EQ(made.LocalPosition(), Engine::Vector3(0, 0, 0));
    EXPECT_EQ(made.LocalScale(), Engine::Vector3(1, 1, 1));

    // Without a callback, and without a parent.
    Extensions::SetTransformChildItem(&parent->GetTransform(), *model, 2, nullptr);
    // Child 2 is the first one beyond the wanted count, so hiding works without a callback too.
    EXPECT_FALSE(parent->GetTransform().GetChild(2)->GetGameObject().ActiveSelf());
    Extensions::SetTransformChildItem(nullptr, *model, 4, fill);

    // The list form under a grid passes the elements.
    Engine::GameObject* gridObject = Engine::CreateGameObject("Grid");
    auto* grid = gridObject->AddComponent<Ui::GridLayoutGroup>();
    std::vector<std::string> names;
    Extensions::SetGridlayoutChildItem(*grid, *model, std::vector<std::string>{"a", "b"},
                                       [&](Engine::GameObject&, const std::string& name) { names.push_back(name); });
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(gridObject->GetTransform().ChildCount(), 2);
}

TEST_F(ExtensionsSceneTest, FindingChildrenByPathAndByName)
{
    // The tree is Root with the children A, A and C; the first A holds X, which holds a B, the
    // second A holds a B directly, and C holds the inactive Hidden.
    Engine::GameObject* root = Engine::CreateGameObject("Root");
    Engine::GameObject* a = Child(*root, "A");
    Engine::GameObject* deepB = Child(*Child(*a, "X"), "B");
    Engine::GameObject* secondA = Child(*root, "A");
    Engine::GameObject* bUnderSecondA = Child(*secondA, "B");
    Engine::GameObject* c = Child(*root, "C");
    Engine::GameObject* hidden = Child(*c, "Hidden");
    hidden->SetActive(false);

    Engine::Transform& r = root->GetTransform();
    // The second part is looked for among the children of the first "A" only.
    EXPECT_EQ(Extensions::FindInAllChildren(r, "A/B"), nullptr);
    EXPECT_EQ(Extensions::FindInAllChildren(r, "A/X/B"), &deepB->GetTransform());
    EXPECT_EQ(Extensions::FindInAllChildren(r, "A"), &a->GetTransform());
    // Inactive objects are found as well, by path here and by name below.
    EXPECT_EQ(Extensions::FindInAllChildren(r, "C/Hidden"), &hidden->GetTransform());
    EXPECT_EQ(Extensions::FindInAllChildren(r, "B"), nullptr) << "only direct children";
    EXPECT_EQ(Extensions::FindInAllChildren(r, "Nope/B"), nullptr);

    // The search by name starts with the given object itself, unlike the search by path, which
    // starts with its children.
    EXPECT_EQ(Extensions::FindRecursively(r, "Root"), &r);
    // The B under the second A lies one level higher, so a search level by level would return that
    // one instead.
    EXPECT_EQ(Extensions::FindRecursively(r, "B"), &deepB->GetTransform()) << "depth first, in child order";
    EXPECT_EQ(Extensions::FindRecursively(secondA->GetTransform(), "B"), &bUnderSecondA->GetTransform());
    EXPECT_EQ(Extensions::FindRecursively(r, "Hidden"), &hidden->GetTransform());
    EXPECT_EQ(Extensions::FindRecursively(r, "b"), nullptr) << "case-sensitive";

    // Without the recursive flag just the object itself changes; with it, the call below reaches
    // every level, inactive objects included.
    Extensions::SetLayer(*a, 5, false);
    EXPECT_EQ(a->Layer(), 5);
    EXPECT_NE(deepB->Layer(), 5);
    Extensions::SetLayer(*root, 7, true);
    for (Engine::GameObject* object : {root, a, deepB, secondA, hidden})
        EXPECT_EQ(object->Layer(), 7) << object->Name();
}

TEST_F(ExtensionsSceneTest, GreyingKeepsAnotherMaterialAndZeroesRed)
{
    Engine::GameObject* object = Engine::CreateGameObject("Icon");
    auto* image = object->AddComponent<Ui::Image>();
    image->SetColor(Engine::Color(0.5f, 0.6f, 0.7f, 0.8f));
    Extensions::ShaderToGray(*image);
    EXPECT_EQ(image->GetMaterial()->Name(), "togray") << "the default material is replaced";
    // Greying sets the red channel to 0 and leaves green, blue and alpha as they were.
    EXPECT_EQ(image->GetColor(), Engine::Color(0.0f, 0.6f, 0.7f, 0.8f));
    Extensions::ShaderToNormal(*image);
    EXPECT_EQ(image->GetMaterial()->Name(), "togray") << "the grey material stays";
    // Red goes to 1 and not back to the 0.5 it had before greying, so the original red is lost.
    EXPECT_EQ(image->GetColor(), Engine::Color(1.0f, 0.6f, 0.7f, 0.8f));

    // An image that already carries a material of its own keeps it; its red channel is changed all
    // the same.
    auto own = std::make_shared<Engine::Material>("Glow");
    image->SetMaterial(own);
    Extensions::ShaderToGray(*image);
    EXPECT_EQ(image->GetMaterial(), own);
    EXPECT_EQ(image->GetColor(), Engine::Color(0.0f, 0.6f, 0.7f, 0.8f));

    Engine::GameObject* buttonObject = Engine::CreateGameObject("Button");
    auto* target = buttonObject->AddComponent<Ui::Image>();
    auto* button = buttonObject->AddComponent<Ui::Button>();
    button->SetTargetGraphic(target);
    // The button's target graphic is greyed and restored together with its interactable state.
    Extensions::SetButtonInteractable(*button, false);
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(target->GetColor().r, 0.0f);
    Extensions::SetButtonInteractable(*button, true);
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(target->GetColor().r, 1.0f);
    EXPECT_TRUE(LogLines(Log_Type::LT_Error).empty());
}

TEST_F(ExtensionsSceneTest, ListenersAreReplaced)
{
    Ui::UiEvent<> click;
    int first = 0;
    int second = 0;
    click.AddListener([&] { ++first; });
    click.AddListener([&] { ++first; });
    // Setting a listener first removes the two added above, so one Invoke runs the new one alone.
    Extensions::SetListener(click, [&] { ++second; });
    click.Invoke();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(click.ListenerCount(), 1u);
}

}
}
