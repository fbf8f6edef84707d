/*
 * Clears an NPC for reuse and fills it from table rows. Reset puts the record back to its
 * defaults, and ClearLastOwner covers the fields that the character-level reset leaves alone. A
 * load starts either from a scene unit row, which adds camp, AI, position and facing, or directly
 * from an NPC id. Both paths meet in the load by id, which copies the NPC row, builds the base
 * attributes and skills, has the actual attributes calculated and then fills hit points and
 * energy. Loading appends to some lists, so a reused NPC goes through Reset before it is loaded
 * again.
 */
#include "GameObjects/NpcInfo.h"

#include <cstddef>

#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Scene/Data_Unit.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Shapes/Circle.h"
#include "GameObjects/FloatToInt.h"
#include "GameObjects/NpcAttrCalculator.h"

// LoadData copies the parameters by index, counting by the unit row's size, so the state record
// needs a slot for each one.
static_assert(Data_Unit::c_MaxAiParamNum == AiStateInfo::c_MaxAiParamNum,
              "a unit row carries exactly the AI state record's parameter slots");

NpcInfo::NpcInfo(int id)
    : CharacterInfo(id)
{
    CreateSpaceObject(SpatialObjType::kNPC);
}

// Returns the NPC to an unloaded state. It loads nothing, so the type, model, attributes and
// skills of the next owner come from a LoadData call made afterwards.
void NpcInfo::Reset()
{
    m_NeedDelete = false;
    m_SummonOwnerId = -1;
    m_IsSimulateMove = false;
    m_LifeEndTime = -1;
    m_MakeDamage = 0;
    // The attribute sets go first, so the hit points and energy that the
    // character reset takes from the actual maxima are those of a new NPC.
    m_BaseProperty = CharacterProperty();
    // The actual set is replaced along with the base set, because the hit points and energy are
    // taken from this one.
    m_ActualProperty = CharacterProperty();
    ResetCharacterInfo();
    m_TauntSound.clear();
    m_AiStateInfo.Reset();
    m_AiStateInfo.AiDatas().Clear();
    m_CombatStatisticInfo.Reset();
    // Runs last, so its defaults win over whatever the steps above left in the same fields.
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
    // An emptied slot is not the same as a slot that holds 0, so the parameters are cleared to no
    // value.
    m_AiStateInfo.AiParam().fill(std::nullopt);
    m_AiStateInfo.SetTime(0);
    m_AiStateInfo.SetPatrolTime(0);
    m_AiStateInfo.SetHomePos(ScriptRuntime::Vector3());
    m_AiStateInfo.SetPatrolPos(ScriptRuntime::Vector3());
    m_AiStateInfo.SetTarget(0);
    m_AiStateInfo.SetHateTarget(0);
    m_AiStateInfo.SetLastChangeTargetTime(0);
    m_AiStateInfo.SetHeldTarget(0);
    // Time and rank too: they belong to the last owner's battle.
    m_CombatStatisticInfo = CombatStatisticInfo();

    // What the character reset leaves for the next load; a row that is
    // missing would otherwise keep the last owner's.
    isAI = false;
    AiOwnerGuid_ = 0;
    m_UnitId = 0;
    m_LinkId = 0;
    // This points at a level-up row owned by the tables, so the pointer is dropped and nothing is
    // freed.
    m_LevelupConfig = nullptr;
    m_Name.clear();
    m_Model.clear();
    m_BornEffect.clear();
    m_BornEffectTime = -1;
    m_BloodNum = 1;
    m_LevelChanged = false;
    m_ViewRange = 0;
    m_PatrolRange = 0;
    m_GohomeRange = 0;
    m_PatrolRate = 0;
    m_PatrolInterval = 0;
    m_NoShowSuperArmor = false;
    m_CauseStiff = true;
    m_AcceptStiff = true;
    m_AcceptStiffEffect = true;
    m_AvoidanceRadius = 1;
    m_Shape.reset();
    m_Cross2StandTime = 0.5f;
    m_Cross2RunTime = 0.3f;
    m_Combat2IdleSkill = 0;
    m_Idle2CombatWeaponMoves.clear();
    m_StoryListenFlag = 0;
    m_SightCell = CellPos();
    m_TalentManager = TalentManager();
    // The controller belonged to the last owner's view.
    m_SkillController = nullptr;
    // The space object itself stays with the NPC here. Only its list of collided objects is
    // emptied, so contacts of the last owner do not carry over.
    if (m_SpaceObject)
        m_SpaceObject->GetCollideObjects().clear();
}

// Applies what belongs to the placement, then passes the link id to the overload that reads the
// NPC table. The placement values come from the unit row alone, so they are in place even when the
// NPC row turns out to be missing.
void NpcInfo::LoadData(const Data_Unit& unit)
{
    m_UnitId = unit.m_Id;
    SetCampId(unit.m_CampId);
    m_AiStateInfo.SetAiLogic(unit.m_AiLogic);
    for (std::size_t i = 0; i < unit.m_AiParam.size(); ++i)
        m_AiStateInfo.AiParam()[i] = unit.m_AiParam[i];
    m_MovementStateInfo.SetPosition(unit.m_Pos);
    m_MovementStateInfo.SetFaceDir(unit.m_RotAngle);
    LoadData(unit.m_LinkId);
}

// Fills the NPC from the table row of resId. The order inside matters: level before base
// attributes, base attributes before the calculation, and the calculation before hit points and
// energy are filled.
void NpcInfo::LoadData(int resId)
{
    const NpcConfigProvider& tables = NpcConfigProvider::Instance();
    m_LinkId = resId;
    m_LevelupConfig = tables.GetNpcLevelupConfigById(resId);
    const Data_NpcConfig* row = tables.GetNpcConfigById(resId);
    // A missing row ends the load here. Type, shape, attributes and skills keep the values they
    // had before the call, and hit points and energy are not refilled.
    if (row == nullptr) {
        LogSystem::Error("NpcInfo {0}: the NPC table has no row {1}; only the link id and level-up row are set", m_Id,
                         resId);
        return;
    }

    m_NpcType = row->m_NpcType;
    // The two flags are only raised here. A row of any other type leaves them as they were.
    if (m_NpcType == c_TypeBoardableMecha)
        m_IsMecha = true;
    if (m_NpcType == c_TypeMount)
        m_IsHorse = true;

    m_NpcFigure = row->m_NpcFigure;
    m_CanMove = row->m_CanMove;
    m_CanHitMove = row->m_CanHitMove;
    m_Scale = row->m_Scale;
    m_ParticleScale = row->m_ParticleScale;
    m_CauseStiff = row->m_CauseStiff;
    m_AcceptStiff = row->m_AcceptStiff;
    m_AcceptStiffEffect = row->m_AcceptStiffEffect;
    m_BornAnimTimeMs = row->m_BornAnimTime;
    m_Name = row->m_Name;
    // LoadBaseAttributes reads the level to pick its values, so the level has to be set before
    // that call.
    SetLevel(row->m_Level);
    m_Model = row->m_Model;
    m_BornEffect = row->m_BornEffect;
    m_BornEffectTime = row->m_BornEffectTime;
    SetActionList(row->m_ActionList);
    m_BloodNum = row->m_BloodNum;
    m_AvoidanceRadius = row->m_AvoidanceRadius;

    // The NPC owns its shape, so it takes a clone and the table row keeps its own. A row without a
    // shape gets a circle of size 1 at the origin, which leaves m_Shape non-null after a load that
    // found its row.
    if (row->m_Shape)
        m_Shape = row->m_Shape->Clone();
    else
        m_Shape = std::make_unique<MerrowgateSpatial::Circle>(ScriptRuntime::Vector3(0, 0, 0), 1.0f);

    m_ViewRange = row->m_ViewRange;
    m_PatrolRange = static_cast<float>(row->m_PatrolRange);
    m_GohomeRange = row->m_GohomeRange;
    m_PatrolRate = row->m_PatrolRate;
    m_PatrolInterval = row->m_PatrolInterval;
    SetSuperArmor(row->m_SuperArmor);
    m_MeetEnemyImpact = row->m_MeetEnemyImpact;
    m_MeetEnemyStayTime = row->m_MeetEnemyStayTime;
    m_MeetEnemyWalkTime = row->m_MeetEnemyWalkTime;

    LoadBaseAttributes(row->m_AttrData);
    LoadSkills(*row);

    // Needs the base attributes loaded above. The next two lines read the maxima it produces: if
    // the passes leave 1000 hit points and the coefficient is 1.5, the maximum becomes 1500 and
    // the NPC starts with 1500.
    NpcAttrCalculator::Calc(*this);
    SetHp(OT_Absolute, m_ActualProperty.HpMax());
    SetEnergy(OT_Absolute, m_ActualProperty.EnergyMax());

    m_Cross2StandTime = row->m_Cross2StandTime;
    m_Cross2RunTime = row->m_Cross2Runtime;

    // Both sound lists are appended to, not replaced. A second load without emptying them in
    // between would hold each entry twice.
    m_TauntSound.insert(m_TauntSound.end(), row->m_TauntSound.begin(), row->m_TauntSound.end());
    m_HitSounds.insert(m_HitSounds.end(), row->m_HitSounds.begin(), row->m_HitSounds.end());
}

// Writes the base set only; the actual set follows when NpcAttrCalculator runs. Each getter
// receives 0 as its first argument and the NPC's level as its second. Hit points, energy, attack
// and the two defences are stored as whole numbers, so 120.9 becomes 120, while speeds, recovery
// rates and the other values keep their fractions.
void NpcInfo::LoadBaseAttributes(const AttrDataConfig& attr)
{
    CharacterProperty& b = m_BaseProperty;
    const int level = m_Level;
    b.SetMoveSpeed(OT_Absolute, attr.GetAddSpd(0, level));
    b.SetWalkSpeed(OT_Absolute, attr.GetAddWalkSpd(0, level));
    b.SetRunSpeed(OT_Absolute, attr.GetAddRunSpd(0, level));
    b.SetHpMax(OT_Absolute, TruncateToInt(attr.GetAddHpMax(0, level)));
    b.SetEnergyMax(OT_Absolute, TruncateToInt(attr.GetAddEpMax(0, level)));
    b.SetHpRecover(OT_Absolute, attr.GetAddHpRecover(0, level));
    b.SetEnergyRecover(OT_Absolute, attr.GetAddEpRecover(0, level));
    b.SetAttackBase(OT_Absolute, TruncateToInt(attr.GetAddAd(0, level)));
    b.SetADefenceBase(OT_Absolute, TruncateToInt(attr.GetAddADp(0, level)));
    b.SetMDefenceBase(OT_Absolute, TruncateToInt(attr.GetAddMDp(0, level)));
    b.SetCritical(OT_Absolute, attr.GetAddCri(0, level));
    b.SetCriticalPow(OT_Absolute, attr.GetAddPow(0, level));
    b.SetCriticalBackHitPow(OT_Absolute, attr.GetAddBackHitPow(0, level));
    b.SetCriticalCrackPow(OT_Absolute, attr.GetAddCrackPow(0, level));
    b.SetFireDamage(OT_Absolute, attr.GetAddFireDam(0, level));
    b.SetFireERD(OT_Absolute, attr.GetAddFireErd(0, level));
    b.SetIceDamage(OT_Absolute, attr.GetAddIceDam(0, level));
    b.SetIceERD(OT_Absolute, attr.GetAddIceErd(0, level));
    b.SetPoisonDamage(OT_Absolute, attr.GetAddPoisonDam(0, level));
    b.SetPoisonERD(OT_Absolute, attr.GetAddPoisonErd(0, level));
    b.SetWeight(OT_Absolute, attr.GetAddWeight(0, level));
    b.SetRps(OT_Absolute, attr.GetAddRps(0, level));
    b.SetAttackRange(OT_Absolute, attr.GetAddAttackRange(0, level));
}

// Adds the listed skills as they come, then the death skill if it is positive and not yet present.
// With a list of 11 and 12, a death skill of 12 adds nothing, 15 adds a third skill, and 0 means
// there is none.
void NpcInfo::LoadSkills(const Data_NpcConfig& row)
{
    for (int skillId : row.m_SkillList)
        m_SkillStateInfo.AddSkill(std::make_unique<SkillInfo>(skillId, 0));
    if (row.m_DeadSkill > 0 && m_SkillStateInfo.GetSkillInfoById(row.m_DeadSkill) == nullptr)
        m_SkillStateInfo.AddSkill(std::make_unique<SkillInfo>(row.m_DeadSkill, 0));
}

bool NpcInfo::IsCombatNpc() const
{
    return m_NpcType == c_TypeCombat || m_NpcType == c_TypeSmallMonster || m_NpcType == c_TypeCombat9;
}

// A wider set than IsCombatNpc: every combat NPC is also a target, and three more types join it.
bool NpcInfo::IsTargetNpc() const
{
    return IsCombatNpc() || m_NpcType == c_TypeTower || m_NpcType == c_TypeNoDamageNumbers ||
           m_NpcType == c_TypePartner;
}
