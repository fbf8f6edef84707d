#pragma once
// The toolkit fixture with the stage windows' component types registered,
// the driver's camera, a stage table written by the test, and the role the
// test enters (main city 1, its completed stages and grades).  The window
// table holds "SceneSelect" and a plain window under the name of each
// other window the chapter map opens, so its tests need no other templates.

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/WindowDriver.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Support/FreshDataTables.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/stages/StageComponents.h"
#include "frontend/stages/UISceneSelect.h"

namespace FrontendTests {

// One stage row: PvE of the common line in main city 1 unless given.
struct StageRow {
    int Id = 0;
    int Chapter = 0;
    int Order = 0;
    int Type = 1;
    int SubType = 0;
    int City = 1;
    int Cost = 25;
};

class StageFixture : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterStageComponents();
        SetUpDriverCamera(*UICameraObject());
        UseRows("9\tSceneSelect\tUI/Stage/SceneSelect\t\t\t\t\t\t\t\t-1\t\t2\n"
                "90\tSceneIntroduce\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                "91\tTiliBuy\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                "92\tGoldBuy\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n");
    }
    void TearDown() override
    {
        LobbyClient::Instance().Reset();
        ToolkitFixture::TearDown();
    }

    // The stage table: the rows given, chapter names "Chapter <n>".
    static void LoadStages(const std::vector<StageRow>& rows)
    {
        SceneConfigProvider::Instance().Reset();
        std::string text = "Id\tName\tChapterName\tType\tSubType\tChapter\tOrder\tCostStamina\tRelatedMainCity\n";
        for (const StageRow& row : rows)
            text += std::to_string(row.Id) + "\tStage " + std::to_string(row.Id) + "\tChapter " +
                    std::to_string(row.Chapter) + "\t" + std::to_string(row.Type) + "\t" +
                    std::to_string(row.SubType) + "\t" + std::to_string(row.Chapter) + "\t" +
                    std::to_string(row.Order) + "\t" + std::to_string(row.Cost) + "\t" + std::to_string(row.City) +
                    "\n";
        std::istringstream stream(text);
        SceneConfigProvider::Instance().Load(&stream);
    }
    // Chapters 1 to count with `perChapter` stages each from slot 0; ids
    // chapter × 100 + order.
    static std::vector<StageRow> Chapters(int count, int perChapter)
    {
        std::vector<StageRow> rows;
        for (int chapter = 1; chapter <= count; ++chapter)
            for (int order = 0; order < perChapter; ++order)
                rows.push_back({chapter * 100 + order, chapter, order});
        return rows;
    }
    static void EnterRole(const std::map<int, int>& completed, int stamina = 100, int staminaMax = 120)
    {
        auto role = std::make_unique<RoleInfo>();
        role->m_Nickname = "Ann";
        role->m_Level = 12;
        role->m_CitySceneId = 1;
        role->m_Money = 500;
        role->m_Gold = 30;
        role->m_CurStamina = stamina;
        role->m_StaminaMax = staminaMax;
        role->Progress().m_SceneInfo = completed;
        LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    // Shows the chapter map, at a stage when one is given.
    UISceneSelect* ShowMap(int startScene = -1)
    {
        Engine::GameObject* object = Windows().TryGetWindowGameObject("SceneSelect");
        UISceneSelect* map = object ? object->GetComponent<UISceneSelect>() : nullptr;
        EXPECT_NE(map, nullptr);
        if (!map)
            return nullptr;
        if (startScene > 0)
            map->startChapterId = startScene;
        Windows().ShowWindowByName("SceneSelect");
        return map;
    }

    FreshDataTables m_Tables;
};

}
