// The main-city map tip: what a scene's row fills in, the limit's colour by
// the role's level, and the go button clicked before any scene, below the
// level, at it in another scene and in the scene itself.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/MainCityConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Support/FreshDataTables.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "ToolkitFixture.h"
#include "frontend/toolkitui/MapTip.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

// Loads two scene rows and two texts, opens the tip on them, and checks its labels, its limit
// colour and its go button. A test sets the role with EnterRole, then calls UpdateView, since the
// colour is expected to follow the role present at that call. Clicks go through the UI driver, and
// their effects are read back from the recorder as screen tips or scene changes. The recorder
// accumulates, so it is cleared between the steps of one test.
const Engine::Color c_Red(1.0f, 0.0f, 0.0f, 1.0f);
const Engine::Color c_Green(0.0f, 251.0f / 255.0f, 75.0f / 255.0f, 1.0f);

class MapTipTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        // Tab-separated, header first. Scene 1002 has an empty second chapter, which must come out
        // as an empty label, and level 20, which the colour and travel checks are built around.
        std::istringstream rows("SceneId\tName\tDis\tChapterName_1\tChapterName_2\tLevel\n"
                                "1001\tGate\tThe first town.\tChapter 1\tChapter 2\t1\n"
                                "1002\tHarbour\tBy the sea.\tChapter 3\t\t20\n");
        MainCityConfigProvider::Instance().Load(&rows);
        std::istringstream texts("Id\tString\n31\tNot open yet\n1304\tYou are here\n");
        StrDictionaryProvider::Instance().Load(&texts);
        m_Tip = LoadWindow<MapTip>("UI/MainCity/MapTip");
        // SetUp goes on when the window fails to load; the tests that use m_Tip assert it is not
        // null before touching it.
        if (m_Tip)
            m_Tip->GetGameObject().GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        RunFrames(1);
    }
    void TearDown() override
    {
        // The role and the current scene live in singletons that outlast the fixture, so both are
        // put back or the next test would start with them.
        LobbyClient::Instance().Reset();
        WorldSystem::Instance().Scenes().SetCurSceneId(0);
        ToolkitFixture::TearDown();
    }
    static void EnterRole(int level)
    {
        auto role = std::make_unique<RoleInfo>();
        role->m_Level = level;
        LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    std::string Text(Ui::WidgetRef<Ui::UILabel>& label) { return label.Resolve(*m_Tip)->Text(); }
    std::vector<std::string> ScreenTips()
    {
        std::vector<std::string> texts;
        for (const RecordedEvent* event : Recorder().Of(GfxTopics::GeScreenTipAligned))
            texts.push_back(event->Arg<std::string>(0));
        return texts;
    }
    std::vector<int> SceneChanges()
    {
        std::vector<int> scenes;
        for (const RecordedEvent* event : Recorder().Of(LogicTopics::GeChangeScene))
            scenes.push_back(event->Arg<std::int32_t>(0));
        return scenes;
    }
    bool ClickGo()
    {
        UiDriver driver;
        // The path names the instantiated copy, hence "(Clone)".
        driver.Click("UIRoot/Normal/MapTip(Clone)/btnGo");
        return RunPlan(driver);
    }

    FreshDataTables m_Tables;
    MapTip* m_Tip = nullptr;
};

TEST_F(MapTipTest, TheTemplateHoldsEveryPathItsCodeLooksUp)
{
    EXPECT_EQ(CheckWindowTemplate<MapTip>("UI/MainCity/MapTip"), std::vector<std::string>{});
}

TEST_F(MapTipTest, ARowFillsTheTextsAndTheRolesLevelColoursTheLimit)
{
    ASSERT_NE(m_Tip, nullptr);
    // Without a role: the texts, no colour, not open.
    const Engine::Color before = m_Tip->lblLvLimit.Resolve(*m_Tip)->GetColor();
    // With no role there is no level to compare, so the texts are filled while the limit keeps the
    // colour it had before the call.
    m_Tip->UpdateView(1002);
    EXPECT_EQ(Text(m_Tip->lblName), "Harbour");
    EXPECT_EQ(Text(m_Tip->lblDes), "By the sea.");
    EXPECT_EQ(Text(m_Tip->lblOpen1), "Chapter 3");
    EXPECT_EQ(Text(m_Tip->lblOpen2), "");
    EXPECT_EQ(Text(m_Tip->lblLvLimit), "Lv.20");
    EXPECT_FALSE(m_Tip->HasOpen());
    EXPECT_EQ(m_Tip->lblLvLimit.Resolve(*m_Tip)->GetColor(), before);

    struct Case {
        int Level;
        bool Open;
        Engine::Color Colour;
    };
    // The limit is inclusive: against level 20, a role at 19 is refused and red, one at exactly 20
    // is open and green, and so is one at 35.
    for (const Case& c : {Case{19, false, c_Red}, Case{20, true, c_Green}, Case{35, true, c_Green}}) {
        SCOPED_TRACE(c.Level);
        EnterRole(c.Level);
        m_Tip->UpdateView(1002);
        EXPECT_EQ(m_Tip->HasOpen(), c.Open);
        EXPECT_EQ(m_Tip->lblLvLimit.Resolve(*m_Tip)->GetColor(), c.Colour);
    }
    // A scene without a row leaves everything in place.
    m_Tip->UpdateView(4242);
    // The unknown id 4242 is not even remembered: the tip still stands for scene 1002, with its
    // texts and the green left by the level 35 role.
    EXPECT_EQ(m_Tip->SceneId(), 1002);
    EXPECT_EQ(Text(m_Tip->lblName), "Harbour");
    EXPECT_EQ(m_Tip->lblLvLimit.Resolve(*m_Tip)->GetColor(), c_Green);
}

TEST_F(MapTipTest, TheGoButtonTravelsOnlyWhenTheLevelAllowsAndThePlayerIsElsewhere)
{
    ASSERT_NE(m_Tip, nullptr);
    // Before any scene: text 31 and no travel.
    ASSERT_TRUE(ClickGo());
    // No UpdateView has run yet, so the button answers as for a closed scene.
    EXPECT_EQ(ScreenTips(), std::vector<std::string>{"Not open yet"});
    EXPECT_TRUE(SceneChanges().empty());

    // Below the scene's level.
    Recorder().Clear();
    EnterRole(19);
    m_Tip->UpdateView(1002);
    ASSERT_TRUE(ClickGo());
    EXPECT_EQ(ScreenTips(), std::vector<std::string>{"Not open yet"});
    EXPECT_TRUE(SceneChanges().empty());

    // At the level, from another scene: one change queued in group "game".
    Recorder().Clear();
    // The current scene must differ from the 1002 shown, or the click would count as already being
    // there.
    WorldSystem::Instance().Scenes().SetCurSceneId(1001);
    EnterRole(20);
    m_Tip->UpdateView(1002);
    ASSERT_TRUE(ClickGo());
    EXPECT_TRUE(ScreenTips().empty());
    EXPECT_EQ(SceneChanges(), std::vector<int>{1002});
    ASSERT_EQ(Recorder().Of(LogicTopics::GeChangeScene).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeChangeScene)[0]->Group, "game");

    // Already there: text 1304.
    Recorder().Clear();
    // Role and shown scene stay as in the step before; only the player's place changes, so the
    // different answer comes from that alone.
    WorldSystem::Instance().Scenes().SetCurSceneId(1002);
    ASSERT_TRUE(ClickGo());
    EXPECT_EQ(ScreenTips(), std::vector<std::string>{"You are here"});
    EXPECT_TRUE(SceneChanges().empty());
}

}
}
