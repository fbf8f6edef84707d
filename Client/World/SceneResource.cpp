/*
 * Tracks a scene from its table row to the player's entry. PreInit finds the row and starts the
 * asset load, Init takes the map data, raises the wait flags and plans the drops, OnLoadFinish
 * lowers the load flag and NotifyUserEnter marks the entry. The drop plan is drawn once per
 * CalculateDropOut call and then only looked up by unit id.
 */
#include "Client/World/SceneResource.h"
#include "Client/Interfaces/IWorldRoomClient.h"

#include <algorithm>
#include <vector>

#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/Data_SceneConfig.h"
#include "Common/DataTable/Scene/Data_SceneDropOut.h"
#include "Common/DataTable/Scene/Data_Unit.h"
#include "Common/DataTable/Scene/MapDataProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"

std::int32_t SceneResource::SceneType() const
{
    return m_SceneConfig != nullptr ? m_SceneConfig->m_Type : TYPE_PURE_CLIENT_SCENE;
}

bool SceneResource::IsPureClientScene() const
{
    return m_SceneConfig == nullptr || SceneType() == TYPE_PURE_CLIENT_SCENE;
}
bool SceneResource::IsPve() const { return SceneType() == TYPE_PVE; }
bool SceneResource::IsPvp() const { return SceneType() == TYPE_PVP; }
bool SceneResource::IsServerSelectScene() const { return SceneType() == TYPE_SERVER_SELECT; }

void SceneResource::GetLookAt(float& x, float& y, float& z) const
{
    x = m_CameraLookAtX;
    y = m_CameraLookAtY;
    z = m_CameraLookAtZ;
}

// Units without a planned drop read as 0, so callers need no separate check for presence.
static std::int32_t Lookup(const std::unordered_map<std::int32_t, std::int32_t>& table, std::int32_t unitId)
{
    auto it = table.find(unitId);
    return it == table.end() ? 0 : it->second;
}

std::int32_t SceneResource::GetDropMoney(std::int32_t unitId) const { return Lookup(m_DropMoneyData, unitId); }
std::int32_t SceneResource::GetDropHp(std::int32_t unitId) const { return Lookup(m_DropHpData, unitId); }
std::int32_t SceneResource::GetDropMp(std::int32_t unitId) const { return Lookup(m_DropMpData, unitId); }

namespace {
// The room client above the world.
IWorldRoomClient& Room() { return Environment::Instance().WorldRoomClient.Get(); }

// The map unit the camera first looks at: the player camp's birth unit.
const Data_Unit* LookAtUnit(const MapDataProvider* provider)
{
    // The map data can still be absent when the scene load finishes; null then means that there is
    // no point to look at.
    if (provider == nullptr)
        return nullptr;
    const int unitId = GlobalVariables::GetUnitIdByCampId(Room().CampId());
    // The cast also yields null when the row is missing or of another type, and both callers then
    // skip the camera step.
    return dynamic_cast<const Data_Unit*>(provider->ExtractData(DataMap_Type::DT_Unit, unitId));
}

// Draws `count` distinct candidate positions (at most all of them).
template <class Take>
void ChooseDistinct(std::size_t candidateCount, std::size_t count, Take take)
{
    std::vector<bool> chosen(candidateCount, false);
    // Without this cap the loop would never end once every candidate is chosen. With no candidates
    // it gives 0 and nothing is drawn.
    count = std::min(count, candidateCount);
    for (std::size_t n = 0; n < count;) {
        // Draws again on a repeat, which does not count towards n. The index goes straight into
        // chosen, so the upper bound must be exclusive.
        const int index = Helper::Random::Next(0, static_cast<int>(candidateCount));
        if (chosen[static_cast<std::size_t>(index)])
            continue;
        chosen[static_cast<std::size_t>(index)] = true;
        ++n;
        // The taker can stop the draw early by returning false, as the gold draw does when its sum
        // is spent.
        if (!take(static_cast<std::size_t>(index)))
            return;
    }
}

}  // namespace

void SceneResource::PreInit(std::int32_t resId)
{
    m_SceneResId = resId;
    m_SceneConfig = SceneConfigProvider::Instance().GetSceneConfigById(resId);
    // Everything below reads the row, so an unknown scene id stops here before any load begins.
    if (m_SceneConfig == nullptr)
        throw ClientException(StringFormat("SceneResource.PreInit: no scene row {0}", resId));
    // The callback captures this, so the object has to outlive the load.
    GfxSystem::Instance().Loading().LoadScene(m_SceneConfig->m_ClientSceneFile, m_SceneConfig->m_Chapter,
                                              m_SceneConfig->m_Id, nullptr, MyAction<>([this] { OnLoadFinish(); }));
}

void SceneResource::Init(const MapDataProvider* provider)
{
    m_SceneStaticData = provider;
    // The row PreInit found stays: the logic thread may be reading it while
    // the map data arrives on the main thread.
    if (m_SceneConfig == nullptr)
        m_SceneConfig = SceneConfigProvider::Instance().GetSceneConfigById(m_SceneResId);
    if (m_SceneConfig == nullptr) {
        LogSystem::Error("LoadSceneData {0} failed!", m_SceneResId);
        return;
    }
    m_SceneDropOut = SceneConfigProvider::Instance().GetSceneDropOutById(m_SceneConfig->m_DropId);
    SceneContextInfo& context = WorldSystem::Instance().SceneContext();
    context.SetSceneResId(m_SceneResId);
    // Of the scene types, only PvP is marked as running with a room server.
    context.SetIsRunWithRoomServer(m_SceneConfig->m_Type == TYPE_PVP);
    // The flags are reset for this entry: OnLoadFinish lowers the first,
    // SetIsWaitRoomServerConnect the second, and NotifyUserEnter raises the third.
    m_IsWaitSceneLoad = true;
    m_IsWaitRoomServerConnect = true;
    m_IsSuccessEnter = false;
    if (const Data_Unit* unit = LookAtUnit(provider)) {
        m_CameraLookAtX = unit->m_Pos.X;
        m_CameraLookAtY = unit->m_Pos.Y;
        m_CameraLookAtZ = unit->m_Pos.Z;
    }
    // Needs the drop row and the map data stored above, as it takes its candidates from the map's
    // units.
    CalculateDropOut();
    GfxSystem::GfxLog("SceneResource.Init {0}", m_SceneResId);
}

void SceneResource::NotifyUserEnter()
{
    m_IsSuccessEnter = true;
    LogSystem::Info("SceneResource.NotifyUserEnter");
}

void SceneResource::OnLoadFinish()
{
    LogSystem::Info("SceneResource.OnLoadFinish CurSceneId:{0}",
                    m_SceneConfig != nullptr ? m_SceneConfig->m_Id : m_SceneResId);
    m_IsWaitSceneLoad = false;
    // Init stores the look-at point for GetLookAt; this moves the actual camera, which is possible
    // only once the map data is there.
    if (const Data_Unit* unit = LookAtUnit(m_SceneStaticData)) {
        GfxSystem::Instance().Objects().SendMessage("GfxGameRoot", "CameraLookatImmediately",
                                                    std::vector<float>{unit->m_Pos.X, unit->m_Pos.Y, unit->m_Pos.Z});
    }
}

void SceneResource::CalculateDropOut()
{
    if (m_SceneDropOut == nullptr || SceneType() != TYPE_PVE)
        return;
    m_DropMoneyData.clear();
    m_DropHpData.clear();
    m_DropMpData.clear();
    std::vector<std::int32_t> candidates;
    if (m_SceneStaticData != nullptr) {
        // Only units with an id below 10000 can carry a drop: 9999 qualifies, 10000 does not.
        for (const auto& unit : m_SceneStaticData->GetUnitMgr().Rows()) {
            if (unit != nullptr && unit->GetId() < 10000)
                candidates.push_back(unit->GetId());
        }
    }
    if (candidates.empty())
        return;
    const Data_SceneDropOut& drop = *m_SceneDropOut;
    // A minimum of 0 or less means no gold, and the test also keeps the division below from
    // dividing by zero.
    if (drop.m_GoldMin > 0) {
        std::int32_t remaining = drop.m_GoldSum;
        // The most units that can each get the minimum. With a sum of 100 and a minimum of 30 that
        // is 3 units.
        const std::size_t n = std::min<std::size_t>(
            static_cast<std::size_t>(std::max(0, drop.m_GoldSum / drop.m_GoldMin)), candidates.size());
        // A row whose maximum is below its minimum draws the minimum.
        const int goldMax = std::max(drop.m_GoldMin, drop.m_GoldMax);
        ChooseDistinct(candidates.size(), n, [&](std::size_t index) {
            // Capped by what is left, so the total never exceeds the sum. With 100 to share, draws
            // of 40, 40 and 35 give 40, 40 and 20; the last may fall below the minimum. Three
            // draws of 30 leave 10 unassigned.
            const std::int32_t amount = std::min(Helper::Random::Next(drop.m_GoldMin, goldMax), remaining);
            remaining -= amount;
            m_DropMoneyData[candidates[index]] = amount;
            return remaining >= 1;
        });
    }
    // Drawn independently of the gold, so one unit can carry several kinds of drop. The max
    // matters: a negative count cast to size_t would become huge and give the drop to every
    // candidate.
    ChooseDistinct(candidates.size(), static_cast<std::size_t>(std::max(0, drop.m_HpCount)), [&](std::size_t index) {
        m_DropHpData[candidates[index]] = drop.m_HpPercent;
        return true;
    });
    ChooseDistinct(candidates.size(), static_cast<std::size_t>(std::max(0, drop.m_MpCount)), [&](std::size_t index) {
        m_DropMpData[candidates[index]] = drop.m_MpPercent;
        return true;
    });
}

// Only logs; the row, map data, flags and drop tables keep their values.
void SceneResource::Release() { GfxSystem::GfxLog("SceneResource.Release"); }
