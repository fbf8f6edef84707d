// The waiting hint, the notice line, the frame-rate texts and the curve
// printer.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/Helper.h"
#include "LoadingTestSupport.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/GUI.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/FPSCounter.h"
#include "frontend/Frames.h"
#include "frontend/LoadingNotice.h"
#include "frontend/PrintCurve.h"
#include "frontend/UILoadingHint.h"

namespace FrontendTests {
namespace {

using Engine::ConsoleLevel;
using Engine::GameObject;

// Expected texts come from the dictionary, so the tests hold whatever the wording of an entry is.
std::string Dict(int id) { return StrDictionaryProvider::Instance().GetDictString(id); }

class SmallWidgetsTest : public LoadingTest {
protected:
    // A template from text, under the test's own resource root.
    std::shared_ptr<Engine::ObjectTemplate> Template(const std::string& json)
    {
        std::filesystem::path root = m_Folder / "Resources";
        std::filesystem::create_directories(root);
        std::ofstream(root / "Widget.prefab") << json;
        // Each call writes the same file name, so the cache is dropped first; a second call could
        // otherwise get the earlier template. The resource root stays on the test's folder
        // afterwards.
        Engine::Resources::Clear();
        Engine::Resources::SetRoot(root.string());
        // Null when the loader refuses the text, which the tests of bad fields rely on.
        return Engine::Resources::Load<Engine::ObjectTemplate>("Widget");
    }
};

TEST_F(SmallWidgetsTest, TheHintCountsOneToSixDotsEveryPointThreeSecondsOfRealTime)
{
    auto screen = Engine::Resources::Load<Engine::ObjectTemplate>("UI/LoadingScreen");
    ASSERT_NE(screen, nullptr);
    GameObject* hint = &Engine::Instantiate(*screen)->GetTransform().Find("Hint")->GetGameObject();
    auto* label = hint->GetComponent<Ui::UILabel>();
    // Paused: the hint runs on real time.
    Engine::Time::SetTimeScale(0.0f);
    std::vector<std::string> shown;
    // Each step is two frames of 0.15 s: the first must leave the text alone, the second reaches
    // 0.3 s and adds a dot. Eight steps go past the sixth dot and back to one and two.
    for (int step = 0; step < 8; ++step) {
        RunFrames(1, 0.15f);
        EXPECT_EQ(label->Text(), step == 0 ? "" : shown.back()) << "changed after 0.15 s at step " << step;
        RunFrames(1, 0.15f);
        shown.push_back(label->Text());
    }
    std::string base = Dict(UILoadingHint::c_HintTextId);
    // With an empty base the comparison would pass on dots alone.
    ASSERT_FALSE(base.empty());
    std::vector<std::string> expected;
    for (int dots : {1, 2, 3, 4, 5, 6, 1, 2})
        expected.push_back(base + std::string(dots, '.'));
    EXPECT_EQ(shown, expected);
}

TEST_F(SmallWidgetsTest, TheHintTakesOneStepForALongFrame)
{
    GameObject* object = Engine::CreateGameObject("Hint");
    auto* label = object->AddComponent<Ui::UILabel>();
    auto* hint = object->AddComponent<UILoadingHint>();
    hint->LblHint().Set(label);
    // More than sixteen intervals of 0.3 s fit into this frame, yet the hint moves on by one dot
    // only.
    RunFrames(1, 5.0f);
    EXPECT_EQ(label->Text(), Dict(144) + ".");
    // The count is already that of the next step: one dot is shown and two are due.
    EXPECT_EQ(hint->Amount(), 2);
    EXPECT_FLOAT_EQ(hint->GetDelta(), 0.3f);
    // Without a label it still counts.
    hint->LblHint().Clear();
    RunFrames(1, 0.3f);
    EXPECT_EQ(hint->Amount(), 3);
    EXPECT_EQ(Engine::Console::ErrorCount(), 0u);
}

// A negative count is stopped as the template loads, so no object is made from it. A count of 0 is
// accepted, and the first step then shows one dot.
TEST_F(SmallWidgetsTest, AHintWithANegativeCountIsRefused)
{
    EXPECT_EQ(Template(R"({"components": [{"type": "UILoadingHint", "fields": {"m_Amount": -3}}]})"), nullptr);
    EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Error, "field m_Amount should be 0 or more, got -3"));
    auto zero = Template(
        R"({"components": [{"type": "UILabel"}, {"type": "UILoadingHint", "fields": {"m_Amount": 0, "lblHint": ""}}]})");
    ASSERT_NE(zero, nullptr);
    GameObject* object = Engine::Instantiate(*zero);
    RunFrames(1, 0.3f);
    EXPECT_EQ(object->GetComponent<Ui::UILabel>()->Text(), Dict(144) + ".");
}

TEST_F(SmallWidgetsTest, TheNoticeShowsOneOfTheTenTipsWhenAskedByName)
{
    auto screen = Engine::Resources::Load<Engine::ObjectTemplate>("UI/LoadingScreen");
    ASSERT_NE(screen, nullptr);
    GameObject* object = Engine::Instantiate(*screen);
    auto* label = object->GetTransform().Find("Notice")->GetGameObject().GetComponent<Ui::UILabel>();
    std::set<std::string> tips;
    for (int id = LoadingNotice::c_FirstNoticeId; id <= LoadingNotice::c_LastNoticeId; ++id)
        tips.insert(Dict(id));
    // Equal texts would merge in the set, so a size of ten shows that every id in the range has a
    // text of its own.
    ASSERT_EQ(tips.size(), 10u);
    // A fixed seed makes the 200 draws the same in every run.
    Helper::Random::Seed(7);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(object->SendMessage("NoticeChange"));
        ASSERT_TRUE(tips.count(label->Text())) << label->Text();
        seen.insert(label->Text());
    }
    // Both ends of the range come up.
    EXPECT_EQ(seen, tips);
    // No per-frame work.
    label->SetText("kept");
    RunFrames(5);
    EXPECT_EQ(label->Text(), "kept");
}

// Calling NoticeChange with no label set must log an error that names the object and the field,
// and must not crash.
TEST_F(SmallWidgetsTest, ANoticeWithoutItsLabelSaysSo)
{
    GameObject* object = Engine::CreateGameObject("Notice");
    object->AddComponent<LoadingNotice>()->NoticeChange();
    EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Error, "LoadingNotice 'Notice': no notice label (noticeTf)"));
}

class FramesTest : public SmallWidgetsTest {
protected:
    // Without a target m_Text stays null, so only tests that pass true may read it.
    Frames* Make(bool withTarget)
    {
        GameObject* object = Engine::CreateGameObject("Overlay");
        auto* frames = object->AddComponent<Frames>();
        if (withTarget)
            frames->Target().Set(m_Text = object->AddComponent<Ui::Text>());
        return frames;
    }
    Ui::Text* m_Text = nullptr;
};

TEST_F(FramesTest, ShowsTheAverageRateEachHalfSecondOfGameTime)
{
    Make(true);
    // Three frames make 0.375 s, short of the half second, so nothing is shown yet. The fourth
    // reaches 0.5 s exactly, as 0.125 has no rounding error, and 4 / 0.5 gives 8.
    RunFrames(3, 0.125f);
    EXPECT_EQ(m_Text->GetText(), "");
    RunFrames(1, 0.125f);
    EXPECT_EQ(m_Text->GetText(), "8");
    // Half speed: half the game time per frame, the same rate shown, half as often.
    Engine::Time::SetTimeScale(0.5f);
    // Four frames are 0.2 s of game time at half speed, so the old text stays.
    RunFrames(4, 0.1f);
    EXPECT_EQ(m_Text->GetText(), "8");
    RunFrames(6, 0.1f);
    // Ten frames of 0.05 s game time fill the half second. Counted per game second the rate would
    // be 20; the 10 shown is the rate in real time.
    EXPECT_EQ(m_Text->GetText(), "10");
}

TEST_F(FramesTest, FramesWithoutGameTimeAreLeftOut)
{
    Make(true);
    RunFrames(2, 0.125f);
    Engine::Time::SetTimeScale(0.0f);
    RunFrames(3, 0.125f);
    RunFrames(2, 0.0f);
    Engine::Time::SetTimeScale(1.0f);
    RunFrames(2, 0.125f);
    // Two frames before the pause and two after it fill 0.5 s, hence 8. Had the five frames
    // between them been counted, nine frames would have given 18.
    EXPECT_EQ(m_Text->GetText(), "8");
}

TEST_F(FramesTest, WithoutATextElementItSwitchesItselfOff)
{
    Frames* frames = Make(false);
    RunFrames(1);
    EXPECT_FALSE(frames->Enabled());
    EXPECT_EQ(Engine::Console::ErrorCount(), 0u);

    // A target that is named but not found also switches the component off, but it is logged as an
    // error, unlike a target that was never set.
    auto authored = Template(
        R"({"name": "Overlay", "components": [{"type": "Frames", "fields": {"m_Target": "Label", "m_UpdateInterval": 1}}]})");
    ASSERT_NE(authored, nullptr);
    GameObject* copy = Engine::Instantiate(*authored);
    RunFrames(1);
    EXPECT_FALSE(copy->GetComponent<Frames>()->Enabled());
    EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Error, "Frames 'Overlay(Clone)': m_Target names no Text"));
}

TEST_F(SmallWidgetsTest, TheFpsLabelShowsTheRateOfEachSecondNearTheBottomRight)
{
    Engine::Screen::SetResolution(800, 600, false);
    GameObject* root = Engine::CreateGameObject("GfxGameRoot");
    auto* counter = root->AddComponent<FPSCounter>();
    RunFrames(1, 0.25f);
    ASSERT_EQ(Ui::GUI::Labels().size(), 1u);
    EXPECT_EQ(Ui::GUI::Labels()[0].Text, "");
    RunFrames(3, 0.25f);
    // The fourth frame completes the second but is left out of it, so 3 frames over 1 s are shown.
    // It counts towards the next second, which therefore reaches 4.
    EXPECT_EQ(counter->Text(), "FPS: 3.00");
    RunFrames(4, 0.25f);
    EXPECT_EQ(counter->Text(), "FPS: 4.00");
    ASSERT_EQ(Ui::GUI::Labels().size(), 1u);
    EXPECT_EQ(Ui::GUI::Labels()[0].Text, "FPS: 4.00");
    // The box starts 100 pixels from the right edge and 45 above the bottom: 800 - 100 = 700 and
    // 600 - 45 = 555.
    EXPECT_EQ(Ui::GUI::Labels()[0].Position, (Ui::Rect{700, 555, 100, 20}));
    // The box follows the screen.
    Engine::Screen::SetResolution(1280, 720, false);
    RunFrames(1, 0.25f);
    EXPECT_EQ(Ui::GUI::Labels()[0].Position, (Ui::Rect{1180, 675, 100, 20}));
    // The frame that crosses the second is not counted in its own rate:
    // 4 frames over 0.25 + 3 x 1/3 s.
    RunFrames(3, 1.0f / 3.0f);
    EXPECT_EQ(counter->Text(), "FPS: 3.20");
}

TEST_F(SmallWidgetsTest, TheCurvePrinterWritesEveryKeyOnceInCurveOrder)
{
    auto authored = Template(R"({"components": [{"type": "PrintCurve",
        "fields": {"m_Curve": [[1, 2, 0.5, "Infinity"], [0, 0], [2.25, -1, -0.125, 3]]}}]})");
    ASSERT_NE(authored, nullptr);
    Engine::Instantiate(*authored);
    // Cleared after the copy is made, so the one line found below was written during the three
    // frames, and a printer that repeats itself would show up.
    Engine::Console::Clear();
    RunFrames(3);
    std::vector<std::string> lines = Engine::Console::Texts(ConsoleLevel::Log);
    ASSERT_EQ(lines.size(), 1u);
    // The keys are authored with times 1, 0, 2.25 and come out sorted by time. The key given as
    // [0, 0] gets 0 for both missing numbers, and "Infinity" is a string because JSON has no such
    // number.
    EXPECT_EQ(lines[0], "keyframe(0, 0, 0, 0);\nkeyframe(1, 2, 0.5, Infinity);\nkeyframe(2.25, -1, -0.125, 3);\n");
}

TEST_F(SmallWidgetsTest, TheCurvePrinterWithoutACurveWritesNothing)
{
    Engine::CreateGameObject("Tuning")->AddComponent<PrintCurve>();
    Engine::Console::Clear();
    RunFrames(2);
    // Lines of every level are checked, so a missing curve must not raise an error either.
    EXPECT_TRUE(Engine::Console::Lines().empty());
}

TEST_F(SmallWidgetsTest, ABadCurveIsRefusedWithTheKeyNamed)
{
    // In turn: an object in place of the list, a key with one number, an infinite time, a key with
    // three numbers, and a time far beyond the range of a float.
    const char* bad[] = {
        R"({"components": [{"type": "PrintCurve", "fields": {"m_Curve": {"time": 0}}}]})",
        R"({"components": [{"type": "PrintCurve", "fields": {"m_Curve": [[0, 0], [1]]}}]})",
        R"({"components": [{"type": "PrintCurve", "fields": {"m_Curve": [[0, 0], ["Infinity", 1]]}}]})",
        R"({"components": [{"type": "PrintCurve", "fields": {"m_Curve": [[0, 0, 1]]}}]})",
        R"({"components": [{"type": "PrintCurve", "fields": {"m_Curve": [[1e300, 0]]}}]})",
    };
    for (const char* json : bad) {
        SCOPED_TRACE(json);
        // Otherwise the error of the previous entry would satisfy the check for this one.
        Engine::Console::Clear();
        EXPECT_EQ(Template(json), nullptr);
        EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Error, "m_Curve"));
    }
}

}
}
