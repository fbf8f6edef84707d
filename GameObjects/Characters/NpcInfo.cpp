/*
 * Configures an NPC from table rows, recycles it for the next owner and times its birth. A scene
 * unit row supplies camp, AI and position and then leads into the NPC row, which supplies looks,
 * level, behaviour, attributes and skills. NpcAttrCalculator runs before hit points and energy are
 * filled. StartBirth and EndBirthIfDone form a pair around the invincible flag, joined by
 * m_BirthEndTime. Reset belongs before another load, because skills and sounds are added to what
 * is there rather than replacing it.
 */
#include "GameObjects/Characters/NpcInfo.h"

#include <algorithm>
#include <cstddef>

#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Scene/Data_Unit.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Shapes/Circle.h"
#include "GameObjects/Characters/AttrCalculateUtility.h"
#include "GameObjects/Characters/FloatToInt.h"
#include "GameObjects/Characters/NpcAttrCalculator.h"

// LoadData copies the parameters index by index, so a longer unit array would write past the end
// of the AI record's.
static_assert(Data_Unit::c_MaxAiParamNum == AiStateInfo::c_MaxAiParamNum,
              "a unit row carries exactly the AI state record's parameter slots");

NpcInfo::NpcInfo(int id)
    : CharacterInfo(id)
{
    CreateSpaceObject(SpatialObjType::kNPC);
}

void NpcInfo::Reset()
{
    m_NeedDelete = false;
    m_SummonOwnerId = -1;
    m_IsSimulateMove = false;
    m_LifeEndTime = -1;
    m_BirthEndTime = -1;
    ClearForReuse();
    m_TauntSound.clear();
    m_AiStateInfo.Reset();
    m_AiStateInfo.AiDatas().Clear();
    ClearLastOwner();
}

void NpcInfo::ClearLastOwner()
{
    // A pooled NPC starts as a new one would: nothing the last owner's row,
    // summoner, AI or views left on it may reach the next owner.
    m_IsBorning = false;
    m_NpcType = 0;
    m_NpcFigure = 0;
    m_Scale = 1;
    m_CanMove = true;
    m_CanHitMove = true;
    m_IsTaunt = false;
    m_MeetEnemyStayTime = 0;
    m_MeetEnemyWalkTime = 0;
    m_FollowSummonerDead = true;
    m_SignForSkill = 0;
    m_BornAnimTimeMs = 0;

    m_AiStateInfo.SetAiLogic(0);
    // Unset differs from a stored 0, so every slot is emptied rather than zeroed.
    m_AiStateInfo.AiParam().fill(std::nullopt);
    m_AiStateInfo.SetTime(0);
    m_AiStateInfo.SetPatrolTime(0);
    m_AiStateInfo.SetHomePos(ScriptRuntime::Vector3());
    m_AiStateInfo.SetPatrolPos(ScriptRuntime::Vector3());
    m_AiStateInfo.SetTarget(0);
    m_AiStateInfo.SetHateTarget(0);
    m_AiStateInfo.SetLastChangeTargetTime(0);
    m_AiStateInfo.SetHeldTarget(0);
}

void NpcInfo::LoadData(const Data_Unit& unit)
{
    m_UnitId = unit.m_Id;
    SetCampId(unit.m_CampId);
    m_AiStateInfo.SetAiLogic(unit.m_AiLogic);
    for (std::size_t i = 0; i < unit.m_AiParam.size(); ++i)
        m_AiStateInfo.AiParam()[i] = unit.m_AiParam[i];
    m_MovementStateInfo.SetPosition(unit.m_Pos);
    m_MovementStateInfo.SetFaceDir(unit.m_RotAngle);
    // The NPC row comes last and leaves these values alone; if it is missing, camp, AI and
    // position from the unit stay in force.
    LoadData(unit.m_LinkId);
}

void NpcInfo::LoadData(int resId)
{
    const NpcConfigProvider& tables = NpcConfigProvider::Instance();
    m_LinkId = resId;
    m_Attributes.SetLevelupConfig(tables.GetNpcLevelupConfigById(resId));
    const Data_NpcConfig* row = tables.GetNpcConfigById(resId);
    if (row == nullptr) {
        LogSystem::Error("NpcInfo {0}: the NPC table has no row {1}; only the link id and level-up row are set", m_Id,
                         resId);
        return;
    }

    m_NpcType = row->m_NpcType;
    if (m_NpcType == c_TypeBoardableMecha)
        m_IsMecha = true;
    if (m_NpcType == c_TypeMount)
        m_IsHorse = true;

    m_NpcFigure = row->m_NpcFigure;
    m_CanMove = row->m_CanMove;
    m_CanHitMove = row->m_CanHitMove;
    m_Scale = row->m_Scale;
    m_Appearance.SetParticleScale(row->m_ParticleScale);
    m_Vitals.SetStiffness(row->m_CauseStiff, row->m_AcceptStiff, row->m_AcceptStiffEffect);
    m_BornAnimTimeMs = row->m_BornAnimTime;
    m_Name = row->m_Name;
    // Must precede LoadBaseAttributes, which reads m_Level.
    SetLevel(row->m_Level);
    m_Appearance.SetModel(row->m_Model);
    m_Appearance.SetBornEffect(row->m_BornEffect);
    m_Appearance.SetBornEffectTime(row->m_BornEffectTime);
    Behaviour().SetActionList(row->m_ActionList);
    m_Vitals.SetBloodNum(row->m_BloodNum);
    m_Behaviour.SetAvoidanceRadius(row->m_AvoidanceRadius);

    // Cloned, so the NPC owns its shape and the table row keeps its own. A row without one gets a
    // circle of radius 1 around the origin.
    if (row->m_Shape)
        m_Shape = row->m_Shape->Clone();
    else
        m_Shape = std::make_unique<MerrowgateSpatial::Circle>(ScriptRuntime::Vector3(0, 0, 0), 1.0f);

    m_Behaviour.SetViewRange(row->m_ViewRange);
    m_Behaviour.SetPatrolRange(static_cast<float>(row->m_PatrolRange));
    m_Behaviour.SetGohomeRange(row->m_GohomeRange);
    m_Behaviour.SetPatrolRate(row->m_PatrolRate);
    m_Behaviour.SetPatrolInterval(row->m_PatrolInterval);
    Vitals().SetSuperArmor(row->m_SuperArmor);
    m_Vitals.SetMeetEnemyImpact(row->m_MeetEnemyImpact);
    m_MeetEnemyStayTime = row->m_MeetEnemyStayTime;
    m_MeetEnemyWalkTime = row->m_MeetEnemyWalkTime;

    LoadBaseAttributes(row->m_AttrData);
    LoadSkills(*row);

    // Needs the base attributes from above, and the two fills below need its result.
    NpcAttrCalculator::Calc(*this);
    Vitals().SetHp(OT_Absolute, m_Attributes.GetActualProperty().HpMax());
    Vitals().SetEnergy(OT_Absolute, m_Attributes.GetActualProperty().EnergyMax());

    m_Appearance.SetCross2Times(row->m_Cross2StandTime, row->m_Cross2Runtime);

    m_TauntSound.insert(m_TauntSound.end(), row->m_TauntSound.begin(), row->m_TauntSound.end());
    std::vector<std::string>& hitSounds = m_Appearance.GetHitSounds();
    hitSounds.insert(hitSounds.end(), row->m_HitSounds.begin(), row->m_HitSounds.end());
}

void NpcInfo::LoadBaseAttributes(const AttrDataConfig& attr)
{
    AttrCalculateUtility::SetBaseFromRow(m_Attributes.GetBaseProperty(), attr, m_Level);
}

void NpcInfo::LoadSkills(const Data_NpcConfig& row)
{
    for (int skillId : row.m_SkillList)
        m_SkillStateInfo.AddSkill(std::make_unique<SkillInfo>(skillId, 0));
    // A dead skill that m_SkillList already names is not added twice: with 101 and 102 listed, 102
    // adds nothing and 103 becomes a third skill.
    if (row.m_DeadSkill > 0 && m_SkillStateInfo.GetSkillInfoById(row.m_DeadSkill) == nullptr)
        m_SkillStateInfo.AddSkill(std::make_unique<SkillInfo>(row.m_DeadSkill, 0));
}

bool NpcInfo::IsCombatNpc() const
{
    // A new or reset NPC has type 0 and so counts as combat until a row is loaded.
    return m_NpcType == c_TypeCombat || m_NpcType == c_TypeSmallMonster || m_NpcType == c_TypeCombat9;
}

bool NpcInfo::IsTargetNpc() const
{
    return IsCombatNpc() || m_NpcType == c_TypeTower || m_NpcType == c_TypeNoDamageNumbers ||
           m_NpcType == c_TypePartner;
}

void NpcInfo::StartBirth(std::int64_t now)
{
    // SetIsBorning also clears m_BirthEndTime, so the end time has to be set after it.
    SetIsBorning(true);
    StateFlags().SetStateFlag(OT_AddBit, CST_Invincible);
    // At now 5000 with a 1200 ms animation the birth ends at 6200; a negative length counts as 0,
    // and the first check afterwards ends it.
    m_BirthEndTime = now + std::max(m_BornAnimTimeMs, 0);
}

bool NpcInfo::EndBirthIfDone(std::int64_t now)
{
    // A negative end time marks a birth begun through SetIsBorning alone, which is left to its
    // setter.
    if (!m_IsBorning || m_BirthEndTime < 0 || now < m_BirthEndTime)
        return false;
    m_IsBorning = false;
    m_BirthEndTime = -1;
    StateFlags().SetStateFlag(OT_RemoveBit, CST_Invincible);
    return true;
}
