#include "GfxModule/Impact/GfxImpactSoundManager.h"

#include <algorithm>

#include "Common/DataTable/Action/HitSoundConfigProvider.h"
#include "Common/DataTable/Skill/ImpactLogicData.h"
#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "Common/Foundation/Helper.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxModule/Impact/AbstarctGfxImpactLogic.h"
#include "Platform/Engine/Core/Time.h"

namespace {
constexpr float kDefaultPeriodTime = 8.0f;
constexpr int kDefaultMaxPeriodCount = 8;
}

GfxImpactSoundManager& GfxImpactSoundManager::Instacne()
{
    static GfxImpactSoundManager s_Instance;
    return s_Instance;
}

void GfxImpactSoundManager::Init()
{
    if (const HitSoundConfig* config = HitSoundConfigProvider::Instance().GetData()) {
        m_PeriodTime = config->PeriodTime;
        m_MaxPeriodCount = config->MaxPeriodCount;
    }
}

void GfxImpactSoundManager::TryPlaySound(int target, int impactId)
{
    Engine::GameObject* obj = LogicSystem::GetGameObject(target);
    if (!obj)
        return;
    auto info = LogicSystem::GetSharedGameObjectInfo(obj);
    if (!info)
        return;
    const auto* row = dynamic_cast<const ImpactLogicData*>(
        SkillConfigProvider::Instance().ExtractData(SkillConfigType::SCT_IMPACT, impactId));
    if (!row)
        return;
    const int n = static_cast<int>(info->HitSounds.Count());
    // Drawn also without sounds, so that every impact takes one number of the shared sequence.
    const float r = Helper::Random::NextFloat();
    if (n <= 0 || !(r < row->HitSoundProb))
        return;
    const int pick = Helper::Random::Next(n);
    // No sound can start now: the list is not needed (its copy would be the
    // frame's only allocation here).
    if (!CanPlaySoundNow())
        return;
    // The logic thread may have changed the list since it was counted.  The
    // sound's name is copied into a text kept for it, not the whole list.
    if (info->HitSounds.CopyAt(static_cast<std::size_t>(pick), m_PickedSound))
        TryPlaySound(obj, m_PickedSound);
}

void GfxImpactSoundManager::TryPlaySound(Engine::GameObject* target, const std::string& sound)
{
    if (!CanPlaySoundNow() || !target)
        return;
    ImpactUtility::PlaySound(target, sound);
    RecordSoundPlay();
}

bool GfxImpactSoundManager::CanPlaySoundNow() const { return static_cast<int>(m_SoundInfos.size()) < m_MaxPeriodCount; }

void GfxImpactSoundManager::RecordSoundPlay() { m_SoundInfos.emplace_back(Engine::Time::GameTime()); }

void GfxImpactSoundManager::UpdateSoundInfos()
{
    const float now = Engine::Time::GameTime();
    std::erase_if(m_SoundInfos, [&](const GfxImpactSoundInfo& info) { return now - info.StartTime() > m_PeriodTime; });
}

void GfxImpactSoundManager::Reset()
{
    m_SoundInfos.clear();
    m_PeriodTime = kDefaultPeriodTime;
    m_MaxPeriodCount = kDefaultMaxPeriodCount;
}
