/*
 * Holds a character's attributes as plain numbers generated from one list, so that a field, its
 * getter and its setter cannot drift apart. The list is expanded twice inside the class, first for
 * the accessors and then for the storage. A setter passes the current value, the operation and the
 * operand to the helper that its rule names; the overload for the field's type is picked, and the
 * result is written back to the same field. A setter reads no other field, so one attribute never
 * limits another here.
 */
#pragma once
// A character's numeric attributes.  Every change goes through a setter that
// takes an Operate_Type, so tables and impacts can give absolute values,
// additions or percentages.

#include "GameObjects/Characters/OperateType.h"

// (type, field, getter, setter, rule): rule WithMax treats the current value
// as its own maximum, so both percentage types scale it; NoMax ignores
// OT_PercentMax.
#define CHARACTER_PROPERTY_FIELDS(X)                                                                                   \
    X(float, m_MoveSpeed, MoveSpeed, SetMoveSpeed, WithMax)                                                            \
    X(float, m_WalkSpeed, WalkSpeed, SetWalkSpeed, WithMax)                                                            \
    X(float, m_RunSpeed, RunSpeed, SetRunSpeed, WithMax)                                                               \
    X(float, m_HeadRotateSpeed, HeadRotateSpeed, SetHeadRotateSpeed, WithMax)                                          \
    X(float, m_BodyRotateSpeed, BodyRoateSpeed, SetBodyRotateSpeed, WithMax)                                           \
    X(int, m_HpMax, HpMax, SetHpMax, WithMax)                                                                          \
    X(int, m_RageMax, RageMax, SetRageMax, WithMax)                                                                    \
    X(int, m_EnergyMax, EnergyMax, SetEnergyMax, WithMax)                                                              \
    X(float, m_HpRecover, HpRecover, SetHpRecover, NoMax)                                                              \
    X(float, m_EnergyRecover, EnergyRecover, SetEnergyRecover, NoMax)                                                  \
    X(int, m_AttackBase, AttackBase, SetAttackBase, NoMax)                                                             \
    X(int, m_ADefenceBase, ADefenceBase, SetADefenceBase, NoMax)                                                       \
    X(int, m_MDefenceBase, MDefenceBase, SetMDefenceBase, NoMax)                                                       \
    X(float, m_Critical, Critical, SetCritical, NoMax)                                                                 \
    X(float, m_CriticalPow, CriticalPow, SetCriticalPow, NoMax)                                                        \
    X(float, m_CriticalBackHitPow, CriticalBackHitPow, SetCriticalBackHitPow, NoMax)                                   \
    X(float, m_CriticalCrackPow, CriticalCrackPow, SetCriticalCrackPow, NoMax)                                         \
    X(float, m_FireDam, FireDamage, SetFireDamage, NoMax)                                                              \
    X(float, m_FireERD, FireERD, SetFireERD, NoMax)                                                                    \
    X(float, m_IceDam, IceDamage, SetIceDamage, NoMax)                                                                 \
    X(float, m_IceERD, IceERD, SetIceERD, NoMax)                                                                       \
    X(float, m_PoisonDam, PoisonDamage, SetPoisonDamage, NoMax)                                                        \
    X(float, m_PoisonERD, PoisonERD, SetPoisonERD, NoMax)                                                              \
    X(float, m_Weight, Weight, SetWeight, NoMax)                                                                       \
    X(float, m_Rps, Rps, SetRps, NoMax)                                                                                \
    X(float, m_AttackRange, AttackRange, SetAttackRange, NoMax)

class CharacterProperty {
public:
    // A new object holds zero in every field, so a percentage has no effect until an absolute or
    // relative change has given the field a base.
    CharacterProperty() = default;

// Token pasting turns the rule into a function name: the setter for m_HpMax becomes m_HpMax =
// ApplyWithMax(m_HpMax, opType, value). A new rule in the list therefore needs an Apply function
// of that name for the types it is used with.
#define CHARACTER_PROPERTY_ACCESSORS(type, field, getter, setter, rule)                                                \
    type getter() const { return field; }                                                                              \
    void setter(Operate_Type opType, type value) { field = Apply##rule(field, opType, value); }
    // The helpers these setters call are declared further down, which works because member
    // function bodies are compiled as if they followed the whole class.
    CHARACTER_PROPERTY_FIELDS(CHARACTER_PROPERTY_ACCESSORS)
#undef CHARACTER_PROPERTY_ACCESSORS

    // The rule with a maximum: the hit-point, rage and energy setters use it.
    static float UpdateAttr(float current, float maximum, Operate_Type opType, float value);
    // The rule without a maximum: OT_PercentMax keeps the current value.
    static float UpdateAttr(float current, Operate_Type opType, float value);

private:
    // Because current is passed twice, OT_PercentMax with 50 on a speed of 6 gives 3, the same as
    // OT_PercentCurrent.
    static float ApplyWithMax(float current, Operate_Type opType, float value)
    {
        return UpdateAttr(current, current, opType, value);
    }
    static float ApplyNoMax(float current, Operate_Type opType, float value)
    {
        return UpdateAttr(current, opType, value);
    }
    // Int fields go through float and are truncated toward zero.
    static int ApplyWithMax(int current, Operate_Type opType, int value);
    // The operand is an int as well, so a percentage for an int field is a whole number: 15
    // percent of 50 is 7.5 and is stored as 7.
    static int ApplyNoMax(int current, Operate_Type opType, int value);

#define CHARACTER_PROPERTY_FIELD(type, field, getter, setter, rule) type field = 0;
    // Fields are declared in list order, so reordering the list changes the object's layout, and
    // each listed type must accept 0 as its initial value.
    CHARACTER_PROPERTY_FIELDS(CHARACTER_PROPERTY_FIELD)
#undef CHARACTER_PROPERTY_FIELD
};
