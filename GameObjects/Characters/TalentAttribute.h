/*
 * Base record for one talent effect: it carries a level, an active flag and a plain pointer to the
 * character set as its owner. GetId answers kUnknown until a derived class overrides it, and
 * TalentManager matches attributes on that answer alone, whether or not they are active.
 */
#pragma once
// A talent attribute that the impact and damage logic asks for by id.  The
// concrete records derive from it and answer their own id.

enum class AttributeId : int {
    kUnknown = 0,
    kKillAddDamage = 1,
    kKillAddCritical = 2,
    kHitAddDamageRate = 3,
    kKillRefreshAllSkills = 4,
    kAvoidanceRate = 5,
    kAddCounterAttackTime = 6,
    kAddCounterAttackDamage = 7,
    kCounterAttackBreakSupperArmor = 8,
    kGetupGainSuperArmor = 9,
    kAddSpeedWithSuperArmor = 10,
    kLifeTriggerSuperArmor = 11,
    kAddSuperArmorLifeRate = 12,
    kAddPushBackTime = 13,
    kAddPBDamageRate = 14,
    kBreakSuperArmor = 15,
    kAddAttackDamage = 21,
    kAddAttackDamageRate = 22,
    kAttackIgoreArmor = 23,
    kAttackBurnEnergy = 24,
    kHitRecoverEnergy = 25,
    kHitAppendFireDamage = 26,
    kHitCritical = 27,
    kHitRecoverLife = 28,
};

class CharacterInfo;

class TalentAttribute {
public:
    virtual ~TalentAttribute() = default;

    virtual AttributeId GetId() const { return AttributeId::kUnknown; }
    int Level() const { return m_Level; }
    void SetLevel(int level) { m_Level = level; }
    bool IsActive() const { return m_IsActive; }
    void SetIsActive(bool v) { m_IsActive = v; }
    CharacterInfo* EquipedOwner() const { return m_EquipedOwner; }
    void SetEquipedOwner(CharacterInfo* owner) { m_EquipedOwner = owner; }

protected:
    AttributeId m_Id = AttributeId::kUnknown;
    int m_Level = 0;
    bool m_IsActive = false;
    // Not owned: the record never deletes this character, and the pointer stays null until
    // SetEquipedOwner is called.
    CharacterInfo* m_EquipedOwner = nullptr;
};
