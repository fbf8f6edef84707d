/*
 * Checks how the property setters combine a stored value with an operation type and an operand.
 * The properties fall into two groups: maxima such as HpMax, and also MoveSpeed, scale under
 * OT_PercentMax, while AttackBase and Critical ignore it. Both groups use the same rules for the
 * other operations, which end in the static UpdateAttr rules tested last.
 */
#include <gtest/gtest.h>

#include "GameObjects/Characters/CharacterProperty.h"

namespace {

TEST(CharacterPropertyTest, StartsAtZero)
{
    CharacterProperty p;
    EXPECT_EQ(p.HpMax(), 0);
    EXPECT_EQ(p.MoveSpeed(), 0.0f);
    EXPECT_EQ(p.AttackRange(), 0.0f);
}

// One setter call: start is stored first, then op is applied with value.
struct IntCase {
    const char* name;
    bool maximumGroup;  // SetHpMax rather than SetAttackBase
    int start;
    Operate_Type op;
    int value;
    int expected;
};

TEST(CharacterPropertyTest, IntSettersByOperationType)
{
    // Only a relative change stops at zero; an absolute write is stored unchecked in both
    // directions. Percentages drop the fraction: 33% of 10 is 3.3 and gives 3.
    const IntCase cases[] = {
        {"max percent-of-max scales", true, 1000, OT_PercentMax, 150, 1500},
        {"other percent-of-max keeps", false, 1000, OT_PercentMax, 150, 1000},
        {"other percent-of-current scales", false, 1000, OT_PercentCurrent, 150, 1500},
        {"relative clamps at zero", true, 1000, OT_Relative, -2000, 0},
        {"absolute negative is stored", true, 1000, OT_Absolute, -5, -5},
        {"percent truncates toward zero", true, 10, OT_PercentCurrent, 33, 3},
        {"relative adds", false, 10, OT_Relative, 7, 17},
        {"add-bit changes nothing", true, 10, OT_AddBit, 99, 10},
        {"remove-bit changes nothing", false, 10, OT_RemoveBit, 99, 10},
        {"absolute has no upper clamp", false, 10, OT_Absolute, 123456, 123456},
    };
    for (const auto& c : cases) {
        CharacterProperty p;
        if (c.maximumGroup) {
            p.SetHpMax(OT_Absolute, c.start);
            p.SetHpMax(c.op, c.value);
            EXPECT_EQ(p.HpMax(), c.expected) << c.name;
        } else {
            p.SetAttackBase(OT_Absolute, c.start);
            p.SetAttackBase(c.op, c.value);
            EXPECT_EQ(p.AttackBase(), c.expected) << c.name;
        }
    }
}

TEST(CharacterPropertyTest, FloatSettersFollowTheirGroup)
{
    CharacterProperty p;
    p.SetMoveSpeed(OT_Absolute, 4.0f);
    p.SetMoveSpeed(OT_PercentMax, 50.0f);
    EXPECT_FLOAT_EQ(p.MoveSpeed(), 2.0f);
    p.SetBodyRotateSpeed(OT_Absolute, 3.0f);
    EXPECT_FLOAT_EQ(p.BodyRoateSpeed(), 3.0f);
    // OT_PercentMax leaves 0.5 alone, and 200% of the current value doubles it to 1.
    p.SetCritical(OT_Absolute, 0.5f);
    p.SetCritical(OT_PercentMax, 200.0f);
    EXPECT_FLOAT_EQ(p.Critical(), 0.5f);
    p.SetCritical(OT_PercentCurrent, 200.0f);
    EXPECT_FLOAT_EQ(p.Critical(), 1.0f);
    p.SetWeight(OT_Relative, -3.0f);
    EXPECT_FLOAT_EQ(p.Weight(), 0.0f);
}

TEST(CharacterPropertyTest, HugePercentageSaturatesInsteadOfOverflowing)
{
    CharacterProperty p;
    // 1000% of 2,000,000,000 is 20,000,000,000, far beyond an int, so the result stops at the
    // largest int.
    p.SetHpMax(OT_Absolute, 2000000000);
    p.SetHpMax(OT_PercentCurrent, 1000);
    EXPECT_EQ(p.HpMax(), 2147483647);
}

TEST(CharacterPropertyTest, UpdateAttrRules)
{
    // With a maximum of 200, 50% gives 100. The overload without a maximum has nothing to scale
    // and returns 10, as does the operation value 9.
    EXPECT_FLOAT_EQ(CharacterProperty::UpdateAttr(10, 200, OT_PercentMax, 50), 100);
    EXPECT_FLOAT_EQ(CharacterProperty::UpdateAttr(10, OT_PercentMax, 50), 10);
    EXPECT_FLOAT_EQ(CharacterProperty::UpdateAttr(10, 200, OT_PercentCurrent, 50), 5);
    EXPECT_FLOAT_EQ(CharacterProperty::UpdateAttr(10, 200, static_cast<Operate_Type>(9), 50), 10);
}

}
