// The partner window's list, beside a reference in the same run: a rebuild
// of 50 rows (25 owned partners, 25 of whose fragments the bag holds)
// against a bag of 500 entries, as the window makes it (one read of the
// role: its partners and the held counts from a single pass over the bag,
// then the cells filled), beside the same rebuild from a read made once
// outside the loop (the cells filled from counts already taken).
// vs_reference is the window's rebuild over the reference; the objects
// counter shows that rebuilds reuse their cells.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "bench/Support/WindowFrameBench.h"
#include "frontend/bag/BagComponents.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/skills/PartnerRecord.h"
#include "frontend/skills/SkillComponents.h"
#include "frontend/skills/UIPartnerList.h"

namespace {

constexpr int c_Partners = 50;
constexpr int c_BagEntries = 500;

std::string PartnerTable()
{
    std::ostringstream table;
    table << "Id\tName\tStory\tLinkId\tPartnerFragId\tPartnerFragNum\tInheritAttackAttrPercent\t"
             "InheritDefenseAttrPercent\tBornSkill\tMaxImproveLevel\tAttrAppend\tCoolDown\tDuration\tSkillList0\t"
             "SkillList1\tSkillList2\tSkillList3\tLevelUpItemId\tStageUpItemId\tAiLogicId\tAiParam\tAtlasPath\t"
             "Icon0\tIcon1\tIcon2\tIcon3\tDesc0\tDesc1\tDesc2\tDesc3\n";
    for (int id = 1; id <= c_Partners; ++id)
        table << id << "\tP" << id << "\tStory.\t2001\t" << 50000 + id
              << "\t30\t0.1,0.2\t0.1,0.2\t\t2\t1,2\t10\t5\t\t\t\t\t"
              << "40101\t40102\t20005\t0\t\t\t\t\t\t\t\t\t\n";
    return table.str();
}

class PartnerListScene : public WindowFrameBench::UiScene {
public:
    PartnerListScene()
        : UiScene({RegisterMainCityComponents, RegisterBagComponents, RegisterSkillComponents})
    {
        ResetAllDataTables();
        std::istringstream partners(PartnerTable());
        PartnerConfigProvider::Instance().Load(&partners);
        std::ifstream npcs(CLIENT_SOURCE_DIR "/data/sample/Public/NpcConfig.txt");
        NpcConfigProvider::Instance().LoadNpcConfig(&npcs);
        std::ifstream items(CLIENT_SOURCE_DIR "/data/sample/Public/Item/ItemConfig.txt");
        ItemConfigProvider::Instance().Load(&items);
        auto role = std::make_unique<RoleInfo>();
        for (int id = 1; id <= c_Partners / 2; ++id)
            role->m_PartnerStateInfo.AddPartner(id, 1, 1);
        role->m_PartnerStateInfo.SetActivePartner(1);
        // The other half's fragments, then other items, filling 500 entries.
        for (int i = 0; i < c_BagEntries; ++i) {
            const int itemId = i < c_Partners / 2 ? 50000 + c_Partners / 2 + 1 + i : 60000 + i;
            role->Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(itemId, static_cast<std::uint64_t>(i + 1), 3));
        }
        LobbyClient::Instance().SetCurrentRole(std::move(role));
        auto original = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Partner/Partner");
        Engine::GameObject* copy = original ? Engine::Instantiate(*original, nullptr) : nullptr;
        Engine::Transform* list = copy ? copy->GetTransform().Find("List") : nullptr;
        m_List = list ? list->GetGameObject().GetComponent<UIPartnerList>() : nullptr;
        WindowFrameBench::Frames(1);
    }
    ~PartnerListScene()
    {
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
    }
    PartnerListScene(const PartnerListScene&) = delete;
    PartnerListScene& operator=(const PartnerListScene&) = delete;

    UIPartnerList* List() const { return m_List; }

private:
    UIPartnerList* m_List = nullptr;
};

void BM_PartnerListRebuild(benchmark::State& state)
{
    PartnerListScene scene;
    UIPartnerList* list = scene.List();
    if (!list) {
        state.SkipWithError("the Partner template did not load");
        return;
    }
    const Partners::RoleView view = Partners::ReadRoleView();
    list->InitPartnerList();
    state.counters["cells"] = static_cast<double>(list->Cells().size());
    const auto objects = static_cast<double>(Engine::SceneObjectCount());
    WindowFrameBench::SideBesideReference(
        state, 1, [&] { list->InitPartnerList(); }, [&] { list->Rebuild(view); });
    state.counters["objects_growth"] = static_cast<double>(Engine::SceneObjectCount()) - objects;
}

void BM_PartnerListRebuildFromOneRead(benchmark::State& state)
{
    PartnerListScene scene;
    UIPartnerList* list = scene.List();
    if (!list) {
        state.SkipWithError("the Partner template did not load");
        return;
    }
    const Partners::RoleView view = Partners::ReadRoleView();
    list->Rebuild(view);
    WindowFrameBench::ReferenceAlone(state, 1, [&] { list->Rebuild(view); });
}

}

BENCHMARK(BM_PartnerListRebuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartnerListRebuildFromOneRead)->Unit(benchmark::kMicrosecond);
