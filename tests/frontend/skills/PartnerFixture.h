/*
 * Gives a test a known world in which to open the partner window. SetUp loads fixed tables,
 * EnterRole hands a role to the lobby client, and Open then shows the window, which tests read
 * through Child and Shown and drive through Publish. The order matters, because the window is
 * filled from the tables and the current role. Providers and lobby client are singletons, so their
 * content is shared state. The numbers the tests expect are worked out from the rows below and
 * change with them.
 */
#pragma once
// The partner windows' fixture: the toolkit fixture with the bag's and the
// skill and partner windows' components registered, the sample texts, NPC
// and item rows, a partner table of five partners of its own, and a role
// with partners and bag entries when a test enters one.

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "../Support/WindowDriver.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "Common/DataTable/Partner/PartnerLevelUpConfigProvider.h"
#include "Common/DataTable/Partner/PartnerStageUpConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Support/FreshDataTables.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "frontend/bag/BagComponents.h"
#include "frontend/skills/SkillComponents.h"
#include "frontend/skills/UIPartnerPanel.h"
#include "TestPaths.h"

namespace FrontendTests {

// Braces fill id, level, stage in that order: {1, 2, 3} is partner 1 at level 2 and stage 3, and
// {1} alone is level 1, stage 1.
struct TestPartner {
    int Id;
    int Level = 1;
    int Stage = 1;
};
// One bag entry, not a total: the same Id may come twice to model an item split over two entries.
struct TestItem {
    int Id;
    int Num;
};

class PartnerFixture : public ToolkitFixture {
protected:
    static constexpr const char* c_PartnerRows =
        "693\tPartner\tUI/Partner/Partner\t\t\t\t\ttrue\t\t\t0\t1\t\n"
        "694\tPartnerJoin\tUI/Partner/PartnerJoin\t\t\t\t\t\t\t\t0\t1\t\n"
        "695\tIntensitySuccessed\tUI/Partner/IntensitySuccessed\t\t\t\t\t\t\t\t-1\t\t\n";
    // Partner 1: five levels; 2: two; 3: compounds from no fragment at all;
    // 4 and 5: fragments of 30.  Levels: 3 items at a 35% chance that
    // demotes, then 1 item.  Stages: 5, 5, 4 items.
    static constexpr const char* c_Partners =
        "Id\tName\tStory\tLinkId\tPartnerFragId\tPartnerFragNum\tInheritAttackAttrPercent\t"
        "InheritDefenseAttrPercent\tBornSkill\tMaxImproveLevel\tAttrAppend\tCoolDown\tDuration\tSkillList0\t"
        "SkillList1\tSkillList2\tSkillList3\tLevelUpItemId\tStageUpItemId\tAiLogicId\tAiParam\tAtlasPath\tIcon0\t"
        "Icon1\tIcon2\tIcon3\tDesc0\tDesc1\tDesc2\tDesc3\n"
        "1\tAria\tOne[\\n]two[\\n]three\t2001\t40011\t30\t0.1,0.15,0.2,0.25,0.3\t0.1,0.12,0.14,0.16,0.18\t\t5\t"
        "1,2,3,4,5\t12.5\t10\t\t\t\t\t40101\t40102\t20005\t0\tUI/Partner/PartnerAtlas\ti0\ti1\ti2\ti3\t"
        "d0\td1\td2\td3\n"
        "2\tBolt\tBolt.\t2002\t40012\t30\t0.05,0.1\t0.2,0.25\t\t2\t1,2\t45\t8\t\t\t\t\t40101\t40102\t20005\t1\t"
        "UI/Partner/PartnerAtlas\tb0\tb1\tb2\tb3\te0\te1\te2\te3\n"
        "3\tCinder\tCinder.\t2003\t40013\t0\t0.2\t0.1\t\t1\t2\t60\t15\t\t\t\t\t40101\t40102\t20005\t2\t"
        "UI/Partner/PartnerAtlas\tc0\tc1\tc2\tc3\tf0\tf1\tf2\tf3\n"
        "4\tDawn\tDawn.\t2001\t40014\t30\t0.1\t0.1\t\t1\t1\t10\t5\t\t\t\t\t40101\t40102\t20005\t0\t\t\t\t\t\t\t\t\t\n"
        "5\tEcho\tEcho.\t2002\t40015\t30\t0.1\t0.1\t\t1\t1\t10\t5\t\t\t\t\t40101\t40102\t20005\t0\t\t\t\t\t\t\t\t\t\n";
    // Only levels 1 and 2 have a row, so a test that needs a cost or a rate must keep the partner
    // at one of them.
    static constexpr const char* c_Levels =
        "Id\tLevel\tItemCost\tGoldCost\tRate\tFailedDemote\tPartnerRank\tPartnerRankColor\n"
        "1\t1\t3\t1000\t0.35\t1\tGreen\t00FF00\n"
        "2\t2\t1\t2000\t1\t0\tGreen\t00FF00\n";
    // Stages 1 to 3 have a cost; stage 4 has no row and is the last one.
    static constexpr const char* c_Stages = "Id\tLevel\tItemCost\tGoldCost\n1\t1\t5\t2000\n2\t2\t5\t5000\n3\t3\t4\t10000\n";

    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterBagComponents();
        RegisterSkillComponents();
        SetUpDriverCamera(*UICameraObject());
        std::ifstream texts(ClientSourcePath("/data/sample/Client/StrDictionary.txt"));
        StrDictionaryProvider::Instance().Load(&texts);
        std::ifstream npcs(ClientSourcePath("/data/sample/Public/NpcConfig.txt"));
        NpcConfigProvider::Instance().LoadNpcConfig(&npcs);
        std::ifstream items(ClientSourcePath("/data/sample/Public/Item/ItemConfig.txt"));
        ItemConfigProvider::Instance().Load(&items);
        // These three tables come from the strings above instead of the sample files, so edits to
        // the sample data leave the expected costs and percentages alone.
        std::istringstream partners(c_Partners);
        PartnerConfigProvider::Instance().Load(&partners);
        std::istringstream levels(c_Levels);
        PartnerLevelUpConfigProvider::Instance().Load(&levels);
        std::istringstream stages(c_Stages);
        PartnerStageUpConfigProvider::Instance().Load(&stages);
        UseRows(c_PartnerRows);
    }
    void TearDown() override
    {
        // The singleton outlives the test, so its role is dropped here; references returned by
        // EnterRole end with it.
        LobbyClient::Instance().Reset();
        ToolkitFixture::TearDown();
    }
    // Builds a new role and makes it the current one, so a second call in a test starts over. An
    // active of -1 leaves no partner played. The returned reference lets a test change bag or
    // partners while the window is open.
    static RoleInfo& EnterRole(const std::vector<TestPartner>& partners, int active = -1,
                               const std::vector<TestItem>& items = {})
    {
        auto role = std::make_unique<RoleInfo>();
        role->m_Level = 20;
        // AddPartner takes the stage before the level, the reverse of TestPartner. Both are int,
        // so a swap would still compile: {1, 2, 3} has to become AddPartner(1, 3, 2).
        for (const TestPartner& p : partners)
            role->m_PartnerStateInfo.AddPartner(p.Id, p.Stage, p.Level);
        if (active != -1)
            role->m_PartnerStateInfo.SetActivePartner(active);
        // Counting up gives each entry its own guid, even when two entries share an item id.
        std::uint64_t guid = 1;
        for (const TestItem& item : items)
            role->Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(item.Id, guid++, item.Num));
        return LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    // The window, made and shown.
    UIPartnerPanel* Open()
    {
        // A window that can't be made fails the test here and yields null, so callers assert the
        // result before using it.
        Engine::GameObject* object = Windows().TryGetWindowGameObject(UIPartnerPanel::c_WindowName);
        EXPECT_NE(object, nullptr);
        UIPartnerPanel* window = object ? object->GetComponent<UIPartnerPanel>() : nullptr;
        Windows().ShowWindowByName(UIPartnerPanel::c_WindowName);
        RunFrames(2);
        return window;
    }
    static void Publish(auto topic, auto... values) { LogicSystem::EventChannelForGfx().Publish(topic, values...); }
    template <class T>
    static T* Child(Engine::Component& owner, const char* path)
    {
        // The path is relative to the owner. Null means that either the node or the component on
        // it was not found.
        Engine::Transform* node = owner.GetTransform().Find(path);
        if (!node)
            return nullptr;
        if constexpr (std::is_same_v<T, Engine::Transform>)
            return node;
        else
            return node->GetGameObject().template GetComponent<T>();
    }
    // Reads the node's own flag, not its parents': a node switched on inside a closed page counts
    // as shown. A path that finds nothing counts as hidden.
    static bool Shown(Engine::Component& owner, const char* path)
    {
        Engine::Transform* node = owner.GetTransform().Find(path);
        return node && node->GetGameObject().ActiveSelf();
    }

    // As a member it is constructed before SetUp loads anything and destroyed after TearDown.
    FreshDataTables m_Tables;
};

}
