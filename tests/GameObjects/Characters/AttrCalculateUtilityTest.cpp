/*
 * Checks the attribute stages one at a time: the base stage with level scaling, buff bonuses,
 * dynamic defence and corps rows. The base stage reads the base set and writes the actual set; the
 * others change the actual set in place, so their tests fill it directly and a repeated call
 * builds on the last result. Each bonus carries a type, absolute, percentage or per level, that
 * decides how its entry is used.
 */
#include <gtest/gtest.h>

#include <map>

#include "Common/DataTable/Character/LevelupConfig.h"
#include "Common/DataTable/Corps/GodAsylumAttrConfig.h"
#include "GameObjects/Characters/AttrCalculateUtility.h"
#include "GameObjects/Characters/CharacterInfo.h"

namespace {

// The least a stage needs: a CharacterInfo with a space object of the user kind.
class TestCharacter : public CharacterInfo {
public:
    TestCharacter()
        : CharacterInfo(1)
    {
        CreateSpaceObject(SpatialObjType::kUser);
    }
};

TEST(AttrCalculateUtilityTest, BaseStageScalesAbsoluteEntriesByLevel)
{
    TestCharacter c;
    c.Attributes().GetBaseProperty().SetHpMax(OT_Absolute, 100);
    c.Attributes().GetBaseProperty().SetMoveSpeed(OT_Absolute, 5);
    c.Attributes().GetBaseProperty().SetRageMax(OT_Absolute, 40);
    c.Attributes().GetBaseProperty().SetWalkSpeed(OT_Absolute, 2);
    // The row is passed by address, so it has to stay alive while the base stage reads it.
    LevelupConfig row;
    row.m_AttrData.m_AddHpMax = 12.5f;
    row.m_AttrData.m_AddSpd = 0.5f;
    row.m_AttrData.m_AddRageMax = 9;  // the rage maximum is never scaled
    row.m_AttrData.m_AddWalkSpd = 9;
    row.m_AttrData.m_AddAd = 0.5f;
    row.m_AttrData.m_AdType = AttrDataConfig::c_TypePercent;  // only absolute entries count
    c.Attributes().SetLevelupConfig(&row);
    c.SetLevel(5);

    AttrCalculateUtility::ResetBaseProperty(c);
    // 100 + 12.5 x 5 = 162.5, cut to 162. The move speed is a float and keeps its fraction: 5 +
    // 0.5 x 5 = 7.5.
    EXPECT_EQ(c.Attributes().GetActualProperty().HpMax(), 162);
    EXPECT_FLOAT_EQ(c.Attributes().GetActualProperty().MoveSpeed(), 7.5f);
    EXPECT_EQ(c.Attributes().GetActualProperty().RageMax(), 40);
    EXPECT_FLOAT_EQ(c.Attributes().GetActualProperty().WalkSpeed(), 2);
    // The attack entry is a percentage, which this stage does not use, so attack stays at 0.
    EXPECT_EQ(c.Attributes().GetActualProperty().AttackBase(), 0);

    c.ResetCharacterInfo();  // level 0
    c.CalcBaseAttr();
    // At level 0 the bonus is 12.5 x 0, which leaves the base value.
    EXPECT_EQ(c.Attributes().GetActualProperty().HpMax(), 100);
}

TEST(AttrCalculateUtilityTest, BaseStageWithoutLevelupRowCopiesTheBaseSet)
{
    TestCharacter c;
    c.Attributes().GetBaseProperty().SetHpMax(OT_Absolute, 321);
    c.Attributes().GetBaseProperty().SetAttackRange(OT_Absolute, 3.5f);
    c.Attributes().GetBaseProperty().SetBodyRotateSpeed(OT_Absolute, 2.5f);
    // A level without a levelup row scales nothing.
    c.SetLevel(9);
    c.CalcBaseAttr();
    EXPECT_EQ(c.Attributes().GetActualProperty().HpMax(), 321);
    EXPECT_FLOAT_EQ(c.Attributes().GetActualProperty().AttackRange(), 3.5f);
    // The getter is spelled differently from SetBodyRotateSpeed but reads the same value.
    EXPECT_FLOAT_EQ(c.Attributes().GetActualProperty().BodyRoateSpeed(), 2.5f);
}

TEST(AttrCalculateUtilityTest, BuffAddsItsEntryTimesFactor)
{
    // One way of reading an entry; the expected attack holds for level 3, factor 2 and a starting
    // attack of 100.
    struct Case {
        const char* name;
        float entry;
        int type;
        int expected;
    };
    // Absolute: 100 + 10 x 2. Percentage: 100 + 100 x 0.1 x 2. Per level: the entry is multiplied
    // by the level and the factor, which gives 112.
    const Case cases[] = {
        {"absolute", 10, AttrDataConfig::c_TypeAbsolute, 120},
        {"percentage", 0.1f, AttrDataConfig::c_TypePercent, 120},
        {"per level", 2, AttrDataConfig::c_TypeLevel, 100 + 2 * 3 * 2},
    };
    for (const auto& k : cases) {
        // Created anew for each case, as the buff is added to whatever the actual set already
        // holds.
        TestCharacter c;
        c.SetLevel(3);
        c.Attributes().GetActualProperty().SetAttackBase(OT_Absolute, 100);
        AttrDataConfig bonus;
        bonus.m_AddAd = k.entry;
        bonus.m_AdType = k.type;
        BuffRefixProperty::RefixCharacterProperty(c, bonus, 2.0f);
        EXPECT_EQ(c.Attributes().GetActualProperty().AttackBase(), k.expected) << k.name;
    }
}

TEST(AttrCalculateUtilityTest, PercentageSpeedBuffsCompound)
{
    TestCharacter c;
    c.Attributes().GetActualProperty().SetMoveSpeed(OT_Absolute, 10);
    c.Attributes().GetActualProperty().SetRunSpeed(OT_Absolute, 20);
    AttrDataConfig bonus;
    bonus.m_AddSpd = 0.1f;
    bonus.m_SpdType = AttrDataConfig::c_TypePercent;
    BuffRefixProperty::RefixCharacterProperty(c, bonus, 1.0f);
    // The second call takes its 10% from the result of the first: 10, 11, 12.1. Adding both to the
    // starting value would give 12.
    BuffRefixProperty::RefixCharacterProperty(c, bonus, 1.0f);
    EXPECT_NEAR(c.Attributes().GetActualProperty().MoveSpeed(), 12.1f, 1e-4f);
    EXPECT_NEAR(c.Attributes().GetActualProperty().RunSpeed(), 24.2f, 1e-4f);  // run speed takes the move-speed entry
}

TEST(AttrCalculateUtilityTest, BuffLeavesTurnSpeedsRageRateAndRange)
{
    TestCharacter c;
    c.Attributes().GetActualProperty().SetRps(OT_Absolute, 1);
    c.Attributes().GetActualProperty().SetAttackRange(OT_Absolute, 2);
    c.Attributes().GetActualProperty().SetRageMax(OT_Absolute, 3);
    // Entries are set for three attributes that the buff stage does not touch, so each must keep
    // its own starting value.
    AttrDataConfig bonus;
    bonus.m_AddRps = 5;
    bonus.m_AddAttackRange = 5;
    bonus.m_AddRageMax = 5;
    BuffRefixProperty::RefixCharacterProperty(c, bonus, 1.0f);
    EXPECT_EQ(c.Attributes().GetActualProperty().Rps(), 1);
    EXPECT_EQ(c.Attributes().GetActualProperty().AttackRange(), 2);
    EXPECT_EQ(c.Attributes().GetActualProperty().RageMax(), 3);
}

TEST(AttrCalculateUtilityTest, MissingBuffRowChangesNothing)
{
    TestCharacter c;
    c.Attributes().GetActualProperty().SetAttackBase(OT_Absolute, 100);
    // This overload takes a buff id and looks the row up; without a row it returns with the
    // attributes unchanged, whatever the factor.
    BuffRefixProperty::RefixCharacterProperty(c, 987654, 2.0f);
    EXPECT_EQ(c.Attributes().GetActualProperty().AttackBase(), 100);
}

TEST(AttrCalculateUtilityTest, DynamicDefenceIsRelativeAndStopsAtZero)
{
    TestCharacter c;
    c.Attributes().GetActualProperty().SetADefenceBase(OT_Absolute, 30);
    DynamicAttributes add{15};
    DynamicAttributesRefix::RefixAttribute(c, add);
    EXPECT_EQ(c.Attributes().GetActualProperty().ADefenceBase(), 45);
    // 45 - 100 would be -55; defence stops at 0.
    DynamicAttributes cut{-100};
    DynamicAttributesRefix::RefixAttribute(c, cut);
    EXPECT_EQ(c.Attributes().GetActualProperty().ADefenceBase(), 0);
}

}

namespace {

TEST(AttrCalculateUtilityTest, CorpsRowsStackUpToButNotIncludingTheLastRow)
{
    std::map<int, GodAsylumAttrConfig> rows;
    const auto addRow = [&](int id, int requiredLevel, float attack, int type) {
        // Indexing the map creates the row when the id is new, which is wanted here.
        GodAsylumAttrConfig& r = rows[id];
        r.m_ID = id;
        r.m_RequiredCorpsLevel = requiredLevel;
        r.m_AttrData.m_AddAd = attack;
        r.m_AttrData.m_AdType = type;
    };
    addRow(1, 3, 10, AttrDataConfig::c_TypeAbsolute);    // required level equals the corps level: applies
    addRow(2, 4, 1000, AttrDataConfig::c_TypeAbsolute);  // needs a higher corps level
    addRow(3, 1, 2.5f, AttrDataConfig::c_TypeLevel);     // per level: 2.5 x 5
    addRow(4, 1, 0.5f, AttrDataConfig::c_TypePercent);   // a percentage adds nothing
    addRow(6, 1, 1000, AttrDataConfig::c_TypeAbsolute);  // id = row count: never visited
    // Looks up with find, because indexing would create an empty row for a missing id. Null tells
    // the stage to skip that id.
    const auto byId = [&](int id) -> const GodAsylumAttrConfig* {
        auto it = rows.find(id);
        return it == rows.end() ? nullptr : &it->second;
    };

    TestCharacter mecha;
    mecha.SetLevel(5);
    mecha.Attributes().GetActualProperty().SetAttackBase(OT_Absolute, 100);
    // Corps level 3 and row count 6, so the ids below 6 are visited. Row 1 adds 10 and row 3 adds
    // 2.5 x 5 = 12.5; the total of 122.5 is cut to 122.
    AttrCalculateUtility::RefixAttrByCorps(mecha, 3, 6, byId);  // id 5 is missing and skipped
    EXPECT_EQ(mecha.Attributes().GetActualProperty().AttackBase(), 100 + 10 + 12);

    TestCharacter lone;
    lone.Attributes().GetActualProperty().SetAttackBase(OT_Absolute, 100);
    // With a row count of 1 not even row 1 is visited, although corps level 9 would meet its
    // required level of 3.
    AttrCalculateUtility::RefixAttrByCorps(lone, 9, 1, byId);
    EXPECT_EQ(lone.Attributes().GetActualProperty().AttackBase(), 100);
}

}
