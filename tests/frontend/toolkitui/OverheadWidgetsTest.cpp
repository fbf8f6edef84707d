// The window root's widgets over characters: hero and NPC plates, NPC and
// player health bars, the tavern's bubbles, announced by the root's topics;
// nicknames with markup codes; the templates they are made from; and a scene
// of 8 heroes and 20 NPCs that "ge_ui_unsubscribe" clears.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "OverheadWidgetsFixture.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "frontend/hud/BubbleDialog.h"
#include "frontend/hud/hpBar.h"
#include "frontend/maincity/NickName.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UINicknamePanel.h"

namespace FrontendTests {
namespace {

// The codes are part of the expected text, so a label that interpreted them would print only "Bob"
// and fail.
const std::string c_OverheadMarkupNick = "[ff0000]Bob[-]";

// Without a path the label sits on the widget's own object, as on the plates; with one it is
// looked up on that child. A null widget, a missing child and a missing component all give null.
Ui::UILabel* OverheadLabel(Engine::GameObject* widget, const char* path = nullptr)
{
    if (!widget)
        return nullptr;
    Engine::Transform* node = path ? widget->GetTransform().Find(path) : &widget->GetTransform();
    return node ? node->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
}

// Null means either that the actor has no entry or that the entry's handle no longer yields an
// object; a test that must tell these apart looks into the map itself.
Engine::GameObject* PlateOf(int actorId)
{
    auto it = QORUiRoot::NickNameGameObjectDic.find(actorId);
    return it == QORUiRoot::NickNameGameObjectDic.end() ? nullptr : it->second.Get();
}

Engine::GameObject* BarOf(int actorId)
{
    auto it = QORUiRoot::HpBarGameObjectDic.find(actorId);
    return it == QORUiRoot::HpBarGameObjectDic.end() ? nullptr : it->second.Get();
}

class OverheadWidgetsTest : public OverheadWidgetsFixture { };

TEST_F(OverheadWidgetsTest, TheTemplatesHoldEveryPathTheirWidgetsLookUp)
{
    // An empty result means that the check found nothing missing.
    EXPECT_TRUE(CheckWindowTemplate<NickName>("UI/Overhead/NickName").empty());
    EXPECT_TRUE(CheckWindowTemplate<hpBar>("UI/Overhead/PVPAllyHpBar").empty());
    EXPECT_TRUE(CheckWindowTemplate<hpBar>("UI/Overhead/PVPEnemyHpBar").empty());
    EXPECT_TRUE(CheckWindowTemplate<BubbleDialog>("UI/Overhead/BubbleDialog").empty());
    // The main-city name panel is no window: its one label by its field.
    Engine::GameObject* panel = LoadTemplate("UI/Overhead/NicknamePanel");
    ASSERT_NE(panel, nullptr);
    auto* names = panel->GetComponent<UINicknamePanel>();
    ASSERT_NE(names, nullptr);
    EXPECT_NE(names->lblName.Resolve(*names), nullptr);
    // Every template the code names has its row in the sample window table.
}

struct OverheadHeroPlateCase {
    const char* Name;
    int Scene;
    int HeroCamp;
    Engine::Color Expected;
};

TEST_F(OverheadWidgetsTest, HeroPlatesAreWhiteForTheOwnCampAndTheCityAndRedOtherwise)
{
    const OverheadHeroPlateCase cases[] = {
        {"own camp in PvP", c_ArenaScene, c_PlayerCamp, Engine::Color(1, 1, 1, 1)},
        {"enemy in PvP", c_ArenaScene, 2, Engine::Color(1, 0, 0, 1)},
        {"enemy in the main city", c_CityScene, 2, Engine::Color(1, 1, 1, 1)},
    };
    int actor = 10;
    for (const OverheadHeroPlateCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EnterScene(c.Scene);
        // A new actor for each case, 11 to 13, so a plate left from an earlier case cannot be
        // taken for this one.
        ++actor;
        // The camp is set only on the record; User leaves the announced camp at 0 in every case.
        // The first two cases differ in the record's camp alone, 1 against 2, so white against red
        // shows that the colour follows the record.
        Character(actor, false, c.HeroCamp, Engine::Vector3(1.0f, 0.0f, 1.0f));
        Channel().Publish(GfxTopics::GeShowNamePlate, User(actor, c_OverheadMarkupNick));
        Engine::GameObject* plate = PlateOf(actor);
        ASSERT_NE(plate, nullptr);
        Ui::UILabel* label = OverheadLabel(plate);
        ASSERT_NE(label, nullptr);
        // The nickname prints as typed, its codes colour nothing.
        EXPECT_EQ(label->PrintedText(), c_OverheadMarkupNick);
        EXPECT_EQ(label->GetColor(), c.Expected);
        EXPECT_FALSE(plate->GetComponent<NickName>()->NeedHide());
    }
}

TEST_F(OverheadWidgetsTest, TheSameHeroAnnouncedTwiceHasOnePlateAndTheSecondAnnouncementUpdatesTheHeroPanel)
{
    EnterScene(c_ArenaScene);
    Character(11, false, 2, Engine::Vector3(1.0f, 0.0f, 1.0f));
    Channel().Publish(GfxTopics::GeShowNamePlate, User(11, "Ann"));
    // The first announcement makes the plate without an update event; the repeat sends one update
    // and makes no second plate.
    EXPECT_TRUE(Recorder().Find(EventChannelKind::Gfx, "ge_update_gfxuserinfo", "ui").empty());
    Channel().Publish(GfxTopics::GeShowNamePlate, User(11, "Ann"));
    EXPECT_EQ(Recorder().Find(EventChannelKind::Gfx, "ge_update_gfxuserinfo", "ui").size(), 1u);
    EXPECT_EQ(Widgets("NickName").size(), 1u);
    EXPECT_EQ(QORUiRoot::GfxUserInfoListForUI.size(), 1u);

    // Hidden, the plate goes back to the pool and the hero off the list.
    Channel().Publish(GfxTopics::GeHideNamePlate, std::int32_t(11));
    EXPECT_TRUE(Widgets("NickName").empty());
    EXPECT_TRUE(QORUiRoot::GfxUserInfoListForUI.empty());
    EXPECT_EQ(PlateOf(11), nullptr);
}

TEST_F(OverheadWidgetsTest, AListAnnouncedAgainLeavesOnePlatePerHero)
{
    EnterScene(c_ArenaScene);
    for (int actor : {11, 12})
        Character(actor, false, 2, Engine::Vector3(1.0f, 0.0f, 1.0f));
    // The topic carries a shared, read-only list, so both publishes hand over the same vector.
    auto list =
        std::make_shared<const std::vector<GfxUserInfo>>(std::vector<GfxUserInfo>{User(11, "A"), User(12, "B")});
    Channel().Publish(GfxTopics::GeShowNamePlates, list);
    Channel().Publish(GfxTopics::GeShowNamePlates, list);
    EXPECT_EQ(Widgets("NickName").size(), 2u);
    EXPECT_EQ(QORUiRoot::GfxUserInfoListForUI.size(), 2u);
}

TEST_F(OverheadWidgetsTest, AMainCityHeroWithANicknameNodeGetsTheHungPanelAndNoPlate)
{
    EnterScene(c_CityScene);
    Engine::GameObject& hero = Character(11, false, 2, Engine::Vector3(1.0f, 0.0f, 1.0f));
    // The child named "nickname" is what sends a city hero to the hung panel: the city case among
    // the hero plates above has no such child and gets an ordinary plate.
    Engine::GameObject* node = Engine::CreateGameObject("nickname");
    node->GetTransform().SetParent(&hero.GetTransform());
    Channel().Publish(GfxTopics::GeShowNamePlate, User(11, c_OverheadMarkupNick));
    EXPECT_EQ(PlateOf(11), nullptr);
    EXPECT_TRUE(Widgets("NickName").empty());
    // Instantiate adds "(Clone)" to the template's name, and the search starts at this node, so
    // finding it proves where the panel was hung.
    Engine::Transform* panel = node->GetTransform().Find("NicknamePanel(Clone)");
    ASSERT_NE(panel, nullptr);
    Ui::UILabel* label = OverheadLabel(&panel->GetGameObject(), "Name");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->PrintedText(), c_OverheadMarkupNick);
}

// Colour and NeedHide are compared only when HasPlate is true; in the other rows they are fillers.
struct OverheadNpcPlateCase {
    const char* Name;
    int Scene;
    int HeroId;
    bool HasPlate;
    Engine::Color Colour;
    bool NeedHide;
};

TEST_F(OverheadWidgetsTest, NpcPlatesByTypeAndScene)
{
    const Engine::Color white(1, 1, 1, 1);
    // Red 23/255 and green 178/255, written out as floats.
    const Engine::Color cityBlue(0.09019608f, 0.69803923f, 1.0f, 1.0f);
    const OverheadNpcPlateCase cases[] = {
        {"type 0 in the main city", c_CityScene, 500, true, cityBlue, false},
        {"type 0 in a stage", c_StageScene, 500, true, white, false},
        {"type 12", c_StageScene, 512, true, white, true},
        {"no ShowName", c_StageScene, 513, false, white, false},
        {"no row", c_StageScene, 999, false, white, false},
    };
    int actor = 100;
    for (const OverheadNpcPlateCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EnterScene(c.Scene);
        ++actor;
        Character(actor, true, 2, Engine::Vector3(3.0f, 0.0f, 3.0f));
        Channel().Publish(GfxTopics::GeShowNpcNamePlate, User(actor, "ignored", c.HeroId));
        Engine::GameObject* plate = PlateOf(actor);
        // Compared as truth values, because absence is the expected result for some cases; those
        // then have no label to look at.
        ASSERT_EQ(plate != nullptr, c.HasPlate);
        if (!plate)
            continue;
        Ui::UILabel* label = OverheadLabel(plate);
        EXPECT_EQ(label->GetColor(), c.Colour);
        EXPECT_EQ(plate->GetComponent<NickName>()->NeedHide(), c.NeedHide);
    }
}

TEST_F(OverheadWidgetsTest, ATypeTwelveNpcLosesItsLabelWhileItsObjectIsInactive)
{
    EnterScene(c_StageScene);
    Engine::GameObject& ghost = Character(101, true, 2, Engine::Vector3(3.0f, 0.0f, 3.0f));
    Channel().Publish(GfxTopics::GeShowNpcNamePlate, User(101, "", 512));
    Ui::UILabel* label = OverheadLabel(PlateOf(101));
    ASSERT_NE(label, nullptr);
    // The announcement had an empty nick, so this text can only come from the Name cell of row
    // 512.
    EXPECT_EQ(label->Text(), "Ghost");
    EXPECT_TRUE(label->Enabled());
    // Only the character is switched off, not the plate. The plate notices on its next update,
    // hence the frame before each check.
    ghost.SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(label->Enabled());
    ghost.SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(label->Enabled());
}

struct OverheadNpcBarCase {
    const char* Name;
    int Scene;
    int HeroId;
    bool HasBar;
};

// Type 0 stands in all three scene kinds and gets a bar only in the stage, so the scene decides as
// well as the type; type 8 gets none even there.
TEST_F(OverheadWidgetsTest, NpcBarsByTypeAndScene)
{
    const OverheadNpcBarCase cases[] = {
        {"type 0 in a stage", c_StageScene, 500, true},  {"type 5 in a stage", c_StageScene, 505, true},
        {"type 9 in a stage", c_StageScene, 509, true},  {"type 8 in a stage", c_StageScene, 508, false},
        {"type 0 in the city", c_CityScene, 500, false}, {"type 0 in PvP", c_ArenaScene, 500, false},
    };
    int actor = 200;
    for (const OverheadNpcBarCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EnterScene(c.Scene);
        ++actor;
        Character(actor, true, 2, Engine::Vector3(3.0f, 0.0f, 3.0f));
        Channel().Publish(GfxTopics::GeShowNpcHpbar, User(actor, "", c.HeroId, 2));
        EXPECT_EQ(BarOf(actor) != nullptr, c.HasBar);
    }
}

TEST_F(OverheadWidgetsTest, ADeletedNpcBarIsNotShownAgainUntilTheNextSceneEntry)
{
    EnterScene(c_StageScene);
    Character(201, true, 2, Engine::Vector3(3.0f, 0.0f, 3.0f));
    Channel().Publish(GfxTopics::GeShowNpcHpbar, User(201, "", 500, 2));
    ASSERT_NE(BarOf(201), nullptr);
    // rfind from position 0 returns 0 only when the name begins with the template's name.
    EXPECT_EQ(BarOf(201)->Name().rfind("PVPEnemyHpBar", 0), 0u);
    Channel().Publish(GfxTopics::GeDelNpcHpbar, std::int32_t(201));
    RunFrames(1);
    EXPECT_EQ(BarOf(201), nullptr);
    // The character and its record are still there, so it is the remembered deletion that refuses
    // the bar. Entering even the same scene again forgets it.
    Channel().Publish(GfxTopics::GeShowNpcHpbar, User(201, "", 500, 2));
    EXPECT_EQ(BarOf(201), nullptr);
    EXPECT_TRUE(Widgets("PVPEnemyHpBar").empty());
    EnterScene(c_StageScene);
    Channel().Publish(GfxTopics::GeShowNpcHpbar, User(201, "", 500, 2));
    EXPECT_NE(BarOf(201), nullptr);
}

TEST_F(OverheadWidgetsTest, PlayerBarsOnlyInPvpByCampAndASecondShowRebindsTheBar)
{
    EnterScene(c_StageScene);
    Character(11, false, c_PlayerCamp, Engine::Vector3(1.0f, 0.0f, 1.0f));
    Character(12, false, 2, Engine::Vector3(2.0f, 0.0f, 1.0f));
    // Health bars of players belong to PvP, so the same announcement that works in the arena makes
    // nothing in a stage.
    Channel().Publish(GfxTopics::GeShowPlayerHpbar, User(11, c_OverheadMarkupNick));
    EXPECT_EQ(BarOf(11), nullptr);

    EnterScene(c_ArenaScene);
    auto list = std::make_shared<const std::vector<GfxUserInfo>>(
        std::vector<GfxUserInfo>{User(11, c_OverheadMarkupNick), User(12, "Eve")});
    Channel().Publish(GfxTopics::GeShowPlayersHpbar, list);
    ASSERT_NE(BarOf(11), nullptr);
    ASSERT_NE(BarOf(12), nullptr);
    EXPECT_EQ(BarOf(11)->Name().rfind("PVPAllyHpBar", 0), 0u);
    EXPECT_EQ(BarOf(12)->Name().rfind("PVPEnemyHpBar", 0), 0u);
    // Comparing pointers shows that the second show reused the object; a new bar under the same
    // actor id would also satisfy a null check.
    Engine::GameObject* first = BarOf(11);
    Channel().Publish(GfxTopics::GeShowPlayerHpbar, User(11, c_OverheadMarkupNick));
    EXPECT_EQ(BarOf(11), first);
    EXPECT_EQ(Widgets("PVPAllyHpBar").size(), 1u);

    Channel().Publish(GfxTopics::GeHidePvpHpbar, std::int32_t(11));
    // The map is asked directly, since BarOf would also give null for an entry that is still there
    // without its object.
    EXPECT_EQ(QORUiRoot::HpBarGameObjectDic.count(11), 0u);
    EXPECT_TRUE(Widgets("PVPAllyHpBar").empty());
}

TEST_F(OverheadWidgetsTest, TavernExperienceByKind)
{
    EnterScene(c_StageScene);
    Character(11, false, 2, Engine::Vector3(1.0f, 0.0f, 1.0f));
    // The arguments are the amount, the kind and the actor. Kind 3 adds 5 to the total and shows
    // nothing; kind 2 below adds 7, making 12, and opens a bubble over actor 11 and another over
    // the player.
    Channel().Publish(GfxTopics::GeWineAddExp, std::int32_t(5), std::int32_t(3), std::int32_t(11));
    EXPECT_EQ(QORUiRoot::TotalTavernExp, 5);
    EXPECT_TRUE(Widgets("BubbleDialog").empty());

    Channel().Publish(GfxTopics::GeWineAddExp, std::int32_t(7), std::int32_t(2), std::int32_t(11));
    EXPECT_EQ(QORUiRoot::TotalTavernExp, 12);
    const std::vector<Engine::GameObject*> bubbles = Widgets("BubbleDialog");
    ASSERT_EQ(bubbles.size(), 2u);
    for (Engine::GameObject* bubble : bubbles) {
        Ui::UILabel* words = OverheadLabel(bubble, "Words");
        ASSERT_NE(words, nullptr);
        EXPECT_EQ(words->PrintedText(), "Cheers [b]all[/b]");
    }
    // Widgets returns the panel's children in order, so the indices also fix the order: the named
    // actor's bubble first, then the player's.
    EXPECT_EQ(bubbles[0]->GetComponent<BubbleDialog>()->Character(), GfxSystem::Instance().Objects().GetGameObject(11));
    EXPECT_EQ(bubbles[1]->GetComponent<BubbleDialog>()->Character(), GfxSystem::Instance().Objects().GetGameObject(1));
    // Two seconds of game time, then they are gone.
    RunFrames(130);
    EXPECT_TRUE(Widgets("BubbleDialog").empty());
}

TEST_F(OverheadWidgetsTest, AMissingTemplateIsLoggedOnceAndItsWidgetsSkipped)
{
    // The window name stays valid but its template path leads nowhere, so the failure is in
    // loading the template and not in finding the row.
    UseRows("42\tNickName\tUI/Overhead/NoSuchPlate\t\t\t\t\t\t\t\t-1\t\t\n");
    EnterScene(c_ArenaScene);
    for (int actor : {11, 12}) {
        Character(actor, false, 2, Engine::Vector3(1.0f, 0.0f, 1.0f));
        Channel().Publish(GfxTopics::GeShowNamePlate, User(actor, "X"));
    }
    EXPECT_EQ(PlateOf(11), nullptr);
    // Two heroes need the missing template, yet one line is logged, so the failure is remembered
    // between announcements.
    EXPECT_EQ(LogLinesWith("\"NickName\"").size(), 1u);
}

TEST_F(OverheadWidgetsTest, ASceneOfEightHeroesAndTwentyNpcsShowsItsPlatesAndBarsUntilUnsubscribe)
{
    EnterScene(c_StageScene);
    std::vector<GfxUserInfo> heroes;
    for (int i = 0; i < 8; ++i) {
        const int actor = 11 + i;
        Character(actor, false, i % 2 == 0 ? c_PlayerCamp : 2, Engine::Vector3(float(i), 0.0f, 2.0f));
        heroes.push_back(User(actor, "[00ff00]Hero" + std::to_string(i)));
    }
    Channel().Publish(GfxTopics::GeShowNamePlates, std::make_shared<const std::vector<GfxUserInfo>>(heroes));
    // Twenty NPCs over five kinds give four of each. All five rows have ShowName true, so there
    // are 20 NPC plates, 28 with the 8 heroes; kinds 508 and 512 get no bar, which leaves 3 times
    // 4.
    const int kinds[] = {500, 505, 509, 508, 512};
    for (int i = 0; i < 20; ++i) {
        const int actor = 100 + i;
        Character(actor, true, 2, Engine::Vector3(float(i), 0.0f, 8.0f));
        Channel().Publish(GfxTopics::GeShowNpcNamePlate, User(actor, "", kinds[i % 5], 2));
        Channel().Publish(GfxTopics::GeShowNpcHpbar, User(actor, "", kinds[i % 5], 2));
    }
    RunFrames(2);
    EXPECT_EQ(Widgets("NickName").size(), 28u);
    // Types 0, 5 and 9 have bars: 12 of the 20.
    EXPECT_EQ(Widgets("PVPEnemyHpBar").size(), 12u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(OverheadLabel(PlateOf(11 + i))->PrintedText(), "[00ff00]Hero" + std::to_string(i));

    // One topic clears both kinds of widget; the frame lets the removal finish before the counts.
    Channel().Publish(GfxTopics::GeUiUnsubscribe);
    RunFrames(1);
    EXPECT_TRUE(Widgets("NickName").empty());
    EXPECT_TRUE(Widgets("PVPEnemyHpBar").empty());
}

}
}
