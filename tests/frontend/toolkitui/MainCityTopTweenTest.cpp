// The main city's top bar tween: the ends its position tweens get by group
// and direction, and which tweens Up and Down play, in which direction.

#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenPosition.h"
#include "ToolkitFixture.h"
#include "frontend/toolkitui/MainCityTopTween.h"

namespace FrontendTests {
namespace {

using Engine::Vector3;

// Hangs tweens under a bar, puts them in its public lists, and checks what the bar makes of them.
// MakeBar comes first, because Moved parents each tween to m_Bar. The lists are filled before the
// first RunFrames, after which the tween ends and group counts are checked. Up and Down are then
// judged by which tweens are enabled, their direction, and where they finish.
class MainCityTopTweenTest : public ToolkitFixture {
protected:
    MainCityTopTween* MakeBar()
    {
        m_Bar = Engine::CreateGameObject("MainCity");
        m_Bar->GetTransform().SetParent(&UIRoot()->GetTransform(), false);
        return m_Bar->AddComponent<MainCityTopTween>();
    }
    // A child at `at` carrying a tween of type T in `group`.
    template <class T>
    T* Moved(const char* name, Vector3 at, int group)
    {
        Engine::GameObject* object = Engine::CreateGameObject(name);
        object->GetTransform().SetParent(&m_Bar->GetTransform(), false);
        // The bar's ends are offsets from this local position, so it has to be set before the
        // first frame runs.
        object->GetTransform().SetLocalPosition(at);
        T* tween = object->AddComponent<T>();
        tween->SetTweenGroup(group);
        tween->SetDuration(0.5f);
        // Starts switched off, so a tween found enabled later was enabled by the bar and not by
        // its own creation.
        tween->SetEnabled(false);
        return tween;
    }
    Engine::GameObject* m_Bar = nullptr;
};

TEST_F(MainCityTopTweenTest, PositionTweensGetTheirEndsByGroupAndDirection)
{
    MainCityTopTween* bar = MakeBar();
    struct Case {
        const char* Name;
        // A pointer to member, so that one loop can fill a different list of the bar for each row.
        std::vector<Engine::ObjectRef<Engine::GameObject>> MainCityTopTween::*List;
        int Group;
        Vector3 From, To;
    };
    // Each tween rests at (10, 300). Group 8 leaves that point and group 9 returns to it, 200
    // units along the list's direction: up opens to 300 + 200 = 500, down to 300 - 200 = 100, left
    // closes from 10 - 200 = -190, right opens to 10 + 200 = 210.
    const Case cases[] = {
        {"up, open", &MainCityTopTween::upGo, 8, {10, 300, 0}, {10, 500, 0}},
        {"up, close", &MainCityTopTween::upGo, 9, {10, 500, 0}, {10, 300, 0}},
        {"down, open", &MainCityTopTween::downGo, 8, {10, 300, 0}, {10, 100, 0}},
        {"left, close", &MainCityTopTween::leftGo, 9, {-190, 300, 0}, {10, 300, 0}},
        {"right, open", &MainCityTopTween::rightGo, 8, {10, 300, 0}, {210, 300, 0}},
        // Other groups keep the values they had.
        {"up, revert", &MainCityTopTween::upGo, 10, {1, 2, 3}, {4, 5, 6}},
        {"up, group 3", &MainCityTopTween::upGo, 3, {1, 2, 3}, {4, 5, 6}},
    };
    std::vector<Ui::TweenPosition*> tweens;
    for (const Case& c : cases) {
        Ui::TweenPosition* tween = Moved<Ui::TweenPosition>(c.Name, {10, 300, 0}, c.Group);
        // Values no computed row expects, so an untouched tween can be told from one the bar has
        // set.
        tween->SetFrom({1, 2, 3});
        tween->SetTo({4, 5, 6});
        (bar->*c.List).emplace_back(&tween->GetGameObject());
        tweens.push_back(tween);
    }
    RunFrames(1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].Name);
        EXPECT_EQ(tweens[i]->From(), cases[i].From);
        EXPECT_EQ(tweens[i]->To(), cases[i].To);
    }
    // Counted over all four lists: three rows of group 8, two of group 9, one of group 10. The
    // group 3 row is in none of the counts.
    EXPECT_EQ(bar->OpenTweenCount(), 3u);
    EXPECT_EQ(bar->CloseTweenCount(), 2u);
    EXPECT_EQ(bar->RevertTweenCount(), 1u);
}

TEST_F(MainCityTopTweenTest, UpAndDownPlayTheirGroupsAndLeaveGroupThreeAlone)
{
    MainCityTopTween* bar = MakeBar();
    auto* open = Moved<Ui::TweenPosition>("Top", {0, 300, 0}, 8);
    auto* close = Moved<Ui::TweenPosition>("TopBack", {0, 300, 0}, 9);
    auto* fade = Moved<Ui::TweenAlpha>("Fade", {0, 0, 0}, 10);
    auto* other = Moved<Ui::TweenAlpha>("Other", {0, 0, 0}, 3);
    for (Ui::UITweener* tween : std::initializer_list<Ui::UITweener*>{open, close, fade, other})
        bar->upGo.emplace_back(&tween->GetGameObject());
    RunFrames(1);

    bar->Up();
    EXPECT_TRUE(open->Enabled());
    EXPECT_EQ(open->Direction(), Ui::TweenDirection::Forward);
    EXPECT_FALSE(close->Enabled());
    EXPECT_TRUE(fade->Enabled());
    // Group 10 serves both ways: Up runs it in reverse and Down runs it forward.
    EXPECT_EQ(fade->Direction(), Ui::TweenDirection::Reverse);
    EXPECT_FALSE(other->Enabled());
    RunFrames(40);
    EXPECT_EQ(open->GetTransform().LocalPosition(), Vector3(0, 500, 0));

    bar->Down();
    EXPECT_TRUE(close->Enabled());
    EXPECT_EQ(close->Direction(), Ui::TweenDirection::Forward);
    EXPECT_TRUE(fade->Enabled());
    EXPECT_EQ(fade->Direction(), Ui::TweenDirection::Forward);
    // Down's forward run of the shared tween begins at factor 0, so it covers the whole range.
    EXPECT_FLOAT_EQ(fade->TweenFactor(), 0.0f);
    EXPECT_FALSE(other->Enabled());
    RunFrames(40);
    EXPECT_EQ(close->GetTransform().LocalPosition(), Vector3(0, 300, 0));
    EXPECT_FALSE(other->Enabled());
}

TEST_F(MainCityTopTweenTest, EmptyListsMakeUpAndDownDoNothing)
{
    MainCityTopTween* bar = MakeBar();
    // In group 8 and a child of the bar, but in none of its lists: membership of a list is what
    // counts, not the hierarchy.
    auto* loose = Moved<Ui::TweenPosition>("Loose", {0, 0, 0}, 8);
    RunFrames(1);
    bar->Up();
    bar->Down();
    EXPECT_FALSE(loose->Enabled());
    EXPECT_EQ(bar->OpenTweenCount() + bar->CloseTweenCount() + bar->RevertTweenCount(), 0u);
}

}
}
