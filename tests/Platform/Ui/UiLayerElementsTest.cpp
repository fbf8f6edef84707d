// The UI layer's elements as tables of cases: rectangles from anchors,
// pivots and sizes, screen points through overlay and camera canvases,
// rich text, toggle groups, drop-downs, input fields, scroll positions and
// grid layouts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Dropdown.h"
#include "Platform/Ui/Layer/GridLayoutGroup.h"
#include "Platform/Ui/Layer/InputField.h"
#include "Platform/Ui/Layer/RectTransformUtility.h"
#include "Platform/Ui/Layer/RichText.h"
#include "Platform/Ui/Layer/ScrollRect.h"
#include "Platform/Ui/Layer/Toggle.h"
#include "Platform/Ui/Layer/ToggleGroup.h"
#include "Platform/Ui/Text.h"
#include "UiLayerTestSupport.h"

namespace UiLayerTests {
namespace {

using Engine::Vector2;

// Compares the four parts separately, so one failure message does not hide the others. The
// position x, y is the corner with the smallest coordinates, measured from the element's own
// pivot.
void ExpectRect(const Engine::SpriteRect& r, float x, float y, float w, float h, const std::string& what)
{
    EXPECT_FLOAT_EQ(r.x, x) << what;
    EXPECT_FLOAT_EQ(r.y, y) << what;
    EXPECT_FLOAT_EQ(r.width, w) << what;
    EXPECT_FLOAT_EQ(r.height, h) << what;
}

// An element's size is the parent's size times the anchor span, plus the size delta. Stretched
// both ways that gives 800 - 20 = 780 by 600 - 40 = 560, and a centred pivot puts the corner at
// (-390, -280).
TEST_F(UiLayerTest, RectFromAnchorsPivotAndSize)
{
    // Rect is measured from the element's own pivot and PivotInParent from the parent's. For "top
    // left" the anchor is the parent's corner (-400, 300), and the position (5, -5) moves the
    // pivot to (-395, 295). For "stretched, pivot low" the pivot sits at the low end of the anchor
    // span, at -400 + 0.25 * 800 = -200 across and -300 down.
    struct Case {
        const char* Name;
        Vector2 AnchorMin, AnchorMax, Pivot, Position, SizeDelta;
        Engine::SpriteRect Rect;
        Vector2 PivotInParent;
    };
    // The parent is the 800 x 600 root canvas, its pivot at its centre.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-50, -25, 100, 50}, {10, 20}},
        {"pivot at the corner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {10, 20}},
        {"stretched both ways", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-390, -280, 780, 560}, {0, 0}},
        {"stretched across", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 30}, {-400, -15, 800, 30}, {0, 0}},
        {"top left", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 50}, {0, -50, 50, 50}, {-395, 295}},
        {"stretched, pivot low", {0.25f, 0}, {0.75f, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0, 400, 600}, {-200, -300}},
    };
    Ui::Canvas* canvas = MakeCanvas("Root");
    // Every expected number below is worked out from this parent rectangle, so it is checked
    // first.
    ExpectRect(canvas->Rect().Rect(), -400, -300, 800, 600, "root canvas");
    for (const Case& c : cases) {
        Ui::RectTransform* rect = MakeElement(canvas->GetTransform(), c.Name, c.Position, c.SizeDelta);
        // Position and size are given before the anchors and pivot. The expected rectangles hold
        // only if these three setters leave the anchored position and the size delta as they were,
        // instead of adjusting them to keep the element in place.
        rect->SetAnchorMin(c.AnchorMin);
        rect->SetAnchorMax(c.AnchorMax);
        rect->SetPivot(c.Pivot);
        ExpectRect(rect->Rect(), c.Rect.x, c.Rect.y, c.Rect.width, c.Rect.height, c.Name);
        EXPECT_FLOAT_EQ(rect->LocalPivotPosition().x, c.PivotInParent.x) << c.Name;
        EXPECT_FLOAT_EQ(rect->LocalPivotPosition().y, c.PivotInParent.y) << c.Name;
        EXPECT_TRUE(Ui::RectTransform::IsRectTransform(rect->GetTransform()));
    }
    // The negative case: an object that was never given a rectangle must not pass for one.
    EXPECT_FALSE(Ui::RectTransform::IsRectTransform(Engine::CreateGameObject("Plain")->GetTransform()));
}

// The wanted size is met by changing the size delta alone: delta = wanted size - anchor span. With
// anchors from 0.25 to 0.75 across an 800 wide parent the span is 400, so a width of 300 needs a
// delta of -100; 900 on a full stretch needs +100.
TEST_F(UiLayerTest, SizeWithCurrentAnchorsKeepsTheAnchorsAndTakesUpTheSpan)
{
    struct Case {
        Vector2 AnchorMin, AnchorMax;
        float Width, Height;
        Vector2 SizeDelta;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, 120, 80, {120, 80}},
        {{0.25f, 0}, {0.75f, 1}, 300, 500, {-100, -100}},
        {{0, 0}, {1, 1}, 900, 600, {100, 0}},
    };
    Ui::Canvas* canvas = MakeCanvas("Root");
    for (const Case& c : cases) {
        // The starting size of 10 by 10 matches no case, so a call that did nothing would show up.
        Ui::RectTransform* rect = MakeElement(canvas->GetTransform(), "Element", {}, {10, 10});
        rect->SetAnchorMin(c.AnchorMin);
        rect->SetAnchorMax(c.AnchorMax);
        // The axes are set one after the other, so the second call must also leave the first one's
        // result alone.
        rect->SetSizeWithCurrentAnchors(Ui::RectTransform::Axis::Horizontal, c.Width);
        rect->SetSizeWithCurrentAnchors(Ui::RectTransform::Axis::Vertical, c.Height);
        EXPECT_FLOAT_EQ(rect->SizeDelta().x, c.SizeDelta.x);
        EXPECT_FLOAT_EQ(rect->SizeDelta().y, c.SizeDelta.y);
        EXPECT_FLOAT_EQ(rect->Size().x, c.Width);
        EXPECT_FLOAT_EQ(rect->Size().y, c.Height);
        // Anchors are compared exactly, since they are to be left untouched rather than computed
        // again.
        EXPECT_EQ(rect->AnchorMin(), c.AnchorMin);
        EXPECT_EQ(rect->AnchorMax(), c.AnchorMax);
    }
}

// Converts the same kind of element in two ways: on an overlay canvas, where no camera is passed,
// and on a canvas seen through a camera that covers half the screen. The expected local points are
// measured from the element's pivot, here its centre.
TEST_F(UiLayerTest, ScreenPointsInARectangleThroughOverlayAndCameraCanvases)
{
    // The camera draws into the right half of the screen: 400 x 600 pixels.
    Engine::GameObject* eye = Engine::CreateGameObject("UICamera");
    eye->GetTransform().SetPosition({0, 0, -10});
    Engine::Camera* camera = eye->AddComponent<Engine::Camera>();
    // The viewport is given in fractions of the screen: it starts at half the width and is half as
    // wide, so it covers pixels 400 to 800.
    camera->SetViewportRect({0.5f, 0, 0.5f, 1});

    Ui::Canvas* overlay = MakeCanvas("Overlay");
    Ui::Canvas* through = MakeCanvas("Camera");
    through->SetRenderMode(Ui::RenderMode::ScreenSpaceCamera);
    through->SetWorldCamera(camera);
    through->SetPlaneDistance(50);
    Ui::RectTransform* onOverlay = MakeElement(overlay->GetTransform(), "A", {100, 0}, {100, 100});
    Ui::RectTransform* onCamera = MakeElement(through->GetTransform(), "B", {100, 0}, {100, 100});
    // The canvas takes its size from the camera's part of the screen and not from the whole of it,
    // hence 400 wide with its left edge at -200.
    ExpectRect(through->Rect().Rect(), -200, -300, 400, 600, "camera canvas");

    // Element A has its centre at 400 + 100 = 500 on the screen and reaches 50 units each way, so
    // x = 549 is inside and 551 is outside. Element B is centred at 600 + 100 = 700, so the point
    // (660, 340) reads as (-40, 40).
    struct Case {
        Ui::RectTransform* Rect;
        const Engine::Camera* Through;
        Vector2 Screen;
        Vector2 Local;
        bool Inside;
    };
    // The point (450, 250) lies exactly on A's lower left corner and counts as inside. In the last
    // case the local x of 400 puts B's pivot at screen x 300, which is half the 400 wide canvas
    // plus the offset of 100.
    const Case cases[] = {
        {onOverlay, nullptr, {500, 300}, {0, 0}, true},
        {onOverlay, nullptr, {450, 250}, {-50, -50}, true},
        {onOverlay, nullptr, {549, 349}, {49, 49}, true},
        {onOverlay, nullptr, {551, 300}, {51, 0}, false},
        // The camera's viewport centre is the screen point (600, 300).
        {onCamera, camera, {700, 300}, {0, 0}, true},
        {onCamera, camera, {660, 340}, {-40, 40}, true},
        {onCamera, camera, {500, 300}, {-200, 0}, false},
        // Read as an overlay, the same element stands elsewhere.
        {onCamera, nullptr, {700, 300}, {400, 0}, false},
    };
    for (const Case& c : cases) {
        Vector2 local;
        // True means that the point could be converted, not that it hit: the cases outside the
        // rectangle expect true here as well, and the containment check further down tells the two
        // apart.
        ASSERT_TRUE(Ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*c.Rect, c.Screen, c.Through, local));
        EXPECT_NEAR(local.x, c.Local.x, 1e-2f) << c.Screen.x << "," << c.Screen.y;
        EXPECT_NEAR(local.y, c.Local.y, 1e-2f) << c.Screen.x << "," << c.Screen.y;
        EXPECT_EQ(Ui::RectTransformUtility::RectangleContainsScreenPoint(*c.Rect, c.Screen, c.Through), c.Inside);
    }

    // A child under a scaled parent reads in its own units.
    Ui::RectTransform* scaled = MakeElement(onOverlay->GetTransform(), "Scaled", {10, 0}, {20, 20});
    // The scale is set after the child was made and must still count. The child's centre moves to
    // 500 + 2 * 10 = 520, so the screen point (530, 310) is 10 pixels away on both axes, which is
    // 5 of the child's own units.
    onOverlay->GetTransform().SetLocalScale({2, 2, 1});
    Vector2 local;
    ASSERT_TRUE(Ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*scaled, {530, 310}, nullptr, local));
    EXPECT_NEAR(local.x, 5, 1e-3f);
    EXPECT_NEAR(local.y, 5, 1e-3f);
}

// Parsing yields runs of text that share one style, with the recognised tags taken out. What is
// not a valid tag stays in the text and does not start a new run.
TEST_F(UiLayerTest, RichTextRunsAndMalformedTagsAsText)
{
    struct Run {
        std::string Text;
        bool Bold, Italic;
        const char* Color;  // "#RRGGBBAA" or null
        // 0 where no size tag applies, which fits with "<size=0>" being refused as a tag.
        int Size;
    };
    struct Case {
        std::string Input;
        std::vector<Run> Runs;
    };
    // In "<b><i>x</b>y</i>" the closing b also ends the i opened inside it, so y is plain; the
    // later closing i then matches nothing and is kept as text in the same run. An unclosed tag
    // holds to the end. A colour of six digits gets full alpha, FF, while five digits or a G make
    // the whole tag text.
    const Case cases[] = {
        {"plain", {{"plain", false, false, nullptr, 0}}},
        {"<b>bold</b> rest", {{"bold", true, false, nullptr, 0}, {" rest", false, false, nullptr, 0}}},
        {"<color=#09FF00FF>green</color>", {{"green", false, false, "#09FF00FF", 0}}},
        {"Lv.3  <color=#FF8C26>Gun</color>",
         {{"Lv.3  ", false, false, nullptr, 0}, {"Gun", false, false, "#FF8C26FF", 0}}},
        {"<color=red>r</color>", {{"r", false, false, "#FF0000FF", 0}}},
        {"<size=20><i>big</i></size>", {{"big", false, true, nullptr, 20}}},
        {"<b>open to the end", {{"open to the end", true, false, nullptr, 0}}},
        {"<b><i>x</b>y</i>", {{"x", true, true, nullptr, 0}, {"y</i>", false, false, nullptr, 0}}},
        // Malformed tags print as text.
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", false, false, nullptr, 0}}},
        {"<color=#12345>x", {{"<color=#12345>x", false, false, nullptr, 0}}},
        {"<size=0>x</size>", {{"<size=0>x</size>", false, false, nullptr, 0}}},
        {"<size=abc>x", {{"<size=abc>x", false, false, nullptr, 0}}},
        {"a < b and </b>", {{"a < b and </b>", false, false, nullptr, 0}}},
        {"<unknown>x<b", {{"<unknown>x<b", false, false, nullptr, 0}}},
        {"<noparse><b>as is</b></noparse>", {{"<b>as is</b>", false, false, nullptr, 0}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const std::vector<Ui::RichTextRun> runs = Ui::RichText::Parse(c.Input);
        // Has to stop the test on a mismatch, because the loop below uses the index of one list on
        // the other and would read past the end of the shorter.
        ASSERT_EQ(runs.size(), c.Runs.size()) << c.Input;
        std::string plain;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const Run& want = c.Runs[i];
            EXPECT_EQ(runs[i].Text, want.Text) << c.Input;
            EXPECT_EQ(runs[i].Bold, want.Bold) << c.Input;
            EXPECT_EQ(runs[i].Italic, want.Italic) << c.Input;
            EXPECT_EQ(runs[i].Size, want.Size) << c.Input;
            // The flag is checked apart from the value, so that a run without a colour is not
            // taken for one that was given a colour.
            EXPECT_EQ(runs[i].HasColor, want.Color != nullptr) << c.Input;
            if (want.Color) {
                Engine::Color expected;
                ASSERT_TRUE(Ui::RichText::ParseColor(want.Color, expected));
                EXPECT_EQ(runs[i].Color, expected) << c.Input;
            }
            plain += runs[i].Text;
        }
        // PlainText has to agree with the runs joined together, including tags that were kept as
        // text.
        EXPECT_EQ(Ui::RichText::PlainText(c.Input), plain);
    }
    // The loop above takes its expected colours from ParseColor itself, so a wrong scale there
    // would go unnoticed. Here the channels are checked as numbers: hex 09 is 9, and 9 / 255 is
    // about 0.035; FF must be exactly 1.
    Engine::Color green;
    ASSERT_TRUE(Ui::RichText::ParseColor("#09FF00FF", green));
    EXPECT_NEAR(green.r, 9 / 255.0f, 1e-6f);
    EXPECT_EQ(green.g, 1.0f);
}

// Escape and PlainText must undo each other, and the escaped text must not carry any style.
TEST_F(UiLayerTest, EscapedOutsideTextPrintsAsItself)
{
    // "</noparse><b>x" would break an escape that merely wrapped the text in a noparse pair, since
    // the text closes the pair itself. "a<" ends in an open bracket that could join with whatever
    // follows it.
    const std::string texts[] = {"<b>Boss</b>",    "</noparse><b>x",  "<noparse>", "a<",
                                 "<<>>",           "名字<i>斜</i>",   "",          "<color=#FF0000>red",
                                 "plain name 123", "<size=99999>huge"};
    for (const std::string& text : texts) {
        const std::string escaped = Ui::RichText::Escape(text);
        EXPECT_EQ(Ui::RichText::PlainText(escaped), text);
        const std::vector<Ui::RichTextRun> runs = Ui::RichText::Parse(escaped);
        // One run means that the escape leaves no seam in the parsed text. Empty text gives no
        // runs, so the style check below is skipped for it and runs[0] is not touched.
        ASSERT_EQ(runs.size(), text.empty() ? 0u : 1u) << text;
        if (!text.empty()) {
            EXPECT_FALSE(runs[0].Bold || runs[0].Italic || runs[0].HasColor || runs[0].Size != 0) << text;
        }
    }
    // A text element shows the escaped name as typed.
    auto* label = Engine::CreateGameObject("Name")->AddComponent<Ui::Text>();
    // The colour tag is live and the name inside it is not: one coloured run whose text still
    // shows the b tags. Without the escape the name would come out as "Boss".
    label->SetText("<color=#09FF00FF>" + Ui::RichText::Escape("<b>Boss</b>") + "</color>");
    EXPECT_EQ(label->PlainText(), "<b>Boss</b>");
    ASSERT_EQ(label->Runs().size(), 1u);
    EXPECT_TRUE(label->Runs()[0].HasColor);
}

// Listeners write the toggle's name with + for on and - for off into one shared list, so that the
// order between toggles is checked as well as the number of events.
TEST_F(UiLayerTest, ToggleGroupKeepsOneOnAndTellsEachChangeOnce)
{
    Engine::GameObject* holder = Engine::CreateGameObject("Tabs");
    auto* group = holder->AddComponent<Ui::ToggleGroup>();
    std::vector<Ui::Toggle*> toggles;
    std::vector<std::string> heard;
    for (const char* name : {"A", "B", "C"}) {
        Engine::GameObject* object = Engine::CreateGameObject(name);
        object->GetTransform().SetParent(&holder->GetTransform(), false);
        Ui::Toggle* toggle = object->AddComponent<Ui::Toggle>();
        toggle->SetGroup(group);
        // The name is a pointer to a string literal, so copying the pointer is enough. The list is
        // taken by reference, so it must be alive whenever a toggle fires.
        toggle->OnValueChanged().AddListener(
            [&heard, name](bool on) { heard.push_back(std::string(name) + (on ? "+" : "-")); });
        toggles.push_back(toggle);
    }
    IdleFrame();  // the group starts: one must be on

    struct Step {
        // An index into toggles; -1 takes no action and checks only what the group did at its
        // start.
        int Toggle;
        bool On;
        bool AllowSwitchOff;
        std::vector<std::string> Heard;
        int ActiveAfter;  // -1: none
    };
    // Switching B on yields two events, A's first. Switching the last one off while that is not
    // allowed yields none, not even an off followed by an on. Once it is allowed, C goes off alone
    // and no toggle is active; A can then come on without anyone else being told.
    const Step steps[] = {
        {-1, false, false, {"A+"}, 0},                                    // the start's valid state
        {1, true, false, {"A-", "B+"}, 1},                                // the group turns A off before B hears
        {1, true, false, {}, 1},                                          // no change, nobody hears
        {1, false, false, {}, 1},                                         // the last one on stays on
        {2, true, false, {"B-", "C+"}, 2}, {2, false, true, {"C-"}, -1},  // allowed to switch off
        {0, true, true, {"A+"}, 0},
    };
    for (std::size_t s = 0; s < std::size(steps); ++s) {
        const Step& step = steps[s];
        // The first step must not clear the list, because it checks the events that the idle frame
        // above put there.
        if (step.Toggle >= 0) {
            heard.clear();
            // Set before the toggle changes, since it decides whether the last one may go off.
            group->SetAllowSwitchOff(step.AllowSwitchOff);
            toggles[std::size_t(step.Toggle)]->SetIsOn(step.On);
        }
        EXPECT_EQ(heard, step.Heard) << "step " << s;
        Ui::Toggle* active = group->ActiveToggle();
        EXPECT_EQ(active, step.ActiveAfter < 0 ? nullptr : toggles[std::size_t(step.ActiveAfter)]) << "step " << s;
        int on = 0;
        for (Ui::Toggle* toggle : toggles)
            on += toggle->IsOn() ? 1 : 0;
        // ActiveToggle names a single toggle and would not show a second one left on, so they are
        // counted. None is fine too, after the step that switches C off.
        EXPECT_LE(on, 1) << "step " << s;
    }
}

// The steps run on one drop-down and build on each other, so their order matters: each one starts
// from the value the step before it left.
TEST_F(UiLayerTest, DropdownOptionsCaptionAndValueEvents)
{
    Ui::Canvas* canvas = MakeCanvas("Root");
    Ui::RectTransform* rect = MakeElement(canvas->GetTransform(), "Dropdown", {}, {160, 30});
    Ui::Dropdown* dropdown = rect->GetGameObject().AddComponent<Ui::Dropdown>();
    Ui::Text* caption =
        MakeElement(rect->GetTransform(), "Label", {}, {160, 30})->GetGameObject().AddComponent<Ui::Text>();
    // The caption is attached while there are no options yet, so adding them has to fill it in.
    dropdown->SetCaptionText(caption);
    std::vector<int> heard;
    dropdown->OnValueChanged().AddListener([&heard](int value) { heard.push_back(value); });

    struct Step {
        const char* Action;
        // Used by "set" and "quiet"; the other actions ignore it.
        int Argument;
        int Value;
        const char* Caption;
        std::vector<int> Heard;
    };
    // Values are held to the range of the options. Setting 9 gives 2, which is already the value,
    // so nobody hears; setting -3 gives 0, and listeners hear 0 and not -3. "quiet" changes the
    // value and the caption without an event. "clear" takes the value from 1 back to 0 silently,
    // and with no options left a set to 1 stays at 0.
    const Step steps[] = {
        {"add", 0, 0, "Weapon", {}}, {"set", 2, 2, "Shield", {2}},  {"set", 2, 2, "Shield", {}},
        {"set", 9, 2, "Shield", {}}, {"set", -3, 0, "Weapon", {0}}, {"quiet", 1, 1, "Armour", {}},
        {"clear", 0, 0, "", {}},     {"set", 1, 0, "", {}},         {"add", 0, 0, "Weapon", {}},
    };
    for (const Step& step : steps) {
        // Emptied before each action, so Heard lists the events of one step and not a running
        // total.
        heard.clear();
        // Held as a std::string so that == compares the characters; on two char pointers it would
        // compare addresses.
        const std::string action = step.Action;
        if (action == "add")
            dropdown->AddOptions(std::vector<std::string>{"Weapon", "Armour", "Shield"});
        else if (action == "set")
            dropdown->SetValue(step.Argument);
        else if (action == "quiet")
            dropdown->SetValueWithoutNotify(step.Argument);
        else if (action == "clear")
            dropdown->ClearOptions();
        EXPECT_EQ(dropdown->Value(), step.Value) << action << " " << step.Argument;
        EXPECT_EQ(caption->GetText(), step.Caption) << action << " " << step.Argument;
        EXPECT_EQ(heard, step.Heard) << action << " " << step.Argument;
    }
}

// First checks the cutting function by itself, then the same limit through SetText, typing and a
// later change of the limit.
TEST_F(UiLayerTest, InputFieldCharacterLimitAndEndEdit)
{
    struct Case {
        int Limit;
        std::string Text;
        std::string Kept;
    };
    // The limit counts UTF-16 units and not bytes: five of the six Chinese characters stay, though
    // each takes three bytes. The emoji takes two units, so a limit of 3 holds "a" and one emoji,
    // or one emoji alone, as a second would need 4. C0 AF is an overlong form and so not well
    // formed. The literal is split after \xFF because a following c would be read as another hex
    // digit.
    const Case cases[] = {
        {5, "abcdefg", "abcde"},
        {0, "no limit at all", "no limit at all"},
        {5, "名字很长的啊", "名字很长的"},
        // A character beyond the basic plane counts two units and is never cut in half.
        {3, "a😀b", "a😀"},
        {3, "😀😀", "😀"},
        // Bytes of no well-formed character are left out, a limit or none.
        {1, "\xE5\x90", ""},
        {0, "ab\xFF" "c\xC0\xAF", "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ui::InputField::CutToLimit(c.Text, c.Limit), c.Kept) << c.Text;

    Ui::EventSystem::EnsureExists();
    Ui::Canvas* canvas = MakeCanvas("Root");
    Ui::RectTransform* rect = MakeElement(canvas->GetTransform(), "InputField", {}, {200, 40});
    rect->GetGameObject().AddComponent<Ui::Image>();
    auto* field = rect->GetGameObject().AddComponent<Ui::InputField>();
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field->OnValueChanged().AddListener([&changes](const std::string& text) { changes.push_back(text); });
    field->OnEndEdit().AddListener([&ends](const std::string& text) { ends.push_back(text); });
    field->SetCharacterLimit(4);
    // Listeners hear the text as cut, "abcd", and not the text that was passed in.
    field->SetText("abcdef");
    EXPECT_EQ(field->GetText(), "abcd");
    field->SetText("ab");
    EXPECT_EQ(changes, (std::vector<std::string>{"abcd", "ab"}));

    field->ActivateInputField();
    // One string per frame, starting from "ab". "cde" stops at the limit with "abcd", the
    // backspace leaves "abc", and the two bytes of an unfinished character are dropped while the Z
    // after them is kept: "abcZ". The newline ends the edit, so "ignored" arrives at a field
    // without focus and changes nothing.
    for (const char* typed : {"cde", "\b", "\xE5\x90" "Z", "\n", "ignored"}) {
        Engine::Input::QueueText(typed);
        IdleFrame();
    }
    EXPECT_EQ(field->GetText(), "abcZ");
    // A single entry: the SetText calls above and the typing after the newline do not count as the
    // end of an edit.
    EXPECT_EQ(ends, std::vector<std::string>{"abcZ"});
    EXPECT_FALSE(field->IsFocused());
    // A lower limit cuts the text the field already holds, without waiting for the next edit.
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->GetText(), "ab");
}

// The content can travel by its size less the viewport's. Across, 600 - 200 = 400, so 0.5 moves it
// to -200. Down, 300 - 100 = 200, but 1 is the top and 0 the bottom, so 0.25 moves it up by 0.75 *
// 200 = 150.
TEST_F(UiLayerTest, ScrollPositionsWithContentSmallerAndLargerThanTheViewport)
{
    struct Case {
        Vector2 ContentSize;
        bool Horizontal;
        // Set is the position asked for and Read the one reported afterwards. They differ where
        // the content is smaller than the viewport: it cannot move, and it reads 0 whatever was
        // set.
        float Set;
        float Read;
        Vector2 AnchoredAfter;
    };
    // The viewport is 200 x 100; the content hangs from its top left corner.
    const Case cases[] = {
        {{600, 100}, true, 0.5f, 0.5f, {-200, 0}},   {{600, 100}, true, 1.0f, 1.0f, {-400, 0}},
        {{600, 100}, true, 0.0f, 0.0f, {0, 0}},      {{100, 100}, true, 0.7f, 0.0f, {0, 0}},
        {{200, 300}, false, 0.0f, 0.0f, {0, 200}},   {{200, 300}, false, 1.0f, 1.0f, {0, 0}},
        {{200, 300}, false, 0.25f, 0.25f, {0, 150}}, {{200, 50}, false, 0.4f, 0.0f, {0, 0}},
    };
    Ui::Canvas* canvas = MakeCanvas("Root");
    for (const Case& c : cases) {
        Ui::RectTransform* view = MakeElement(canvas->GetTransform(), "Scroll View", {}, {200, 100});
        auto* scroll = view->GetGameObject().AddComponent<Ui::ScrollRect>();
        Ui::RectTransform* content = MakeElement(view->GetTransform(), "Content", {}, c.ContentSize);
        // With both anchors and the pivot at the top left corner, the anchored position is (0, 0)
        // at rest and shows the scroll offset directly.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        scroll->SetContent(content);
        std::vector<Vector2> heard;
        scroll->OnValueChanged().AddListener([&heard](Vector2 p) { heard.push_back(p); });
        if (c.Horizontal)
            scroll->SetHorizontalNormalizedPosition(c.Set);
        else
            scroll->SetVerticalNormalizedPosition(c.Set);
        const float read = c.Horizontal ? scroll->HorizontalNormalizedPosition() : scroll->VerticalNormalizedPosition();
        EXPECT_NEAR(read, c.Read, 1e-5f) << c.ContentSize.x << "x" << c.ContentSize.y << " set " << c.Set;
        EXPECT_NEAR(content->AnchoredPosition().x, c.AnchoredAfter.x, 1e-3f);
        EXPECT_NEAR(content->AnchoredPosition().y, c.AnchoredAfter.y, 1e-3f);
        // An event is due only if the content really moved. Setting 1 on the vertical view asks
        // for the place it already has, so it stays silent, as does any position on content that
        // is too small.
        const bool moved = content->AnchoredPosition() != Vector2();
        EXPECT_EQ(heard.size(), moved ? 1u : 0u);
        if (moved) {
            EXPECT_NEAR(c.Horizontal ? heard[0].x : heard[0].y, c.Read, 1e-5f);
        }
        // The view goes before this pass ends, because its listener refers to the list local to
        // the pass. The next case starts with a fresh view.
        Engine::DestroyNow(&view->GetGameObject());
    }
}

// Checks the cell each of five children lands in, then the exact position that follows from that
// cell. Columns count from the left and rows from the top, whatever the start corner is.
TEST_F(UiLayerTest, GridPositionsByStartCornerAndConstraint)
{
    using Grid = Ui::GridLayoutGroup;
    struct Case {
        const char* Name;
        Grid::Corner Corner;
        Grid::Axis Axis;
        Grid::Constraint Constraint;
        int Count;
        float Width;
        // From the top right the first child takes column 1, and the odd fifth child stays in that
        // column. From the bottom left, five children in two columns need three rows, so the first
        // child starts in row 2.
        std::vector<std::pair<int, int>> Cells;  // column, row of children 0 to 4
    };
    // In the flexible case three columns take 2 + 3 * 100 + 2 * 10 = 322 of the 332 units, and a
    // fourth would need 432. The count of 1 given there does not limit the columns.
    const Case cases[] = {
        {"2 columns from the top left",
         Grid::Corner::UpperLeft,
         Grid::Axis::Horizontal,
         Grid::Constraint::FixedColumnCount,
         2,
         500,
         {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}},
        {"2 columns from the top right",
         Grid::Corner::UpperRight,
         Grid::Axis::Horizontal,
         Grid::Constraint::FixedColumnCount,
         2,
         500,
         {{1, 0}, {0, 0}, {1, 1}, {0, 1}, {1, 2}}},
        {"2 columns from the bottom left",
         Grid::Corner::LowerLeft,
         Grid::Axis::Horizontal,
         Grid::Constraint::FixedColumnCount,
         2,
         500,
         {{0, 2}, {1, 2}, {0, 1}, {1, 1}, {0, 0}}},
        {"2 rows, columns first",
         Grid::Corner::UpperLeft,
         Grid::Axis::Vertical,
         Grid::Constraint::FixedRowCount,
         2,
         500,
         {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}},
        {"as many columns as fit",
         Grid::Corner::UpperLeft,
         Grid::Axis::Horizontal,
         Grid::Constraint::Flexible,
         1,
         332,
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
    };
    Ui::Canvas* canvas = MakeCanvas("Root");
    for (const Case& c : cases) {
        Ui::RectTransform* rect = MakeElement(canvas->GetTransform(), "Grid", {}, {c.Width, 400});
        auto* grid = rect->GetGameObject().AddComponent<Grid>();
        grid->SetCellSize({100, 50});
        grid->SetSpacing({10, 5});
        // The expected positions start 2 from the left and 3 from the top, so the first value is
        // the left padding and the third the top one.
        grid->SetPadding({2, 0, 3, 0});
        grid->SetStartCorner(c.Corner);
        grid->SetStartAxis(c.Axis);
        grid->SetConstraint(c.Constraint);
        grid->SetConstraintCount(c.Count);
        std::vector<Ui::RectTransform*> children;
        // The children start at 1 by 1, so the cell size they are checked for below must come from
        // the grid.
        for (int i = 0; i < 5; ++i)
            children.push_back(MakeElement(rect->GetTransform(), "Cell" + std::to_string(i), {}, {1, 1}));
        MakeElement(rect->GetTransform(), "Hidden", {}, {1, 1})->GetGameObject().SetActive(false);
        // Called directly, so the positions can be read without running a frame.
        grid->CalculateLayout();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const auto [column, row] = c.Cells[i];
            // The cell's middle: the padding, a step of 100 + 10 per column, and half a cell.
            // Downwards the step is 50 + 5 and the sign is negative, since the position is
            // measured from the top left anchor. Column 1, row 2 gives (162, -138).
            EXPECT_FLOAT_EQ(children[i]->AnchoredPosition().x, 2 + column * 110.0f + 50) << c.Name << " child " << i;
            EXPECT_FLOAT_EQ(children[i]->AnchoredPosition().y, -(3 + row * 55.0f + 25)) << c.Name << " child " << i;
            EXPECT_EQ(children[i]->SizeDelta(), Vector2(100, 50));
            // The grid also moves the anchors to the parent's top left corner; the positions above
            // are true only against that anchor.
            EXPECT_EQ(children[i]->AnchorMin(), Vector2(0, 1));
        }
        Engine::DestroyNow(&rect->GetGameObject());
    }

    // A child added later is placed at the end of the frame.
    Ui::RectTransform* rect = MakeElement(canvas->GetTransform(), "Grid", {}, {500, 400});
    // Cell size, spacing and padding keep their defaults here; the expected position below depends
    // on them.
    rect->GetGameObject().AddComponent<Grid>()->SetConstraint(Grid::Constraint::FixedColumnCount);
    IdleFrame();
    // Added after a frame has already passed over the empty grid, and placed at (7, 7) so that a
    // missed layout would show.
    Ui::RectTransform* late = MakeElement(rect->GetTransform(), "Late", {7, 7}, {1, 1});
    IdleFrame();
    // The middle of the first cell for a cell of 100 by 100 without padding.
    EXPECT_EQ(late->AnchoredPosition(), Vector2(50, -50));
}

// Loads a window from JSON, makes a copy of it and reads the fields back through the components,
// so names, enum words, arrays and references by path are checked together.
TEST_F(UiLayerTest, TemplatesCarryTheLayerTypesWithTheirFields)
{
    auto window = Template("ConfirmWindow", R"({"name": "ConfirmWindow", "components": [
        {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceOverlay", "sortingOrder": 7}}],
      "children": [
        {"name": "sureBtn", "components": [
            {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                                 "anchoredPosition": [0, 20], "sizeDelta": [-40, 60]}},
            {"type": "Image", "fields": {"color": [1, 0, 0, 1], "type": "Filled", "fillMethod": "Horizontal",
                                         "fillAmount": 0.25}},
            {"type": "Button", "fields": {"interactable": false}}],
         "children": [{"name": "Text", "components": [
            {"type": "Text", "fields": {"text": "<color=#09FF00FF>OK</color>", "fontSize": 22}}]}]},
        {"name": "Dropdown", "components": [
            {"type": "Dropdown", "fields": {"options": ["a", "b", "c"], "value": 1, "captionText": "Label"}}],
         "children": [{"name": "Label", "components": [{"type": "Text"}]}]},
        {"name": "InputField", "components": [
            {"type": "InputField", "fields": {"characterLimit": 3, "text": "abcdef", "textComponent": "Text",
                                              "placeholder": "Placeholder"}}],
         "children": [{"name": "Text", "components": [{"type": "Text"}]},
                      {"name": "Placeholder", "components": [{"type": "Text", "fields": {"text": "name"}}]}]},
        {"name": "Grid", "components": [
            {"type": "GridLayoutGroup", "fields": {"cellSize": [80, 40], "startCorner": "LowerRight",
                                                   "constraint": "FixedRowCount", "constraintCount": 3}}]}]})");
    ASSERT_NE(window, nullptr);
    // Read before the bad template at the end of the test, which writes an error of its own on
    // purpose.
    EXPECT_EQ(Engine::Console::ErrorCount(), 0u);
    Engine::GameObject* copy = Engine::Instantiate(*window);
    ASSERT_NE(copy, nullptr);
    IdleFrame();

    EXPECT_EQ(copy->GetComponent<Ui::Canvas>()->SortingOrder(), 7);
    Engine::Transform& root = copy->GetTransform();
    Engine::GameObject& sure = root.Find("sureBtn")->GetGameObject();
    // The anchors span the parent's full width and no height: 800 - 40 = 760 wide and 0 + 60 = 60
    // high. The pivot is at the middle of the lower edge, so the corner is at (-380, 0).
    ExpectRect(sure.GetComponent<Ui::RectTransform>()->Rect(), -380, 0, 760, 60, "sureBtn");
    EXPECT_EQ(sure.GetComponent<Ui::Image>()->GetFillMethod(), Ui::Image::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(sure.GetComponent<Ui::Image>()->FillAmount(), 0.25f);
    EXPECT_FALSE(sure.GetComponent<Ui::Button>()->Interactable());
    auto* sureText = root.Find("sureBtn/Text")->GetGameObject().GetComponent<Ui::Text>();
    EXPECT_EQ(sureText->PlainText(), "OK");
    EXPECT_EQ(sureText->FontSize(), 22);

    // References by path find the copy's own children.
    auto* dropdown = root.Find("Dropdown")->GetGameObject().GetComponent<Ui::Dropdown>();
    EXPECT_EQ(dropdown->CaptionText(), root.Find("Dropdown/Label")->GetGameObject().GetComponent<Ui::Text>());
    // Options count from 0, so value 1 is "b". The label had no text in the template; the
    // drop-down wrote it.
    EXPECT_EQ(dropdown->CaptionText()->GetText(), "b");
    auto* field = root.Find("InputField")->GetGameObject().GetComponent<Ui::InputField>();
    // The limit of 3 applies to text from a template too, and the cut text reaches the text
    // component as well.
    EXPECT_EQ(field->GetText(), "abc");
    EXPECT_EQ(field->TextComponent()->GetText(), "abc");
    // The placeholder is switched off while the field holds "abc"; its component is disabled, and
    // the object itself is still there.
    EXPECT_FALSE(field->Placeholder()->Enabled());
    field->SetText("");
    EXPECT_TRUE(field->Placeholder()->Enabled());
    auto* grid = root.Find("Grid")->GetGameObject().GetComponent<Ui::GridLayoutGroup>();
    EXPECT_EQ(grid->StartCorner(), Ui::GridLayoutGroup::Corner::LowerRight);
    EXPECT_EQ(grid->ConstraintCount(), 3);

    // A bad value is one error naming the field, not a crash.
    EXPECT_EQ(Template("Bad", R"({"components": [{"type": "Canvas", "fields": {"renderMode": "Sideways"}}]})"),
              nullptr);
    // Checks a part of the message that names the field, so the rest of the wording may change.
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "renderMode should be"));
}

// Two copies of one template are changed separately, to show that a reference inside a copy leads
// to that copy's own objects and neither to the template nor to the other copy.
TEST_F(UiLayerTest, EachCopyOfATemplateWiresItsOwnTree)
{
    auto tabs = Template("Tabs", R"({"name": "toggleBtn", "components": [{"type": "Canvas"}, {"type": "ToggleGroup"}],
      "children": [
        {"name": "weaponBtn", "components": [{"type": "Image"}, {"type": "Toggle", "fields": {"isOn": true, "group": ""}}]},
        {"name": "robotBtn", "components": [{"type": "Image"}, {"type": "Toggle", "fields": {"group": ""}}]}]})");
    ASSERT_NE(tabs, nullptr);
    Ui::Canvas* first = Ui::Canvas::CreateFromTemplate(*tabs, "First");
    Ui::Canvas* second = Ui::Canvas::CreateFromTemplate(*tabs, "Second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The name passed in replaces the template's own, "toggleBtn".
    EXPECT_EQ(first->Name(), "First");
    IdleFrame();
    // Neither the path nor the component is checked for null, so a path must name a child that
    // carries a Toggle.
    const auto toggle = [](Ui::Canvas* canvas, const char* path) {
        return canvas->GetTransform().Find(path)->GetGameObject().GetComponent<Ui::Toggle>();
    };
    int heard = 0;
    toggle(first, "robotBtn")->OnValueChanged().AddListener([&heard](bool) { ++heard; });
    // Switching this on makes the first copy's group switch weaponBtn off. The second copy's
    // weaponBtn stays on, which it would not if both copies shared a group.
    toggle(first, "robotBtn")->SetIsOn(true);
    EXPECT_FALSE(toggle(first, "weaponBtn")->IsOn());
    EXPECT_TRUE(toggle(second, "weaponBtn")->IsOn()) << "the other copy's group is its own";
    // The listener sits on robotBtn alone, so weaponBtn going off is not counted.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(toggle(first, "robotBtn")->Group(), first->GetGameObject().GetComponent<Ui::ToggleGroup>());

    // A copy of a live element starts without the original's listeners.
    Engine::GameObject* again = Engine::Instantiate(toggle(first, "robotBtn")->GetGameObject());
    again->GetComponent<Ui::Toggle>()->SetIsOn(false);
    EXPECT_EQ(heard, 1);

    auto plain = Template("Plain", R"({"name": "NoCanvas"})");
    // The template itself loads; it is the canvas that cannot be made from it. The caller gets
    // null and the reason goes to the console.
    EXPECT_EQ(Ui::Canvas::CreateFromTemplate(*plain, "X"), nullptr);
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "has no canvas at its root"));
}

}
}
