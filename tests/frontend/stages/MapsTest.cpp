// The world map's current city and city clicks, the field map's player
// flag and guide entry, the field boss panel's cells and the field's
// interface switch with its wait between clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UIEventListener.h"
#include "StageFixture.h"
#include "frontend/stages/FieldBossInfoManager.h"
#include "frontend/stages/FieldMapManager.h"
#include "frontend/stages/WorldMap.h"
#include "frontend/toolkitui/MainCityTopTween.h"
#include "frontend/toolkitui/QORUiRoot.h"

namespace FrontendTests {
namespace {

// Covers three map windows and the button that switches between the city and fight interfaces. The
// set-up registers the windows by name, and Show opens one and hands back its component. A test
// then clicks through the component's own methods or lets frames pass, and reads positions, child
// counts and visibility. The scene id and the object registry are shared with other tests, so they
// are cleared after use.
class MapsTest : public StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        // Maptips, MainCityUI and FightUI share one plain template; the tests look only at whether
        // they are visible and where they stand.
        UseRows("3044\tWorldMap\tUI/Map/WorldMap\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                "3045\tFieldMapUI\tUI/Map/FieldMapUI\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                "3046\tFieldBossInfoUI\tUI/Map/FieldBossInfoUI\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                "96\tMaptips\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                "97\tMainCityUI\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t-1\t\t\n"
                "98\tFightUI\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t-1\t\t\n");
    }
    void TearDown() override
    {
        QORUiRoot::NowSceneID = 0;
        StageFixture::TearDown();
    }
    // Reports a missing component under the window's name and returns null, so callers have to
    // assert before they use the result.
    template <class W>
    W* Show(const char* name)
    {
        Windows().ShowWindowByName(name);
        Engine::GameObject* object = Windows().GetWindowGoByName(name);
        W* window = object ? object->GetComponent<W>() : nullptr;
        EXPECT_NE(window, nullptr) << name;
        return window;
    }
};

TEST_F(MapsTest, TheFlagFollowsThePlayerOnTheFieldMap)
{
    struct Case {
        float Px, Pz;
        float X, Y;
    };
    for (const Case& c : {Case{64, 64, 0, 16}, Case{0, 128, -256, 272}, Case{128, 0, 256, -240}}) {
        // The field's 128 units spread over a map of 512, so one unit is 4 on the map, measured
        // from its middle. For x, 0 gives -256 and 128 gives 256; for y, 128 gives 256 plus the
        // lift of 16, which is 272.
        const Engine::Vector3 p = FieldMapManager::FlagPosition(512, 512, c.Px, c.Pz, 16);
        EXPECT_FLOAT_EQ(p.x, c.X) << c.Px << "," << c.Pz;
        EXPECT_FLOAT_EQ(p.y, c.Y) << c.Px << "," << c.Pz;
    }
    Engine::GameObject* player = Engine::CreateGameObject("Player");
    player->GetTransform().SetPosition(Engine::Vector3(64.0f, 0.0f, 64.0f));
    GfxSystem::Instance().Objects().RememberGameObject(1, player);
    // The object must be remembered under its id before that id can be marked as the player, and
    // both before the map is shown.
    GfxSystem::Instance().Objects().MarkPlayerSelf(1);
    GfxSystem::Tick();
    auto* field = Show<FieldMapManager>("FieldMapUI");
    ASSERT_NE(field, nullptr);
    RunFrames(1);
    Engine::GameObject* flag = field->CurrentPlayerMapFlag();
    ASSERT_NE(flag, nullptr);
    // The player stands in the middle of the field, at 64 and 64, so only the lift of 16 remains.
    EXPECT_EQ(flag->GetTransform().LocalPosition(), Engine::Vector3(0.0f, 16.0f, 0.0f));
    // A player without any rotation gives a flag turned by 90 degrees; the tolerance allows for
    // the conversion to angles.
    EXPECT_NEAR(flag->GetTransform().LocalEulerAngles().z, 90.0f, 0.01f);
    // The guide entry was made once and walks the player away, closing the map.
    Engine::Transform* grid = field->guideGrid.Resolve(*field);
    ASSERT_EQ(grid->ChildCount(), 1);
    field->GuideItemClick(&grid->GetChild(0)->GetGameObject());
    EXPECT_FALSE(Windows().IsWindowVisible("FieldMapUI"));
    // The registry belongs to a singleton that outlives the test, so the player must not be left
    // marked for the next one.
    GfxSystem::Instance().Objects().ClearPlayerSelf();
}

TEST_F(MapsTest, TheWorldMapMarksTheCurrentCityAndOpensTheTipOfAClickedOne)
{
    QORUiRoot::NowSceneID = 1001;
    auto* world = Show<WorldMap>("WorldMap");
    ASSERT_NE(world, nullptr);
    // Fatal, because the first two cities are used by index below.
    ASSERT_EQ(world->Citys().size(), 3u);
    for (const auto& ref : world->Citys()) {
        Engine::GameObject* city = ref.Get();
        // A city's object name is its scene id, and the mark is lit on the one that equals the
        // current scene and on no other.
        EXPECT_EQ(city->GetTransform().Find("now")->GetGameObject().ActiveSelf(), city->Name() == "1001")
            << city->Name();
    }
    // A name with a letter opens nothing.
    Engine::GameObject* odd = world->Citys()[0].Get();
    // Starts with digits, so a reading that stopped at the first letter would take it for city 10.
    odd->SetName("10a1");
    Engine::Console::Clear();
    world->OnButtonClick(odd);
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "[worldmap] wrong name"));
    EXPECT_FALSE(Windows().IsWindowVisible("Maptips"));
    world->OnButtonClick(world->Citys()[1].Get());
    EXPECT_TRUE(Windows().IsWindowVisible("Maptips"));
    // Its close button shuts it, and the map opens again.
    Engine::Transform* close = world->GetTransform().Find("Close");
    ASSERT_NE(close, nullptr);
    // Calls the listener's handler directly, which also shows that the window hooked its close
    // button up.
    Ui::UIEventListener::Get(close->GetGameObject())->OnClick();
    EXPECT_FALSE(Windows().IsWindowVisible("WorldMap"));
    Windows().ShowWindowByName("WorldMap");
    EXPECT_TRUE(Windows().IsWindowVisible("WorldMap"));
}

TEST_F(MapsTest, TheBossPanelMakesItsCellsOnce)
{
    auto* panel = Show<FieldBossInfoManager>("FieldBossInfoUI");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->BossCellCount(), 10);
    EXPECT_EQ(panel->AwardCellCount(), 6);
    Windows().HideWindowByName("FieldBossInfoUI");
    Windows().ShowWindowByName("FieldBossInfoUI");
    // Fetched again after the reopening. Cells made at every showing would count 20 here.
    auto* again = Windows().GetWindowGoByName("FieldBossInfoUI")->GetComponent<FieldBossInfoManager>();
    EXPECT_EQ(again->BossCellCount(), 10);
}

TEST_F(MapsTest, ASecondQuickSwitchWaitsForBothTweens)
{
    Engine::GameObject* city = Windows().TryGetWindowGameObject("MainCityUI");
    Engine::GameObject* fight = Windows().TryGetWindowGameObject("FightUI");
    ASSERT_NE(city, nullptr);
    ASSERT_NE(fight, nullptr);
    Windows().ShowWindowByName("MainCityUI");
    Windows().ShowWindowByName("FightUI");
    Engine::CreateGameObject("CityTop")->GetTransform().SetParent(&city->GetTransform());
    // Each interface gets a top tween on a child object; the switch plays these one after the
    // other.
    city->GetTransform().Find("CityTop")->GetGameObject().AddComponent<MainCityTopTween>();
    Engine::CreateGameObject("FightTop")->GetTransform().SetParent(&fight->GetTransform());
    fight->GetTransform().Find("FightTop")->GetGameObject().AddComponent<MainCityTopTween>();
    // Taken before the button exists, as the button moves the city interface when it first shows.
    const Engine::Vector3 cityAt = city->GetTransform().LocalPosition();
    Engine::GameObject* button = Engine::CreateGameObject("FieldChange");
    button->GetTransform().SetParent(&UIRoot()->GetTransform());
    // The switched-off collider is what keeps taps away while the tweens run.
    auto* collider = button->AddComponent<Engine::BoxCollider>();
    auto* change = button->AddComponent<FieldChangeButtonEvents>();
    RunFrames(1);
    // The first showing moves the main-city interface off screen.
    EXPECT_EQ(city->GetTransform().LocalPosition(), cityAt + Engine::Vector3(3000.0f, 3000.0f, 3000.0f));
    change->FieldChangeClick();
    EXPECT_FALSE(collider->Enabled());
    EXPECT_FALSE(change->NextShowsMainCity());
    // A second click while the switch runs does nothing.
    change->FieldChangeClick();
    EXPECT_FALSE(change->NextShowsMainCity());
    // 0.3 s for the fight interface's tween, then 0.3 s for the city's.
    RunFrames(22, 0.016f);
    // 22 frames are 0.352 s, so the first tween is over and the city is back in its place, but its
    // own tween still runs and the button stays locked.
    EXPECT_EQ(city->GetTransform().LocalPosition(), cityAt);
    EXPECT_FALSE(collider->Enabled());
    RunFrames(22, 0.016f);
    // 0.704 s in all, past both tweens, so the next click is taken and flips the direction.
    EXPECT_TRUE(collider->Enabled());
    change->FieldChangeClick();
    EXPECT_TRUE(change->NextShowsMainCity());
}

TEST_F(MapsTest, EveryPathTheCodeLooksUpExists)
{
    // Each window is checked against the template path it was registered with in the set-up.
    EXPECT_EQ(CheckWindowTemplate<WorldMap>("UI/Map/WorldMap"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<FieldMapManager>("UI/Map/FieldMapUI"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<FieldBossInfoManager>("UI/Map/FieldBossInfoUI"), std::vector<std::string>{});
}

}
}
