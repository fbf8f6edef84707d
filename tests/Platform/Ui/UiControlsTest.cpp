// Buttons, the event listener, toggles, inputs and bars, driven by code
// and by injected pointers and typing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UIInput.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UIScrollBar.h"
#include "Platform/Ui/UISlider.h"
#include "Platform/Ui/UIToggle.h"
#include "UiFixture.h"

namespace UiTests {
namespace {

// Adds nothing to UiTest but a suite name of its own; the pointer and typing helpers come from
// there.
class UiControlsTest : public UiTest { };

// Handlers run in the order they were added. A second Add under a known key keeps the first
// handler, and the number returned by Add is what Remove takes.
TEST_F(UiControlsTest, TheClickListAddsOnceByKeyReplacesAndRemovesInsideAHandler)
{
    Ui::UIPanel* shop = MakePanel("Shop", 0);
    Ui::UISprite* sprite = MakeSprite("Buy", shop->GetGameObject(), 0, 0, 0);
    auto* button = sprite->GetGameObject().AddComponent<Ui::UIButton>();
    std::vector<std::string> calls;
    // Declared ahead of the handler, which captures it by reference: the number exists only once
    // Add has returned, but the handler reads it later, during a tap.
    int removable = 0;
    button->onClick.Add([&] { calls.push_back("price"); }, "price");
    button->onClick.Add([&] { calls.push_back("price again"); }, "price");  // the same key: kept once
    removable = button->onClick.Add([&] {
        calls.push_back("once");
        button->onClick.Remove(removable);
    });
    // Added after the handler that removes itself, so it shows that a removal in the middle of a
    // raise doesn't skip the next one. Current is set only while the handlers run and is null
    // again after the tap.
    button->onClick.Add([&] {
        calls.push_back("reads " + Ui::UIButton::Current()->Name() + " " + Ui::UICamera::CurrentObject()->Name());
    });
    Tap(400, 320);
    Tap(400, 320);
    EXPECT_EQ(calls, (std::vector<std::string>{"price", "once", "reads Buy Buy", "price", "reads Buy Buy"}));
    EXPECT_EQ(Ui::UIButton::Current(), nullptr);

    calls.clear();
    // Set drops all handlers added before, including the keyed one.
    button->onClick.Set([&] { calls.push_back("only"); });
    Tap(400, 320);
    EXPECT_EQ(calls, (std::vector<std::string>{"only"}));

    // Disabled, the button raises nothing and shows its disabled look.
    calls.clear();
    button->SetDisabledColor({0.25f, 0.25f, 0.25f, 1.0f});
    // The look changes at once, without a frame. The collider goes off with the button, so the
    // pointer no longer finds it.
    button->SetIsEnabled(false);
    Tap(400, 320);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(button->GetState(), Ui::UIButton::State::Disabled);
    EXPECT_EQ(sprite->GetColor(), (Engine::Color{0.25f, 0.25f, 0.25f, 1.0f}));
    EXPECT_FALSE(sprite->GetGameObject().GetComponent<Engine::BoxCollider>()->Enabled());
}

TEST_F(UiControlsTest, AButtonShowsItsStateSpritesAndScalesWhilePressed)
{
    auto atlas = MakeAtlas("Buttons", {"btn", "btn_down", "btn_off"});
    Ui::UISprite* sprite = MakeSprite("Ok", *m_Root, 0, 0, 0);
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName("btn");
    auto* button = sprite->GetGameObject().AddComponent<Ui::UIButton>();
    button->SetPressedSprite("btn_down");
    button->SetDisabledSprite("btn_off");
    button->SetPressedScale({1.1f, 1.1f, 1.0f});
    RunFrames(1);
    // The press is held so that the pressed sprite and scale can be seen; the release must bring
    // back both, not just the sprite.
    Touch(0, Engine::TouchPhase::Began, 400, 320);
    EXPECT_EQ(sprite->SpriteName(), "btn_down");
    EXPECT_FLOAT_EQ(sprite->GetTransform().LocalScale().x, 1.1f);
    Touch(0, Engine::TouchPhase::Ended, 400, 320);
    EXPECT_EQ(sprite->SpriteName(), "btn");
    EXPECT_FLOAT_EQ(sprite->GetTransform().LocalScale().x, 1.0f);
    button->SetIsEnabled(false);
    EXPECT_EQ(sprite->SpriteName(), "btn_off");
    button->SetIsEnabled(true);
    // The name is one already used for another state, so this shows that the new normal sprite is
    // drawn at once on an enabled button.
    button->SetNormalSprite("btn_off");
    EXPECT_EQ(sprite->SpriteName(), "btn_off");
}

TEST_F(UiControlsTest, TheListenerPassesTheObjectAndItsListsReplaceAndRemove)
{
    Ui::UISprite* cell = MakeSprite("Cell", *m_Root, 0, 0, 0);
    // Get adds a listener if the object has none and otherwise returns the one there, so callers
    // share the same handler lists.
    Ui::UIEventListener* listener = Ui::UIEventListener::Get(cell->GetGameObject());
    EXPECT_EQ(Ui::UIEventListener::Get(cell->GetGameObject()), listener);
    std::vector<std::string> seen;
    int first = listener->onClick.Add([&](Engine::GameObject* object) { seen.push_back("a " + object->Name()); });
    listener->onClick.Add([&](Engine::GameObject* object) { seen.push_back("b " + object->Name()); });
    listener->onPress.Add([&](Engine::GameObject*, bool pressed) { seen.push_back(pressed ? "down" : "up"); });
    Tap(400, 320);
    // One tap raises press, release and then click, and the click handlers keep the order in which
    // they were added.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "a Cell", "b Cell"}));
    seen.clear();
    listener->onClick.Remove(first);
    Tap(400, 320);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "b Cell"}));
    seen.clear();
    listener->onClick.Clear();
    listener->onPress.Set([&](Engine::GameObject*, bool) { seen.push_back("replaced"); });
    Tap(400, 320);
    // The press list fires for both press and release, so one tap calls the replacement twice; the
    // cleared click list adds nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"replaced", "replaced"}));
}

// The tabs sit at root x -200, 0 and 200, which is screen x 200, 400 and 600. A toggle in a group
// turns the lit one off before it reports itself on, and only those whose value changed raise
// anything.
TEST_F(UiControlsTest, AToggleGroupKeepsOneOnWithOneChangePerChange)
{
    Ui::UIPanel* tabs = MakePanel("Tabs", 0);
    std::vector<Ui::UIToggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        Ui::UISprite* tab = MakeSprite("Tab" + std::to_string(i), tabs->GetGameObject(), 0, -200.0f + 200.0f * i, 0);
        auto* toggle = tab->GetGameObject().AddComponent<Ui::UIToggle>();
        toggle->SetGroup(7);
        Ui::UISprite* mark = MakeSprite("Mark", tab->GetGameObject(), 1, -200.0f + 200.0f * i, 0, 20, 20, false);
        toggle->SetActiveSprite(mark);
        // The handler captures only the shared list and asks Current which toggle changed, so the
        // same code serves all three.
        toggle->onChange.Add([&changes] {
            Ui::UIToggle* current = Ui::UIToggle::Current();
            changes.push_back(current->Name() + (current->Value() ? " on" : " off"));
        });
        toggles.push_back(toggle);
    }
    // Nothing was lit before, so there is no "off" entry from the other two.
    toggles[0]->SetValue(true);
    EXPECT_EQ(changes, (std::vector<std::string>{"Tab0 on"}));

    struct Case {
        float ScreenX;
        std::vector<std::string> Changes;
        const char* Lit;
    };
    const std::vector<Case> cases = {
        {600, {"Tab0 off", "Tab2 on"}, "Tab2"},
        {600, {}, "Tab2"},  // a lit tab stays lit
        {400, {"Tab2 off", "Tab1 on"}, "Tab1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ScreenX);
        changes.clear();
        Tap(c.ScreenX, 320);
        EXPECT_EQ(changes, c.Changes);
        ASSERT_NE(Ui::UIToggle::GetActiveToggle(7), nullptr);
        EXPECT_EQ(Ui::UIToggle::GetActiveToggle(7)->Name(), c.Lit);
        for (Ui::UIToggle* toggle : toggles) {
            auto* mark = toggle->GetTransform().Find("Mark")->GetGameObject().GetComponent<Ui::UISprite>();
            // The mark is shown through its alpha, compared exactly right after the tap, so it
            // must switch without a fade.
            EXPECT_EQ(mark->Alpha(), toggle->Name() == c.Lit ? 1.0f : 0.0f);
        }
    }
    EXPECT_EQ(Ui::UIToggle::Current(), nullptr);

    // Outside a group a click flips; the group may allow none.
    changes.clear();
    // Tab1 is still lit from the last row. With this option its own click may turn it off, leaving
    // the group with no active toggle.
    toggles[1]->SetOptionCanBeNone(true);
    Tap(400, 320);
    EXPECT_EQ(changes, (std::vector<std::string>{"Tab1 off"}));
    EXPECT_EQ(Ui::UIToggle::GetActiveToggle(7), nullptr);
}

// Value holds the raw text, while the label's text has the markup escaped. Typing reaches an input
// only while it is the selection, which a tap on its collider sets.
TEST_F(UiControlsTest, AnInputTakesTypedTextOnlyWithTheFocusUpToItsLimit)
{
    Ui::UISprite* field = MakeSprite("Name", *m_Root, 0, 0, 0, 200, 40);
    auto* label = Ui::UITools::AddChild(field->GetGameObject(), "Label")->AddComponent<Ui::UILabel>();
    auto* input = field->GetGameObject().AddComponent<Ui::UIInput>();
    input->SetLabel(label);
    input->SetDefaultText("Enter a name");
    input->SetCharacterLimit(6);
    std::vector<std::string> events;
    input->onChange.Add([&] { events.push_back("change " + Ui::UIInput::Current()->Value()); });
    input->onSubmit.Add([&] { events.push_back("submit " + Ui::UIInput::Current()->Value()); });
    EXPECT_EQ(label->Text(), "Enter a name");

    Type("ignored");  // no focus yet
    EXPECT_EQ(input->Value(), "");

    Tap(400, 320);
    EXPECT_TRUE(input->IsSelected());
    EXPECT_EQ(Ui::UIInput::Selection(), input);
    struct Case {
        const char* Typed;
        const char* Value;
        const char* Shown;
    };
    // The rows build on one another, each starting from the value the last one left. "Al[f]" has
    // five characters, so only the x of "xyz" fits; the seven backspaces that follow meet six
    // characters, and the spare one does nothing.
    const Case cases[] = {
        {"Bo", "Bo", "Bo"},
        {"\b\bAl", "Al", "Al"},
        {"[f]", "Al[f]", "Al[[]f]"},    // markup the player types prints as typed
        {"xyz", "Al[f]x", "Al[[]f]x"},  // the limit: six characters
        {"\b\b\b\b\b\b\b", "", ""},
        {"名字\t", "名字", "名字"},  // control characters are not text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        Type(c.Typed);
        EXPECT_EQ(input->Value(), c.Value);
        EXPECT_EQ(label->Text(), c.Shown);
    }
    events.clear();
    // The exclamation mark is inserted and raises a change; the line break isn't inserted but
    // submits the value. The limit counts characters, not bytes: these three take seven bytes in
    // UTF-8 and still fit within six.
    Type("!\n");
    EXPECT_EQ(events, (std::vector<std::string>{"change 名字!", "submit 名字!"}));
    EXPECT_EQ(label->PrintedText(), "名字!");

    // Another press elsewhere takes the focus away.
    Tap(5, 5);
    EXPECT_FALSE(input->IsSelected());
    Type("more");
    EXPECT_EQ(input->Value(), "名字!");
    input->SetValue("");
    EXPECT_EQ(label->Text(), "Enter a name");
    // Text set by code is cut to the same limit as typed text, here from eight characters to six.
    input->SetValue("abcdefgh");
    EXPECT_EQ(input->Value(), "abcdef");
}

// Broken byte sequences are dropped while the good characters around them stay, both for typing
// and for SetValue.
TEST_F(UiControlsTest, AnInputKeepsOnlyWellFormedTextTypedOrSet)
{
    Ui::UISprite* field = MakeSprite("Name", *m_Root, 0, 0, 0, 200, 40);
    auto* label = Ui::UITools::AddChild(field->GetGameObject(), "Label")->AddComponent<Ui::UILabel>();
    auto* input = field->GetGameObject().AddComponent<Ui::UIInput>();
    input->SetLabel(label);
    Tap(400, 320);
    ASSERT_TRUE(input->IsSelected());
    struct Case {
        const char* Name;
        const char* Typed;
        const char* Value;
    };
    // The rows add to one value, so a row that types only broken bytes must repeat the last
    // result. Some literals are split in two because a hex escape takes in all hex digits after
    // it: without the break, the letter b would become part of the escape.
    const Case cases[] = {
        {"a byte that leads nothing", "A\xFF" "b", "Ab"},
        {"a stray continuation byte", "\x80" "c", "Abc"},
        {"a cut character before ASCII", "\xE5\x90" "d", "Abcd"},
        {"an overlong slash", "\xC0\xAF", "Abcd"},
        {"a surrogate", "\xED\xA0\x80", "Abcd"},
        {"a whole character", "\xE5\x90\x8D", "Abcd\xE5\x90\x8D"},
        {"a cut character at the end", "\xE5\x90", "Abcd\xE5\x90\x8D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Type(c.Typed);
        EXPECT_EQ(input->Value(), c.Value);
        EXPECT_EQ(label->PrintedText(), c.Value);
    }
    // The same filter applies to text set by code: both trailing bytes go, the second because it
    // starts a character that never continues.
    input->SetValue("Bob\xFE\xC3");
    EXPECT_EQ(input->Value(), "Bob");
}

TEST_F(UiControlsTest, BarsClampSnapAndRaiseTheirChanges)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    auto* object = Ui::UITools::AddChild(*m_Root, "Bar");
    auto* bar = object->AddComponent<Ui::UIProgressBar>();
    Ui::UISprite* fill = MakeSprite("Fill", *object, 0, 0, 0, 200, 20, false);
    fill->SetType(Ui::UIBasicSprite::Type::Filled);
    bar->SetForegroundWidget(fill);
    std::vector<float> changes;
    bar->onChange.Add([&] { changes.push_back(Ui::UIProgressBar::Current()->Value()); });
    struct Case {
        int Steps;
        float Set;
        float Value;
        bool Changed;
    };
    // The order matters, as each row starts from the last value: 1.5 raises nothing because
    // infinity has already filled the bar. Infinity can be clamped, but NaN has no place in the
    // range, so it is refused with an error and the value stays.
    const Case cases[] = {{0, 0.25f, 0.25f, true}, {0, 0.25f, 0.25f, false}, {0, -1.0f, 0.0f, true},
                          {0, inf, 1.0f, true},    {0, 1.5f, 1.0f, false},   {5, 0.3f, 0.25f, true},
                          {5, 0.65f, 0.75f, true}, {5, 0.8f, 0.75f, false},  {0, std::nanf(""), 0.75f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Set);
        changes.clear();
        if (bar->NumberOfSteps() != c.Steps)
            bar->SetNumberOfSteps(c.Steps);
        // Changing the number of steps may itself move the value and raise a change, so the list
        // is emptied again and holds only what SetValue raises.
        changes.clear();
        bar->SetValue(c.Set);
        EXPECT_EQ(bar->Value(), c.Value);
        EXPECT_EQ(changes, c.Changed ? std::vector<float>{c.Value} : std::vector<float>{});
        EXPECT_EQ(fill->FillAmount(), c.Value);
    }
    EXPECT_TRUE(
        Engine::Console::Contains(Engine::ConsoleLevel::Error, "UIProgressBar 'Bar': the value is not a number"));

    // A new foreground shows the value at once; a plain sprite by its region.
    Ui::UISprite* other = MakeSprite("Other", *object, 0, 0, 0, 200, 20, false);
    bar->SetForegroundWidget(other);
    // The region reads left, bottom, right, top, so a value of 0.75 draws the left three quarters
    // of the sprite.
    EXPECT_EQ(other->DrawRegion(), (Engine::Vector4{0.0f, 0.0f, 0.75f, 1.0f}));

    auto* scroll = Ui::UITools::AddChild(*m_Root, "Scroll")->AddComponent<Ui::UIScrollBar>();
    Ui::UISprite* handle = MakeSprite("Handle", scroll->GetGameObject(), 0, 0, 0, 20, 200, false);
    scroll->SetFillDirection(Ui::UIProgressBar::FillDirection::BottomToTop);
    scroll->SetForegroundWidget(handle);
    scroll->SetBarSize(0.5f);
    scroll->SetValue(0.5f);
    // A handle of size 0.5 has 1 - 0.5 = 0.5 left to travel. At value 0.5 it starts at 0.25 and
    // ends at 0.75, here on the vertical axis because the bar fills from bottom to top.
    EXPECT_EQ(handle->DrawRegion(), (Engine::Vector4{0.0f, 0.25f, 1.0f, 0.75f}));
}

TEST_F(UiControlsTest, ASliderFollowsThePointerAlongItsForeground)
{
    auto* object = Ui::UITools::AddChild(*m_Root, "Volume");
    auto* slider = object->AddComponent<Ui::UISlider>();
    Ui::UISprite* track = MakeSprite("Track", *object, 0, 0, 0, 200, 20);
    slider->SetForegroundWidget(track);
    // The track's collider passes its notifications to the slider's object.
    auto* listener = Ui::UIEventListener::Get(track->GetGameObject());
    // The touch lands on the track, a child of the slider's object, so without these two handlers
    // the slider would hear neither the press nor the drag.
    listener->onPress.Add([slider](Engine::GameObject*, bool pressed) {
        Ui::UICamera::SimulatePress(&slider->GetGameObject(), pressed);
    });
    listener->onDrag.Add([slider](Engine::GameObject*, Engine::Vector2 delta) {
        Ui::UICamera::Notify(&slider->GetGameObject(), "OnDrag", delta);
    });
    // The track is 200 wide around screen x 400, so it runs from 300 to 500: 350 is a quarter
    // along, 450 three quarters, and 700 lies past the end and is held at 1.
    Touch(0, Engine::TouchPhase::Began, 350, 320);  // root x -50: a quarter along
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    Touch(0, Engine::TouchPhase::Moved, 450, 320);
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    Touch(0, Engine::TouchPhase::Moved, 700, 320);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    // Ends the touch, so that no finger is left down when the test is over.
    Touch(0, Engine::TouchPhase::Ended, 700, 320);
}

}
}
