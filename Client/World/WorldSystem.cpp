#include "Client/World/WorldSystem.h"

#include "Client/World/SceneResource.h"
#include "Common/Foundation/ClientException.h"
#include "GameObjects/EquipmentInfo.h"
#include "GameObjects/MechaInfo.h"
#include "GameObjects/NpcInfo.h"

WorldSystem& WorldSystem::Instance()
{
    static WorldSystem s_Instance;
    return s_Instance;
}

WorldSystem::WorldSystem()
{
    m_SceneContext.SetSpatialSystem(&m_SpatialSystem);
    m_SceneContext.SetSceneLogicInfoManager(&m_SceneLogicInfoMgr);
    m_SceneContext.SetNpcManager(&m_NpcMgr);
    m_SceneContext.SetMechaManager(&m_MechaMgr);
    m_SceneContext.SetEquipManager(&m_EquipMgr);
    m_SceneContext.SetBlackBoard(&m_BlackBoard);
    m_NpcMgr.SetSceneContext(&m_SceneContext);
    m_EquipMgr.SetSceneContext(&m_SceneContext);
    m_SceneLogicInfoMgr.SetSceneContext(&m_SceneContext);
    m_AiSystem.SetNpcManager(&m_NpcMgr);
    m_AiSystem.SetUserManager(&m_MechaMgr);
    m_SceneLogicSystem.SetSceneLogicInfoManager(&m_SceneLogicInfoMgr);
}

WorldSystem::~WorldSystem() = default;

void WorldSystem::QueueAction(MyAction<> action) { m_DelayActionProcessor.QueueAction(std::move(action)); }

void WorldSystem::QueueActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args)
{
    m_DelayActionProcessor.QueueActionWithDelegation(std::move(action), std::move(args));
}

std::int32_t WorldSystem::GetCurSceneId() const { return m_CurScene != nullptr ? m_CurScene->ResId() : 0; }

bool WorldSystem::GetLookAt(float& x, float& y, float& z) const
{
    if (m_CurScene == nullptr) {
        x = y = z = 0;
        return false;
    }
    m_CurScene->GetLookAt(x, y, z);
    return true;
}

bool WorldSystem::IsPureClientScene() const { return m_CurScene == nullptr || m_CurScene->IsPureClientScene(); }
bool WorldSystem::IsServerSelectScene() const { return m_CurScene == nullptr || m_CurScene->IsServerSelectScene(); }
bool WorldSystem::IsPveScene() const { return m_CurScene != nullptr && m_CurScene->IsPve(); }
bool WorldSystem::IsPvpScene() const { return m_CurScene != nullptr && m_CurScene->IsPvp(); }
bool WorldSystem::IsPvapScene() const { return m_CurScene != nullptr && m_CurScene->IsPvap(); }
bool WorldSystem::IsMultiPveScene() const { return m_CurScene != nullptr && m_CurScene->IsMultiPve(); }
bool WorldSystem::IsFieldScene() const { return m_CurScene != nullptr && m_CurScene->IsField(); }
bool WorldSystem::IsCorpsScene() const { return m_CurScene != nullptr && m_CurScene->IsCorps(); }
bool WorldSystem::IsCorpsBattleScene() const { return m_CurScene != nullptr && m_CurScene->IsCorpsBattle(); }
bool WorldSystem::IsTavernScene() const { return m_CurScene != nullptr && m_CurScene->IsTavern(); }
bool WorldSystem::IsAttemptScene() const { return m_CurScene != nullptr && m_CurScene->IsAttempt(); }
bool WorldSystem::IsPlatformDefense() const { return m_CurScene != nullptr && m_CurScene->IsPlatformDefense(); }
bool WorldSystem::IsMobaScene() const { return m_CurScene != nullptr && m_CurScene->IsMobaScene(); }
bool WorldSystem::IsGoldScene() const { return m_CurScene != nullptr && m_CurScene->IsGold(); }

CharacterInfo* WorldSystem::GetCharacterById(std::int32_t id) const
{
    if (CharacterInfo* npc = m_NpcMgr.GetNpcInfo(id))
        return npc;
    if (CharacterInfo* user = m_MechaMgr.GetMechaInfo(id))
        return user;
    return m_EquipMgr.GetEquipmentInfo(id);
}

MechaInfo* WorldSystem::GetMechaInfoById(std::int32_t id) const { return m_MechaMgr.GetMechaInfo(id); }

const MerrowgateMessage::Msg_RC_MechaInfo* WorldSystem::GetSelectMechaInfo(std::int32_t index) const
{
    if (index < 0 || index >= static_cast<std::int32_t>(_mechas.size()))
        return nullptr;
    return &_mechas[static_cast<std::size_t>(index)];
}

std::string WorldSystemProfiler::GenerateLogString(std::int64_t) const
{
    throw ClientException("not built yet: GenerateLogString");
}
void WorldSystem::Init() { throw ClientException("not built yet: Init"); }
void WorldSystem::Tick() { throw ClientException("not built yet: Tick"); }
void WorldSystem::Reset() { throw ClientException("not built yet: Reset"); }
void WorldSystem::Release() { throw ClientException("not built yet: Release"); }
