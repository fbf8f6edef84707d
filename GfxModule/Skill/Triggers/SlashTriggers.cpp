/*
 * Runs the two slash triggers on one shared core: CoolDown ages the list of recently hit enemies,
 * and DamageUnderRay hits whoever lies under the touch position and is not on that list. Load
 * fills the settings; Execute then does nothing until the start time, sets up the run and
 * announces it on its first active tick, and returns false after the span. Within a tick the
 * cool-downs are aged first, then damage is dealt, and then come the direction animations or the
 * messages. The end is announced by Reset, not by Execute running out, so a started run needs a
 * Reset to close it.
 */
#include "GfxModule/Skill/Triggers/SlashTriggers.h"

#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxModule/Skill/RunData.h"
#include "GfxModule/Skill/SkillDamageManager.h"
#include "GfxModule/Skill/TriggerUtil.h"
#include "GfxModule/Skill/Triggers/SectionTriggers.h"
#include "GfxModule/Skill/Triggers/TriggerParams.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/AnimationState.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "SkillSystem/SkillInstance.h"

namespace {

// Null for a node that is not a plain call, which lets the loaders skip such statements.
const ScriptableData::CallData* AsCall(const ScriptableData::ISyntaxComponent* node)
{
    return dynamic_cast<const ScriptableData::CallData*>(node);
}

// Where the touch layer last reported a finger on the screen.  A fixed
// point (the screen's origin) would aim every slash at the corner under it,
// whatever the finger does, and miss what the finger crosses.
Engine::Vector3 SlashPosition() { return GfxSystem::Instance().Input().CurTouchPos(); }

// The header reads all three values as soon as one is written.
void LoadSlashHeader(const ScriptableData::CallData& call, std::int64_t& start, std::int64_t& remain,
                     std::int64_t& interval)
{
    // A call without parameters leaves all three values as they were.
    if (call.GetParamNum() < 1)
        return;
    start = DamageTriggerParams::Int64(call, 0);
    remain = DamageTriggerParams::Int64(call, 1);
    interval = DamageTriggerParams::Int64(call, 2);
}

// Counts the cool-downs down by the tick and drops the ones that are over.
void CoolDown(std::vector<DamageObjectInfo>& cooling, std::int64_t delta)
{
    const float seconds = TriggerUtil::ConvertToSecond(delta);
    // Walks backwards so that erasing an entry shifts only those already visited.
    for (std::size_t i = cooling.size(); i-- > 0;) {
        cooling[i].remainDamageCD -= seconds;
        // An entry at exactly zero stays for one more tick: 0.5 s aged by ticks of 0.25 s goes to
        // 0.25, then 0, and is dropped on the third tick.
        if (cooling[i].remainDamageCD < 0.0f)
            cooling.erase(cooling.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool IsCoolingDown(const std::vector<DamageObjectInfo>& cooling, Engine::GameObject* obj)
{
    for (const DamageObjectInfo& entry : cooling) {
        if (entry.obj.Get() == obj)
            return true;
    }
    return false;
}

// One ray through the slash position: every enemy under it without a
// cool-down is hit, and gets one.
bool DamageUnderRay(Engine::GameObject* caster, SkillInstance& instance, const Engine::Vector3& pos,
                    const StateImpactTable& table, std::int64_t interval, std::vector<DamageObjectInfo>& cooling)
{
    // The damage manager is kept in the skill instance's custom data and added only when none is
    // found, so later ticks reuse it instead of adding another.
    SkillDamageManager* pool = SkillDamageManager::Find(instance);
    if (pool == nullptr)
        pool = instance.CustomDatas().AddData(RunData::Make<SkillDamageManager>(caster));
    const std::vector<Engine::GameObject*> candidates =
        TriggerUtil::FiltEnimy(caster, TriggerUtil::GetRayHitObjects(TriggerUtil::CHARACTER_LAYER(), pos));
    int finalSkillId = -1;
    // The call also fills finalSkillId, so it must come before the impacts are sent.
    Engine::GameObject* finalOwner = TriggerUtil::GetFinalOwner(caster, -1, finalSkillId);
    // Taken once before the loop, so all enemies hit by this ray share one hit count id.
    const std::int64_t hitCountId = TriggerUtil::NextHitCountId();
    bool hit = false;
    for (Engine::GameObject* candidate : candidates) {
        // The list grows inside the loop, so an enemy that appears twice among the candidates is
        // still hit once.
        if (!SkillDamageManager::IsEnemy(caster, candidate) || IsCoolingDown(cooling, candidate))
            continue;
        pool->SendImpactToObject(finalOwner, candidate, &table, finalSkillId, hitCountId);
        // The interval is in milliseconds and the cool-down in seconds: 500 becomes 0.5.
        cooling.push_back(DamageObjectInfo{candidate, static_cast<float>(interval) / 1000.0f});
        hit = true;
    }
    // Sent after the loop, so a tick that hits several enemies still sends a single "oncollide".
    if (hit) {
        pool->SetIsDamagedEnemy(true);
        instance.SendMessage("oncollide");
    }
    return hit;
}

}

// ---- direction animations ----

void DirectionAnimInfo::Init(Engine::GameObject* owner)
{
    // Must run before Start, since PlayAnimation does nothing without the animation found here. A
    // null owner simply leaves the entry without one.
    m_Owner = owner;
    m_Animation = owner ? owner->GetComponent<Engine::Animation>() : nullptr;
}

void DirectionAnimInfo::Start()
{
    // The section is entered even if the clip could not be played. Update then finds it not
    // playing and moves on, so the entry does not get stuck.
    PlayAnimation(onceAnimationName, Engine::WrapMode::Once);
    m_CurAnimSection = AnimSection::kCrossSection;
}

void DirectionAnimInfo::PlayAnimation(const std::string& name, Engine::WrapMode mode)
{
    Engine::Animation* animation = m_Animation.Get();
    if (animation == nullptr)
        return;
    Engine::AnimationState* state = animation->GetState(name);
    if (state == nullptr)
        return;
    // Update waits for the first clip to stop playing, so that clip needs the Once mode set here;
    // a looping one would hold the entry in its cross section.
    state->SetWrap(mode);
    animation->CrossFade(name, 0.1f);
}

void DirectionAnimInfo::Update()
{
    if (m_CurAnimSection != AnimSection::kCrossSection)
        return;
    // A vanished animation component counts as a finished clip, so the entry still reaches its
    // wait section.
    Engine::Animation* animation = m_Animation.Get();
    if (animation != nullptr && animation->IsPlaying(onceAnimationName))
        return;
    PlayAnimation(loopAnimationName, Engine::WrapMode::Loop);
    m_CurAnimSection = AnimSection::kWaitSection;
}

// ---- fruitninjia ----

void FruitNinjiaTrigger::Load(const ScriptableData::CallData& callData)
{
    LoadSlashHeader(callData, m_StartTime, m_RemainTime, m_DamageInterval);
}

namespace {

CrossDirection DirectionFromText(std::string_view text)
{
    if (text == "TopLeft")
        return CrossDirection::kTopLeft;
    if (text == "TopRight")
        return CrossDirection::kTopRight;
    if (text == "BottomLeft")
        return CrossDirection::kBottomLeft;
    if (text == "BottomRight")
        return CrossDirection::kBottomRight;
    // The match is exact, including case. GetDirection never returns kUnknown, so an entry stored
    // under it is never chosen to play.
    return CrossDirection::kUnknown;
}

}

void FruitNinjiaTrigger::Load(const ScriptableData::FunctionData& funcData)
{
    if (const ScriptableData::CallData* call = funcData.GetCall())
        Load(*call);
    // Statements that are not calls, have no parameters or carry another id are passed over
    // without an error.
    for (const ScriptableData::ISyntaxComponent* statement : funcData.Statements()) {
        const ScriptableData::CallData* sub = AsCall(statement);
        if (sub == nullptr || sub->GetParamNum() == 0)
            continue;
        const std::string_view id = sub->GetId();
        if (id == "stateimpact") {
            auto impact = std::make_shared<const StateImpact>(TriggerUtil::ParseStateImpact(*sub));
            // A later impact for the same state replaces the earlier one, whereas a repeated
            // direction below is an error.
            m_StateImpacts[impact->m_State] = impact;
        } else if (id == "directionanim" && sub->GetParamNum() >= 3) {
            const CrossDirection direction = DirectionFromText(sub->GetParamId(0));
            // Has to be tested before the lookup by operator[], which would itself create the
            // entry.
            if (m_DirectionAnims.contains(direction))
                throw FormatException("directionanim '" + DamageTriggerParams::Text(*sub, 0) +
                                      "' is written twice in fruitninjia");
            DirectionAnimInfo& info = m_DirectionAnims[direction];
            info.direction = direction;
            info.onceAnimationName = DamageTriggerParams::Text(*sub, 1);
            info.loopAnimationName = DamageTriggerParams::Text(*sub, 2);
        }
    }
}

Engine::Vector3 FruitNinjiaTrigger::GetTouchPos() const { return SlashPosition(); }

const DirectionAnimInfo* FruitNinjiaTrigger::DirectionAnim(CrossDirection direction) const
{
    auto it = m_DirectionAnims.find(direction);
    return it == m_DirectionAnims.end() ? nullptr : &it->second;
}

void FruitNinjiaTrigger::Reset()
{
    // Only a slash that announced its start announces its end: every reset
    // of a skill resets its slash triggers, and an end without a start would
    // bring back the gestures, or the joystick and the input controls, that
    // something else had switched off.
    const bool wasRunning = m_IsInited;
    // Clearing the flag makes the next active tick set up a new run and announce its start again.
    m_IsInited = false;
    m_CurDirectionAnimInfo = nullptr;
    if (wasRunning)
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::ExSkillEnd);
}

CrossDirection FruitNinjiaTrigger::GetDirection(const Engine::Vector3& pos, const Engine::Vector3& lastPos)
{
    // Screen y grows upwards here, and the result names the corner the finger came from. Moving
    // from (100, 100) to (160, 140) gives dx 60 and dy 40, hence kBottomLeft. Zero counts as
    // positive, so a finger at rest also gives kBottomLeft.
    const float dx = pos.x - lastPos.x;
    const float dy = pos.y - lastPos.y;
    if (dx >= 0.0f)
        return dy >= 0.0f ? CrossDirection::kBottomLeft : CrossDirection::kTopLeft;
    return dy >= 0.0f ? CrossDirection::kBottomRight : CrossDirection::kTopRight;
}

bool FruitNinjiaTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                                 std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    // Both ends of the span are included: with start 200 and remain 1000, the tick at 1200 still
    // runs and the one at 1201 returns false.
    if (curSectionTime > m_StartTime + m_RemainTime)
        return false;
    // Tested before the setup, so a run without a sender announces no start and Reset will
    // announce no end.
    if (sender == nullptr)
        return false;
    if (!m_IsInited) {
        m_IsInited = true;
        m_LastTouchPos = Engine::Vector3();
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::ExSkillStart);
        // Binds each entry to this sender's animation, before UpdateDirectionAnim can start one of
        // them.
        for (auto& [direction, info] : m_DirectionAnims)
            info.Init(sender);
    }
    // Runs before UpdateDirectionAnim, so in the tick where the first clip ends, the loop clip
    // starts and the entry is released at once.
    if (m_CurDirectionAnimInfo != nullptr)
        m_CurDirectionAnimInfo->Update();
    const Engine::Vector3 pos = GetTouchPos();
    const Engine::Vector3 lastPos = m_LastTouchPos;
    // Aging comes before the ray, so an enemy whose cool-down ends in this tick can be hit in it,
    // and a new cool-down is not shortened by the tick that created it.
    CoolDown(m_DamageCDObjects, delta);
    DamageCrossObjects(sender, instance, pos);
    UpdateDirectionAnim(pos, lastPos);
    m_LastTouchPos = pos;
    return true;
}

bool FruitNinjiaTrigger::DamageCrossObjects(Engine::GameObject* sender, SkillInstance& instance,
                                            const Engine::Vector3& pos)
{
    return DamageUnderRay(sender, instance, pos, m_StateImpacts, m_DamageInterval, m_DamageCDObjects);
}

void FruitNinjiaTrigger::UpdateDirectionAnim(const Engine::Vector3& pos, const Engine::Vector3& lastPos)
{
    // While an entry plays its first clip, slashes in other directions are ignored. The tick that
    // releases it also returns, so a new direction starts on the next tick at the earliest.
    if (m_CurDirectionAnimInfo != nullptr) {
        if (m_CurDirectionAnimInfo->IsCrossOver()) {
            // Stop only resets the section; it does not halt the loop clip, which goes on until
            // something else replaces it.
            m_CurDirectionAnimInfo->Stop();
            m_CurDirectionAnimInfo = nullptr;
        }
        return;
    }
    auto it = m_DirectionAnims.find(GetDirection(pos, lastPos));
    if (it == m_DirectionAnims.end())
        return;
    // The pointer leads into the map itself. Elements of a std::map keep their address when others
    // are added, but removing this one would leave it dangling.
    m_CurDirectionAnimInfo = &it->second;
    m_CurDirectionAnimInfo->Start();
}

// ---- oncross ----

void OnCrossTrigger::Load(const ScriptableData::CallData& callData)
{
    LoadSlashHeader(callData, m_StartTime, m_RemainTime, m_DamageInterval);
}

void OnCrossTrigger::Load(const ScriptableData::FunctionData& funcData)
{
    if (const ScriptableData::CallData* call = funcData.GetCall())
        Load(*call);
    for (const ScriptableData::ISyntaxComponent* statement : funcData.Statements()) {
        const ScriptableData::CallData* sub = AsCall(statement);
        if (sub == nullptr || sub->GetParamNum() == 0)
            continue;
        const std::string_view id = sub->GetId();
        if (id == "stateimpact") {
            auto impact = std::make_shared<const StateImpact>(TriggerUtil::ParseStateImpact(*sub));
            // As in fruitninjia, the last impact written for a state wins.
            m_StateImpacts[impact->m_State] = impact;
        } else if (id == "message" && sub->GetParamNum() >= 4) {
            m_MessageLoopMode = DamageTriggerParams::Text(*sub, 0);
            m_IsNeedDamage = DamageTriggerParams::Bool(*sub, 1);
            // Message and interval pairs begin at parameter 2. Six parameters give the pairs (2,
            // 3) and (4, 5); a seventh, having no partner, is not read. Several "message"
            // statements add to the same list.
            for (int i = 2; i + 1 < sub->GetParamNum(); i += 2) {
                auto config = std::make_shared<MessageConfig>();
                config->Message = DamageTriggerParams::Text(*sub, i);
                config->NextMessageInterval = DamageTriggerParams::Int64(*sub, i + 1);
                m_MessageConfig.push_back(std::move(config));
            }
        }
    }
}

Engine::Vector3 OnCrossTrigger::GetTouchPos() const { return SlashPosition(); }

void OnCrossTrigger::Reset()
{
    // As FruitNinjiaTrigger::Reset: no end without a start.
    const bool wasRunning = m_IsInited;
    // The message cycle is not rewound here but in the setup of the next run.
    m_IsInited = false;
    if (wasRunning)
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::ExSkillEnd);
}

bool OnCrossTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                             std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (curSectionTime > m_StartTime + m_RemainTime)
        return false;
    if (sender == nullptr)
        return false;
    if (!m_IsInited) {
        m_IsInited = true;
        m_LastTouchPos = Engine::Vector3();
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::ExSkillStart);
        // Each run begins with the first message, due from the first active tick because its time
        // is set to zero.
        m_CurMessageIndex = 0;
        m_IsHaveMessage = !m_MessageConfig.empty();
        if (m_IsHaveMessage)
            m_NextMessageTime = 0;
    }
    const Engine::Vector3 pos = GetTouchPos();
    CoolDown(m_DamageCDObjects, delta);
    const bool hit = DamageCrossObjects(sender, instance, pos);
    // When damage is needed, the hit must fall in the same tick in which the message is due; an
    // earlier hit is not remembered. At most one message goes out per tick.
    if (m_IsHaveMessage && (hit || !m_IsNeedDamage) && curSectionTime >= m_NextMessageTime) {
        const MessageConfig& config = *m_MessageConfig[static_cast<std::size_t>(m_CurMessageIndex)];
        instance.SendMessage(config.Message);
        // The wait counts from the actual sending, not from the planned time. With intervals 100
        // and 300 and a first message at 50, the second is due from 150; sent at 160, it makes the
        // next due from 460.
        m_NextMessageTime = curSectionTime + config.NextMessageInterval;
        // Wraps to the first message after the last. The list can't be empty here, since
        // m_IsHaveMessage was checked, so the modulus is not zero.
        m_CurMessageIndex = (m_CurMessageIndex + 1) % static_cast<int>(m_MessageConfig.size());
    }
    m_LastTouchPos = pos;
    return true;
}

bool OnCrossTrigger::DamageCrossObjects(Engine::GameObject* sender, SkillInstance& instance, const Engine::Vector3& pos)
{
    // Passes this trigger's own cool-down list, so a hit by another slash trigger does not hold
    // this one back. Execute uses the result to decide whether a message may go out.
    return DamageUnderRay(sender, instance, pos, m_StateImpacts, m_DamageInterval, m_DamageCDObjects);
}
