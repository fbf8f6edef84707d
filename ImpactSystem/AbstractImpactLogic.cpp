/*
 * Carries the behaviour that impact logics share: start, expiry, the damage steps and the reading
 * of row parameters. The entry points take a target and an impact id and look the record up
 * afresh, so nothing is kept here between calls. Damage runs from ApplyDamage, which checks the
 * target and the client case, through ApplyDamageImpl, which works out the amount, to
 * OnCharacterDamage, which books it, lowers the hit points and raises EventImpactLogicDamage.
 * Expiry only clears m_IsActivated; ImpactSystem::Tick removes the record on a later pass.
 */
#include "ImpactSystem/AbstractImpactLogic.h"

#include <cmath>
#include <limits>

#include "Common/DataTable/Skill/ImpactLogicData.h"
#include "Common/Foundation/Converter.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Characters/AttackIgoreArmor.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Characters/SceneContextInfo.h"
#include "GameObjects/Managers/SceneCharacters.h"
#include "ImpactSystem/DamageCalculator.h"
#include "ImpactSystem/ImpactClock.h"
#include "ImpactSystem/ImpactSystem.h"
#include "ImpactSystem/Logics/ImpactLogic_DamageImmunityShield.h"

namespace {

int SaturatingAdd(int a, int b)
{
    // The sum is formed in long long because int overflow is undefined: 2147483600 + 100 gives
    // 2147483700, which is then held at 2147483647.
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

int ClampToInt(std::int64_t value)
{
    // A plain cast could change the size and even the sign of an out-of-range value; here
    // 3000000000 becomes 2147483647.
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// An empty cell is an absent parameter, not a malformed one.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

// The mecha credited with damage the sender deals: the sender itself, else
// its owner when that is a mecha.
MechaInfo* CreditingMecha(CharacterInfo& sender, const CharacterInfo& target)
{
    if (auto* mecha = dynamic_cast<MechaInfo*>(&sender))
        return mecha;
    // The owner is looked up in the target's scene. dynamic_cast passes null through, so a missing
    // owner and one that is no mecha both end as null, and no mecha is credited.
    const SceneContextInfo* scene = target.SceneContext();
    if (scene == nullptr)
        return nullptr;
    return dynamic_cast<MechaInfo*>(SceneCharacters::GetCharacterInfoById(*scene, sender.OwnerId()));
}

}

void AbstractImpactLogic::StartImpact(CharacterInfo* target, int impactId)
{
    if (target == nullptr)
        return;
    const ImpactInfo* impact = FindImpact(target, impactId);
    if (impact == nullptr)
        return;
    if (impact->ConfigData && impact->ConfigData->BreakSuperArmor)
        target->Vitals().SetSuperArmor(false);
    // A hate target of 0 counts as none; an NPC that already has one keeps it.
    if (auto* npc = dynamic_cast<NpcInfo*>(target); npc && npc->GetAiStateInfo().HateTarget() == 0)
        npc->GetAiStateInfo().SetHateTarget(impact->m_ImpactSenderId);
}

void AbstractImpactLogic::Tick(CharacterInfo* target, int impactId)
{
    ImpactInfo* impact = FindImpact(target, impactId);
    // The record is only marked, not removed, since ImpactSystem::Tick may be walking the list.
    // Its next pass calls OnInterrupted and takes the record out.
    if (impact && impact->m_IsActivated && IsTimeOut(*impact, ImpactClock::Now()))
        impact->m_IsActivated = false;
}

void AbstractImpactLogic::StopImpact(CharacterInfo*, int) { }

// Forwards to the virtual StopImpact, so a logic that overrides only StopImpact has its clean-up
// run on interruption and after expiry too.
void AbstractImpactLogic::OnInterrupted(CharacterInfo* target, int impactId) { StopImpact(target, impactId); }

void AbstractImpactLogic::OnAddImpact(CharacterInfo*, int, int) { }

bool AbstractImpactLogic::CanInterrupt(CharacterInfo*, int) { return true; }

int AbstractImpactLogic::ApplyDamage(CharacterInfo* target, int impactId)
{
    if (target == nullptr || target->Vitals().IsDead())
        return 0;
    // Runs before the client check, so the talent's impact is also sent on the client of a room
    // server battle. The send can change the target's impact list, which is why the record is
    // looked up only afterwards.
    CheckAttackIgnoreTalent(target, impactId);
    const SceneContextInfo* scene = target->SceneContext();
    if (GlobalVariables::Instance().IsClient() && scene && scene->IsRunWithRoomServer())
        return 0;
    const ImpactInfo* impact = FindImpact(target, impactId);
    if (impact == nullptr)
        return 0;
    return ApplyDamageImpl(FindInScene(*target, impact->m_ImpactSenderId), target, *impact);
}

int AbstractImpactLogic::ApplyDamageImpl(CharacterInfo* sender, CharacterInfo* target, const ImpactInfo& impact)
{
    if (sender == nullptr || target == nullptr || impact.ConfigData == nullptr)
        return 0;
    const ImpactLogicData& row = *impact.ConfigData;
    int level = 0;
    bool isOrdinary = false;
    if (const SkillInfo* skill = sender->GetSkillStateInfo().GetSkillInfoById(impact.m_SkillId)) {
        level = skill->SkillLevel;
        isOrdinary = skill->Category == SkillCategory::kAttack;
    }
    // A sender without the skill counts as level 0, which leaves DamageRate alone. At level 3, a
    // DamageRate of 1.2 and a LevelRate of 0.1 give 1.5.
    const float attackFactor = row.DamageRate + static_cast<float>(level) * row.LevelRate;
    bool isCritical = false;
    int damage =
        DamageCalculator::CalcImpactDamage(sender, target, row.DamageType, attackFactor, row.DamageValue, isCritical);
    // A hit-count shield takes the whole hit while it has hits left.
    if (damage >= 1 && ImpactLogic_DamageImmunityShield::AbsorbHit(*target))
        damage = 0;
    // With damage 0 this returns at once, so an absorbed hit books no statistics, adds no hate and
    // raises no event.
    OnCharacterDamage(sender, target, damage, isCritical, isOrdinary);
    return damage;
}

void AbstractImpactLogic::OnCharacterDamage(CharacterInfo* sender, CharacterInfo* target, int damage, bool isCritical,
                                            bool isOrdinary)
{
    if (damage < 1 || sender == nullptr || target == nullptr)
        return;
    // A hit on a wreck that still lies on the field deals nothing and kills
    // nobody again: counting it would credit one kill per hit.
    if (target->Vitals().IsDead())
        return;
    if (auto* mecha = dynamic_cast<MechaInfo*>(target)) {
        mecha->GetCombatStatisticInfo().AddTotalDamageToMyself(damage);
        mecha->GetCombatStatisticInfo().AddBeHitCount();
    }
    MechaInfo* crediting = CreditingMecha(*sender, *target);
    if (crediting)
        crediting->GetCombatStatisticInfo().AddTotalDamageFromMyself(damage, target->GetLinkId());
    sender->Vitals().SetMakeDamage(SaturatingAdd(sender->Vitals().MakeDamage(), damage));
    const int hp = target->Vitals().Hp();
    // The loss is cut to the hit points left: with 30 left and 50 damage the change is -30. The
    // statistics above and the event below still carry the full 50.
    target->Vitals().SetHp(OT_Relative, hp - damage < 0 ? -hp : -damage);
    target->Vitals().AddHateList(sender);
    // Must be read after SetHp. Targets already dead returned earlier, so this is true only for
    // the hit that brings the target down.
    const bool killed = target->Vitals().IsDead();
    if (killed) {
        if (crediting)
            crediting->GetCombatStatisticInfo().AddKillMechaCount(1);
        target->Vitals().SetKillerId(sender->GetId());
    }
    EventImpactLogicDamage.Raise(target, sender->GetId(), -damage, killed, isCritical, isOrdinary);
}

// Sends the talent's own impact to the target when the hit comes from an ordinary attack and the
// talent is triggered. A missing record, sender, skill or talent ends it quietly.
void AbstractImpactLogic::CheckAttackIgnoreTalent(CharacterInfo* target, int impactId)
{
    if (target == nullptr)
        return;
    const ImpactInfo* impact = FindImpact(target, impactId);
    if (impact == nullptr)
        return;
    CharacterInfo* sender = FindInScene(*target, impact->m_ImpactSenderId);
    if (sender == nullptr)
        return;
    const SkillInfo* skill = sender->GetSkillStateInfo().GetSkillInfoById(impact->m_SkillId);
    if (skill == nullptr || skill->Category != SkillCategory::kAttack)
        return;
    auto* talent = dynamic_cast<AttackIgoreArmor*>(
        sender->Attributes().GetTalentManager().GetTalentAttribute(AttributeId::kAttackIgoreArmor));
    if (talent == nullptr || !talent->IsTrigger())
        return;
    const MovementStateInfo& movement = sender->GetMovementStateInfo();
    ImpactSystem::Instance().SendImpactToCharacter(sender, talent->ImpactId, target->GetId(), -1,
                                                   ClampToInt(talent->RemainTime), movement.GetPosition3D(),
                                                   movement.GetFaceDir());
    // The send replaces a record of the same id with a fresh one, so ADefence has to be written
    // afterwards, on the record found now. A refused send can leave nothing to find.
    if (ImpactInfo* armor = target->GetSkillStateInfo().GetImpactInfoById(talent->ImpactId))
        armor->m_DynamicAttributes.ADefence = talent->IgnoreArmor;
}

ImpactInfo* AbstractImpactLogic::FindImpact(CharacterInfo* target, int impactId)
{
    return target ? target->GetSkillStateInfo().GetImpactInfoById(impactId) : nullptr;
}

CharacterInfo* AbstractImpactLogic::FindInScene(const CharacterInfo& of, int id)
{
    const SceneContextInfo* scene = of.SceneContext();
    return scene ? SceneCharacters::GetCharacterInfoById(*scene, id) : nullptr;
}

bool AbstractImpactLogic::IsTimeOut(const ImpactInfo& impact, std::int64_t now)
{
    // The last millisecond still counts: start 1000 and duration 500 leave the impact active at
    // 1500 and timed out at 1501.
    return now > impact.m_StartTime + impact.m_ImpactDuration;
}

int AbstractImpactLogic::ParamNum(const ImpactInfo& impact)
{
    return impact.ConfigData ? impact.ConfigData->ParamNum : 0;
}

std::optional<std::string> AbstractImpactLogic::StringParam(const ImpactInfo& impact, std::size_t index)
{
    // The bound is the real size of ExtraParams, not the row's ParamNum, so a count that disagrees
    // with the entries cannot lead to a read past the end.
    if (impact.ConfigData == nullptr || index >= impact.ConfigData->ExtraParams.size())
        return std::nullopt;
    return impact.ConfigData->ExtraParams[index];
}

std::optional<int> AbstractImpactLogic::IntParam(const ImpactInfo& impact, std::size_t index)
{
    const std::optional<std::string> text = StringParam(impact, index);
    if (!text || IsBlank(*text))
        return std::nullopt;
    const std::optional<int> value = Converter::TryParseInt(*text);
    if (!value)
        LogSystem::Error("Impact {0}: parameter {1} \"{2}\" is not an integer", impact.m_ImpactId, index, *text);
    return value;
}

std::optional<float> AbstractImpactLogic::FloatParam(const ImpactInfo& impact, std::size_t index)
{
    const std::optional<std::string> text = StringParam(impact, index);
    if (!text || IsBlank(*text))
        return std::nullopt;
    const std::optional<float> value = Converter::TryParseFloat(*text);
    // Infinity and NaN are refused like unreadable text, because they would spread through later
    // arithmetic.
    if (!value || !std::isfinite(*value)) {
        LogSystem::Error("Impact {0}: parameter {1} \"{2}\" is not a finite number", impact.m_ImpactId, index, *text);
        return std::nullopt;
    }
    return value;
}

bool AbstractImpactLogic::IsHeldByAnother(CharacterInfo& target, int impactId, bool (*holds)(const ImpactInfo&))
{
    // The impact's own record is skipped because OnInterrupted runs while it is still in the list,
    // where it would count as a holder of its own flag. Inactive records are passed to holds as
    // well, so holds must test m_IsActivated if that matters.
    for (const std::unique_ptr<ImpactInfo>& impact : target.GetSkillStateInfo().GetAllImpact()) {
        if (impact->m_ImpactId != impactId && holds(*impact))
            return true;
    }
    return false;
}

int AbstractImpactLogic::LogicIdOf(const ImpactInfo& impact)
{
    return impact.ConfigData ? impact.ConfigData->ImpactLogicId : -1;
}
