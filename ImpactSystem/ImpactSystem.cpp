/*
 * Sends impacts to characters, ticks them and stops them, leaving the behaviour to the logic that
 * an impact's row names. A send puts a record on the target, starts its logic, lets the target's
 * other impacts answer and then raises EventSendImpact. Stopping only marks a record inactive, and
 * Tick removes it later. Logics may add or remove impacts while a loop is running, so the loops go
 * over a Snapshot of pointers and check that an impact is still held before using it.
 */
#include "ImpactSystem/ImpactSystem.h"

#include <cstdint>

#include "Common/DataTable/Skill/ImpactLogicData.h"
#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Characters/SceneContextInfo.h"
#include "GameObjects/Managers/SceneCharacters.h"
#include "ImpactSystem/IImpactLogic.h"
#include "ImpactSystem/ImpactClock.h"
#include "ImpactSystem/ImpactLogicManager.h"

namespace {

constexpr int c_OneShotImpactType = 2;

// Sends made while the impacts of a target hear of a new one are answers.
struct AnswerScope {
    explicit AnswerScope(int& depth)
        : m_Depth(depth)
    {
        ++m_Depth;
    }
    // Runs when a logic throws as well, so the depth cannot stay raised and silence the
    // announcements of later sends.
    ~AnswerScope() { --m_Depth; }
    AnswerScope(const AnswerScope&) = delete;
    AnswerScope& operator=(const AnswerScope&) = delete;
    int& m_Depth;
};

}

ImpactSystem& ImpactSystem::Instance()
{
    static ImpactSystem s_Instance;
    return s_Instance;
}

// Takes a buffer from a pool indexed by nesting depth, so a snapshot made inside another's loop
// does not overwrite it. With depth 0 and an empty pool, one buffer is added and buffer 0 is used;
// a nested snapshot then gets buffer 1. Each buffer sits behind its own pointer and stays in place
// when the pool grows.
ImpactSystem::Snapshot::Snapshot(ImpactSystem& system, CharacterInfo& character)
    : m_System(system)
    , m_Impacts([&system]() -> std::vector<ImpactInfo*>& {
        auto& buffers = system.m_SnapshotBuffers;
        if (static_cast<int>(buffers.size()) <= system.m_SnapshotDepth)
            buffers.push_back(std::make_unique<std::vector<ImpactInfo*>>());
        return *buffers[static_cast<std::size_t>(system.m_SnapshotDepth++)];
    }())
{
    m_Impacts.clear();
    for (const std::unique_ptr<ImpactInfo>& impact : character.GetSkillStateInfo().GetAllImpact())
        m_Impacts.push_back(impact.get());
}

IImpactLogic* ImpactSystem::LogicOf(const ImpactInfo& impact)
{
    if (impact.ConfigData == nullptr)
        return nullptr;
    return ImpactLogicManager::Instance().GetImpactLogic(impact.ConfigData->ImpactLogicId);
}

bool ImpactSystem::SendImpactToCharacter(CharacterInfo* sender, int impactId, int targetId, int skillId, int duration,
                                         const ScriptRuntime::Vector3& srcPos, float srcDir)
{
    CharacterInfo* target = StartNewImpact(sender, impactId, targetId, skillId, duration);
    if (target == nullptr)
        return false;
    // Only an outermost send is announced; otherwise two impacts that answer each other's arrival
    // could recurse without end. The depth belongs to the system, not the target, so an answer
    // sent to another character is not announced there either. Answers still raise the event
    // below, ahead of the send they answer.
    if (m_AnswerDepth == 0) {
        const AnswerScope answers(m_AnswerDepth);
        TellOtherImpacts(*target, impactId);
    }
    EventSendImpact.Raise(sender, targetId, impactId, srcPos, srcDir);
    return true;
}

CharacterInfo* ImpactSystem::StartNewImpact(CharacterInfo* sender, int impactId, int targetId, int skillId,
                                            int duration)
{
    if (sender == nullptr) {
        LogSystem::Error("Impact {0} to character {1} has no sender; not sent", impactId, targetId);
        return nullptr;
    }
    const SceneContextInfo* scene = sender->SceneContext();
    if (scene == nullptr) {
        LogSystem::Error("Impact {0} from character {1} to {2}: the sender is in no scene; not sent", impactId,
                         sender->GetId(), targetId);
        return nullptr;
    }
    CharacterInfo* target = SceneCharacters::GetCharacterInfoById(*scene, targetId);
    if (target == nullptr)
        return nullptr;
    // A dead user takes no new impact, while a dead NPC is refused only for the one type tested
    // below. These refusals are not logged.
    if (target->IsUser() && target->Vitals().IsDead())
        return nullptr;
    if (const auto* npc = dynamic_cast<const NpcInfo*>(target);
        npc && npc->Vitals().IsDead() && npc->NpcType() == NpcInfo::c_TypeNoDamageNumbers)
        return nullptr;

    const auto* row = dynamic_cast<const ImpactLogicData*>(
        SkillConfigProvider::Instance().ExtractData(SkillConfigType::SCT_IMPACT, impactId));
    if (row == nullptr) {
        LogSystem::Error("Impact {0} from character {1}: no such impact row; not sent", impactId, sender->GetId());
        return nullptr;
    }
    // Row and logic are settled before the target's list is touched, so a refused send leaves a
    // running impact of the same id alone.
    IImpactLogic* logic = ImpactLogicManager::Instance().GetImpactLogic(row->ImpactLogicId);
    if (logic == nullptr) {
        LogSystem::Error("Impact {0}: its logic id {1} names no impact logic; not sent", impactId, row->ImpactLogicId);
        return nullptr;
    }

    SkillStateInfo& state = target->GetSkillStateInfo();
    const SkillStateInfo::ImpactWalk walk(state);
    // A resend replaces the record of that id. The old one is interrupted while lookups by id
    // still find it, and removed before the new one is added. CanInterrupt is not asked, so an
    // impact that refuses to be stopped can still be replaced.
    if (ImpactInfo* old = state.GetImpactInfoById(impactId)) {
        IImpactLogic* oldLogic = LogicOf(*old);
        (oldLogic ? oldLogic : logic)->OnInterrupted(target, impactId);
        state.RemoveImpact(old);
    }

    std::unique_ptr<ImpactInfo> impact = SkillStateInfo::NewImpact();
    impact->m_IsActivated = true;
    impact->m_SkillId = skillId;
    impact->m_ImpactId = impactId;
    impact->m_ImpactType = row->ImpactType;
    impact->m_BuffDataId = row->BuffDataId;
    impact->ConfigData = row;
    impact->m_StartTime = ImpactClock::Now();
    // The row's time is the upper limit and -1 asks for all of it: for a row time of 3000, a
    // duration of 5000 gives 3000, 1000 gives 1000 and -1 gives 3000.
    impact->m_ImpactDuration = (row->ImpactTime < duration || duration == -1) ? row->ImpactTime : duration;
    impact->m_HasEffectApplyed = false;
    impact->m_IsGfxControl = row->ImpactGfxLogicId != 0;
    impact->m_ImpactSenderId = sender->GetId();
    ImpactInfo* added = state.AddImpact(std::move(impact));

    // The record has to be in the list by now, because the logic finds it by impact id.
    logic->StartImpact(target, impactId);
    // A one-shot impact gets its start step and no logic Tick: the next pass finds it inactive and
    // removes it.
    if (added->m_ImpactType == c_OneShotImpactType)
        added->m_IsActivated = false;
    return target;
}

void ImpactSystem::TellOtherImpacts(CharacterInfo& target, int impactId)
{
    SkillStateInfo& state = target.GetSkillStateInfo();
    const SkillStateInfo::ImpactWalk walk(state);
    const Snapshot snapshot(*this, target);
    for (ImpactInfo* impact : snapshot.Impacts()) {
        // An earlier answer may have removed this impact, so HoldsImpact must come before any read
        // of its fields.
        if (!state.HoldsImpact(impact) || impact->m_ImpactId == impactId)
            continue;
        if (IImpactLogic* logic = LogicOf(*impact))
            logic->OnAddImpact(&target, impact->m_ImpactId, impactId);
    }
}

bool ImpactSystem::StopImpactById(CharacterInfo* target, int impactId)
{
    if (target == nullptr || !TryStopImpact(*target, impactId))
        return false;
    EventStopImpact.Raise(nullptr, target->GetId(), impactId);
    return true;
}

bool ImpactSystem::TryStopImpact(CharacterInfo& target, int impactId)
{
    SkillStateInfo& state = target.GetSkillStateInfo();
    ImpactInfo* impact = state.GetImpactInfoById(impactId);
    if (impact == nullptr)
        return false;
    IImpactLogic* logic = LogicOf(*impact);
    if (logic == nullptr || !logic->CanInterrupt(&target, impactId))
        return false;
    const SkillStateInfo::ImpactWalk walk(state);
    // The record stays listed, and Tick calls OnInterrupted again before removing it, so a logic's
    // clean-up must bear being run twice.
    logic->OnInterrupted(&target, impactId);
    impact->m_IsActivated = false;
    return true;
}

void ImpactSystem::StopAllImpact(CharacterInfo* target)
{
    if (target == nullptr)
        return;
    {
        SkillStateInfo& state = target->GetSkillStateInfo();
        const SkillStateInfo::ImpactWalk walk(state);
        const Snapshot snapshot(*this, *target);
        for (ImpactInfo* impact : snapshot.Impacts()) {
            if (state.HoldsImpact(impact))
                TryStopImpact(*target, impact->m_ImpactId);
        }
    }
    // The walk and the snapshot end with the block above, before handlers run. The event is raised
    // even when no impact was stopped, with -1 in place of an impact id.
    EventStopAllImpact.Raise(nullptr, target->GetId(), -1);
}

void ImpactSystem::OnGfxStopImpact(CharacterInfo* target, int impactId)
{
    if (target == nullptr)
        return;
    ImpactInfo* impact = target->GetSkillStateInfo().GetImpactInfoById(impactId);
    if (impact == nullptr)
        return;
    // Whether the impact is active is left alone. The sender may have left the scene, so handlers
    // of the event can get null.
    impact->m_IsGfxControl = false;
    CharacterInfo* sender = target->SceneContext() ? SceneCharacters::GetCharacterInfoById(*target->SceneContext(),
                                                                                           impact->m_ImpactSenderId)
                                                   : nullptr;
    EventGfxStopImpact.Raise(sender, target->GetId(), impactId);
}

void ImpactSystem::Tick(CharacterInfo* character)
{
    if (character == nullptr)
        return;
    SkillStateInfo& state = character->GetSkillStateInfo();
    if (state.GetAllImpact().empty())
        return;
    const SkillStateInfo::ImpactWalk walk(state);
    const Snapshot snapshot(*this, *character);
    const std::vector<ImpactInfo*>& impacts = snapshot.Impacts();
    const std::uint64_t version = state.ImpactListVersion();
    for (auto it = impacts.rbegin(); it != impacts.rend(); ++it) {
        ImpactInfo* impact = *it;
        // While the version is unchanged the HoldsImpact check is skipped.
        if (state.ImpactListVersion() != version && !state.HoldsImpact(impact))
            continue;
        IImpactLogic* logic = LogicOf(*impact);
        // An inactive impact is removed even without a logic. One whose flag is cleared by its own
        // Tick below goes in the next pass, and impacts added during this loop wait for that pass
        // too.
        if (!impact->m_IsActivated) {
            if (logic)
                logic->OnInterrupted(character, impact->m_ImpactId);
            state.RemoveImpact(impact);
        } else if (logic) {
            logic->Tick(character, impact->m_ImpactId);
        }
    }
}
