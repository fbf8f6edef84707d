#include "Client/World/SceneResource.h"

#include "Common/DataTable/Scene/Data_SceneConfig.h"
#include "Common/Foundation/ClientException.h"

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

static std::int32_t Lookup(const std::unordered_map<std::int32_t, std::int32_t>& table, std::int32_t unitId)
{
    auto it = table.find(unitId);
    return it == table.end() ? 0 : it->second;
}

std::int32_t SceneResource::GetDropMoney(std::int32_t unitId) const { return Lookup(m_DropMoneyData, unitId); }
std::int32_t SceneResource::GetDropHp(std::int32_t unitId) const { return Lookup(m_DropHpData, unitId); }
std::int32_t SceneResource::GetDropMp(std::int32_t unitId) const { return Lookup(m_DropMpData, unitId); }

void SceneResource::PreInit(std::int32_t) { throw ClientException("not built yet: SceneResource::PreInit"); }
void SceneResource::Init(const MapDataProvider*) { throw ClientException("not built yet: SceneResource::Init"); }
void SceneResource::OnLoadFinish() { throw ClientException("not built yet: SceneResource::OnLoadFinish"); }
void SceneResource::CalculateDropOut() { throw ClientException("not built yet: SceneResource::CalculateDropOut"); }
void SceneResource::Release() { }
