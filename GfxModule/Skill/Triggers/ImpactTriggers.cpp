/*
 * Runs the damage-related triggers that act without a hit test of their own. In each Execute, true
 * means waiting or still inside the window, and false means finished. The one-shot triggers act on
 * the first step at or after their start time, while a grab repeats its attachment on every step.
 * The palm and parry triggers hook themselves up on their first step inside the window; after
 * that, callbacks arriving between steps send messages to the skill instance. Their run state,
 * including the instance pointer those callbacks use, lasts until Reset.
 */
#include "GfxModule/Skill/Triggers/ImpactTriggers.h"

#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "Common/Foundation/TimeUtility.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "GfxModule/Skill/SkillDamageManager.h"
#include "GfxModule/Skill/TriggerUtil.h"
#include "GfxModule/Skill/Triggers/MoveTargetInfo.h"
#include "GfxModule/Skill/Triggers/TriggerParams.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "SkillSystem/SkillInstance.h"

namespace {

// Reports one impact from the caster straight to the logic: no enemy
// test, no pool entry, the caster's own skill even for a summon.
void ReportImpact(Engine::GameObject* caster, Engine::GameObject* target, int impactId, std::int64_t remainTime,
                  int skillId)
{
    // Position and facing are the caster's, not the target's. The remaining time is narrowed to
    // int; the default of -1 passes through unchanged.
    const Engine::Vector3 pos = caster->GetTransform().Position();
    LogicSystem::NotifyGfxHitTarget(caster, impactId, target, 0, skillId, static_cast<int>(remainTime), pos.x, pos.y,
                                    pos.z, TriggerUtil::GetObjFaceDir(caster), 0);
}

// The chosen target of the run, or null when none is chosen or it is gone.
Engine::GameObject* ChosenTarget(SkillInstance& instance)
{
    const MoveTargetInfo* info = instance.CustomDatas().GetData<MoveTargetInfo>();
    return info ? info->Target.Get() : nullptr;
}

}

// ---- add impact ----

void AddImpactTrigger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    // Start time and impact id are read as a pair: a call with one parameter sets neither.
    if (num >= 2) {
        m_StartTime = DamageTriggerParams::Int64(callData, 0);
        m_ImpactId = DamageTriggerParams::Int(callData, 1);
    }
    if (num >= 3)
        m_RemainTime = DamageTriggerParams::Int64(callData, 2);
}

bool AddImpactTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                               std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr)
        return false;
    // A missing receiver is not waited for: the trigger ends on this step even if a target is
    // chosen later.
    if (Engine::GameObject* receiver = Receiver(sender, instance))
        ReportImpact(sender, receiver, m_ImpactId, m_RemainTime, instance.SkillId());
    return false;
}

Engine::GameObject* AddImpactToTargetTrigger::Receiver(Engine::GameObject*, SkillInstance& instance) const
{
    return ChosenTarget(instance);
}

// ---- pool resets and the end of a parry watch ----

bool OnceAtStartTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                                 std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr)
        return false;
    Act(*sender, instance);
    return false;
}

void OnceAtStartTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() >= 1)
        m_StartTime = DamageTriggerParams::Int64(callData, 0);
}

void ClearDamagePoolTrigger::Act(Engine::GameObject&, SkillInstance& instance)
{
    // Without a pool in this run there is nothing to clear, and the trigger simply ends.
    if (SkillDamageManager* pool = SkillDamageManager::Find(instance))
        pool->ClearDamagePoool();
}

void ClearDamageStateTrigger::Act(Engine::GameObject&, SkillInstance& instance)
{
    if (SkillDamageManager* pool = SkillDamageManager::Find(instance))
        pool->SetIsDamagedEnemy(false);
}

void ParryCheckOverTrigger::Act(Engine::GameObject& sender, SkillInstance&)
{
    // Removes the hook that ParryCheckTrigger puts on the caster's record. That trigger leaves the
    // hook in place when its own window closes.
    if (auto info = LogicSystem::GetSharedGameObjectInfo(&sender))
        info->HandleEventCheckHitCanRelease = nullptr;
}

// ---- grab ----

void GrabTargetTrigger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    if (num >= 2) {
        m_StartTime = DamageTriggerParams::Int64(callData, 0);
        m_IsGrab = DamageTriggerParams::Bool(callData, 1);
    }
    // The node names and the update time count only together: a call with three or four parameters
    // leaves all of them at their defaults.
    if (num >= 5) {
        m_SourceNode = DamageTriggerParams::Text(callData, 2);
        m_TargetNode = DamageTriggerParams::Text(callData, 3);
        m_UpdateTime = DamageTriggerParams::Int64(callData, 4);
    }
}

bool GrabTargetTrigger::Init(Engine::GameObject* obj)
{
    // Set even when the answer is no, so armour is tested once per run. A refusal makes Execute
    // end the trigger, and armour gained during the hold does not break it.
    m_IsInited = true;
    return !IsGameObjectSupperArmer(obj);
}

bool GrabTargetTrigger::IsGameObjectSupperArmer(Engine::GameObject* obj)
{
    auto info = LogicSystem::GetSharedGameObjectInfo(obj);
    return info && info->IsSuperArmor.load();
}

bool GrabTargetTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                                std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr)
        return false;
    // Looked up again on each step, so a hold ends as soon as the chosen target is gone.
    Engine::GameObject* target = ChosenTarget(instance);
    if (target == nullptr)
        return false;
    if (!m_IsGrab) {
        // Release takes a single step. The target is detached with its world placement kept, and
        // stays there unless a drop point is worked out for it.
        target->GetTransform().SetParent(nullptr, true);
        Engine::Vector3 dropPoint;
        if (TriggerUtil::NeedCalculateNpcDropPoint(sender, target, dropPoint))
            target->GetTransform().SetPosition(dropPoint);
        return false;
    }
    if (!m_IsInited && !Init(target))
        return false;
    if (TriggerUtil::AttachNodeToNode(sender, m_SourceNode, target, m_TargetNode))
        TriggerUtil::UpdateObjPosition(target);
    // With start 200 and update time 300, steps before 500 continue; the first step at 500 or
    // later still attaches once and then ends. An update time of 0 gives exactly one attachment.
    return curSectionTime < m_StartTime + m_UpdateTime;
}

// ---- palm buttons ----

PalmHitTrigger::~PalmHitTrigger() { Unsubscribe(); }

void PalmHitTrigger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    if (num >= 2) {
        m_StartTime = DamageTriggerParams::Int64(callData, 0);
        m_RemainTime = DamageTriggerParams::Int64(callData, 1);
    }
    if (num >= 3)
        m_LeftMessage = DamageTriggerParams::Message(callData, 2);
    if (num >= 4)
        m_RightMessage = DamageTriggerParams::Message(callData, 3);
}

void PalmHitTrigger::Unsubscribe()
{
    // The subscriptions are bound to this object and must not outlive it. Emptying the receipts
    // lets Reset and the destructor both call this without unsubscribing twice.
    GfxEventChannel& channel = LogicSystem::EventChannelForGfx();
    if (m_EventLeft.has_value())
        channel.Unsubscribe(m_EventLeft);
    if (m_EventRight.has_value())
        channel.Unsubscribe(m_EventRight);
    m_EventLeft.reset();
    m_EventRight.reset();
}

void PalmHitTrigger::Reset()
{
    m_IsInited = false;
    m_skillinstance = nullptr;
    Unsubscribe();
    // Published on every Reset, even when this run never showed the palm.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeShowPalm, false);
    m_LastButton = SignForMagicEx::None;
}

bool PalmHitTrigger::Execute(Engine::GameObject*, SkillInstance& instance, std::int64_t, std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    // Both ends belong to the window: start 100 and remaining time 400 cover steps 100 to 500.
    // Closing it only returns false; the buttons stay subscribed and the palm stays shown until
    // Reset.
    if (curSectionTime > m_StartTime + m_RemainTime)
        return false;
    if (!m_IsInited) {
        m_IsInited = true;
        // Stored before subscribing, because Left and Right ignore a press while the instance is
        // null.
        m_skillinstance = &instance;
        GfxEventChannel& channel = LogicSystem::EventChannelForGfx();
        channel.Publish(GfxTopics::GeShowPalm, true);
        m_EventLeft = channel.Subscribe(GfxTopics::GeUiLeftpalm, MyAction<>::Bind(this, &PalmHitTrigger::Left, "Left"));
        m_EventRight =
            channel.Subscribe(GfxTopics::GeUiRightpalm, MyAction<>::Bind(this, &PalmHitTrigger::Right, "Right"));
    }
    return true;
}

void PalmHitTrigger::Left()
{
    if (m_skillinstance == nullptr)
        return;
    // Only a change of button counts: the presses left, left, right, left send the left message,
    // the right one and the left one again.
    if (m_LastButton == SignForMagicEx::None || m_LastButton == SignForMagicEx::Right) {
        m_skillinstance->SendMessage(m_LeftMessage);
        m_LastButton = SignForMagicEx::Left;
    }
}

void PalmHitTrigger::Right()
{
    if (m_skillinstance == nullptr)
        return;
    // The mirror of Left; both share m_LastButton, which Reset returns to None so that either
    // button may open the next run.
    if (m_LastButton == SignForMagicEx::None || m_LastButton == SignForMagicEx::Left) {
        m_skillinstance->SendMessage(m_RightMessage);
        m_LastButton = SignForMagicEx::Right;
    }
}

// ---- parry ----

void ParryCheckTrigger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    if (num >= 2) {
        m_StartTime = DamageTriggerParams::Int64(callData, 0);
        m_RemainTime = DamageTriggerParams::Int64(callData, 1);
    }
    if (num >= 3)
        m_CheckDelay = DamageTriggerParams::Int64(callData, 2);
    if (num >= 4)
        m_MessageParryTrue = DamageTriggerParams::Message(callData, 3);
    if (num >= 5)
        m_MessageParryFalse = DamageTriggerParams::Message(callData, 4);
}

void ParryCheckTrigger::Load(const ScriptableData::FunctionData& funcData)
{
    if (const ScriptableData::CallData* call = funcData.GetCall())
        Load(*call);
    for (const ScriptableData::ISyntaxComponent* statement : funcData.Statements()) {
        const auto* sub = dynamic_cast<const ScriptableData::CallData*>(statement);
        if (sub == nullptr || sub->GetId() != "counterattack")
            continue;
        // The statement alone switches the counterattack on, even without parameters. Each further
        // "counterattack" statement overwrites the values it supplies.
        m_BlockMeaning = true;
        const int num = sub->GetParamNum();
        if (num >= 2) {
            m_CAStartTime = DamageTriggerParams::Int64(*sub, 0);
            m_CARemainTime = DamageTriggerParams::Int64(*sub, 1);
        }
        if (num >= 3)
            m_CAMessage = DamageTriggerParams::Message(*sub, 2);
    }
}

void ParryCheckTrigger::Reset()
{
    m_LastCheckTime = 0;
    m_AddBlockTime = 0;
    m_IsFirstCheck = true;
    m_IsInited = false;
    m_Counterattack = false;
    // With the instance cleared, a hook still on the caster's record returns without doing
    // anything.
    m_SkillInstance = nullptr;
}

bool ParryCheckTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                                std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr)
        return false;
    if (curSectionTime > m_StartTime + m_RemainTime)
        return false;
    if (!m_IsInited) {
        m_IsInited = true;
        m_SkillInstance = &instance;
        if (auto info = LogicSystem::GetSharedGameObjectInfo(sender)) {
            auto link = m_Link.HandOut(*this);
            // The lambda captures the link instead of this, since the caster's record may keep the
            // hook longer than the trigger lives. The assignment replaces whatever hook the record
            // held.
            info->HandleEventCheckHitCanRelease = EventCheckHitCanRelease([link](Engine::GameObject* attacker, int id) {
                if (ParryCheckTrigger* trigger = TrigerLink<ParryCheckTrigger>::Reach(link))
                    trigger->CheckHitCanRelease(attacker, id);
            });
            // Read once per run; a later change of the record's value does not alter this run's
            // counterattack window.
            m_AddBlockTime = info->AddBlockTime.load();
        }
    }
    // Section times, not offsets from m_StartTime. Start 100, remaining time 200 and block bonus
    // 50 give true from 100 to 350 inclusive. A hit between steps sees the value from the last
    // step.
    m_Counterattack =
        m_CAStartTime <= curSectionTime && curSectionTime <= m_CAStartTime + m_CARemainTime + m_AddBlockTime;
    return true;
}

void ParryCheckTrigger::CheckHitCanRelease(Engine::GameObject* attacker, int impactId)
{
    if (attacker == nullptr || m_SkillInstance == nullptr)
        return;
    const std::int64_t now = TimeUtility::GetServerMilliseconds();
    // Noted before any message goes out and before the delay test, so a hit that sends nothing
    // still records its attacker.
    m_SkillInstance->CustomDatas().AddData(std::make_shared<GameObjectBox>(attacker));
    // Inside the counterattack window the hit sends this message in place of a parry result and
    // leaves the check delay untouched.
    if (m_BlockMeaning && m_Counterattack) {
        if (!m_CAMessage.empty())
            m_SkillInstance->SendMessage(m_CAMessage);
        return;
    }
    // The delay runs on server time, not section time. With a delay of 300, hits at 1000, 1200 and
    // 1300 are checked, ignored and checked; the first hit of a run never waits.
    if (!m_IsFirstCheck && now - m_LastCheckTime < m_CheckDelay)
        return;
    const auto* row = SkillConfigProvider::Instance().ImpactLogicDataMgr().GetDataById(impactId);
    // An impact id without a table row sends nothing but still starts the delay below. An empty
    // message text silences that outcome.
    if (row != nullptr) {
        const std::string& message = row->BreakParry ? m_MessageParryFalse : m_MessageParryTrue;
        if (!message.empty())
            m_SkillInstance->SendMessage(message);
    }
    m_LastCheckTime = now;
    m_IsFirstCheck = false;
}
