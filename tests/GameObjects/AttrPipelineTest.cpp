/*
 * Runs the attribute stages on a bare character and checks the actual property set they leave. The
 * fixture loads a small buff table, fills the base set, and adds impacts that refer to table rows;
 * NpcAttrCalculator::Calc then copies base to actual, applies the impacts and finally the hit
 * point coefficient. The talent and corps tests skip the fixture and mostly call one stage
 * directly, so they write the actual set themselves.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <sstream>

#include "Common/DataTable/Skill/BuffConfigProvider.h"
#include "Common/Support/FreshDataTables.h"
#include "GameObjects/Characters/AddSpeedWithSuperArmor.h"
#include "GameObjects/Characters/AttrCalculateUtility.h"
#include "GameObjects/Characters/CharacterInfo.h"
#include "GameObjects/Characters/NpcAttrCalculator.h"

namespace {

// A CharacterInfo with nothing added but a space object of the NPC kind, enough for the stages to
// run on.
class TestCharacter : public CharacterInfo {
public:
    TestCharacter()
        : CharacterInfo(1)
    {
        CreateSpaceObject(SpatialObjType::kNPC);
    }
};

// Table cells: an absolute bonus in hundredths, a percentage offset by 1000000000 in ten-thousandths.
constexpr int c_Speed10Percent = 1000001000;
// 1000002000 - 1000000000 = 2000 ten-thousandths, that is 0.2.
constexpr int c_Speed20Percent = 1000002000;
constexpr int c_Attack10Percent = 1000001000;
// Below the percentage offset, so absolute: 1000 hundredths are 10 points.
constexpr int c_Attack10 = 1000;
constexpr int c_HpMax1 = 100;

enum BuffId {
    kSpeedBy10Percent = 1,
    kSpeedBy20Percent = 2,
    kAttackBy10 = 3,
    kAttackBy10Percent = 4,
    kHpMaxBy1 = 5,
    // No row is loaded for this id.
    kMissing = 999,
};

class AttrPipeline : public ::testing::Test {
protected:
    AttrPipeline()
    {
        // A tab-separated table with a header line. The enumerators are written as numbers, so the
        // ids in the rows match those passed to AddBuff.
        std::ostringstream text;
        text << "Id\tAddSpd\tAddAd\tAddHpMax\n"
             << kSpeedBy10Percent << '\t' << c_Speed10Percent << "\t0\t0\n"
             << kSpeedBy20Percent << '\t' << c_Speed20Percent << "\t0\t0\n"
             << kAttackBy10 << "\t0\t" << c_Attack10 << "\t0\n"
             << kAttackBy10Percent << "\t0\t" << c_Attack10Percent << "\t0\n"
             << kHpMaxBy1 << "\t0\t0\t" << c_HpMax1 << '\n';
        std::istringstream rows(text.str());
        BuffConfigProvider::Instance().Load(&rows);

        // Calc rebuilds the actual set from this one, so values written to the actual set would be
        // lost.
        CharacterProperty& base = m_Npc.Attributes().GetBaseProperty();
        base.SetMoveSpeed(OT_Absolute, 10);
        base.SetRunSpeed(OT_Absolute, 20);
        base.SetAttackBase(OT_Absolute, 100);
        base.SetADefenceBase(OT_Absolute, 30);
        base.SetHpMax(OT_Absolute, 1000);
        base.SetEnergyMax(OT_Absolute, 300);
    }

    // Puts an impact on the character and returns a reference to the stored one. The factor scales
    // the table row's bonus, while the defence travels in the impact itself and needs no row.
    ImpactInfo& AddBuff(int impactId, int buffId, float factor = 1, int defence = 0)
    {
        auto impact = std::make_unique<ImpactInfo>();
        impact->m_ImpactId = impactId;
        impact->m_ImpactType = SkillStateInfo::c_BuffImpactType;
        impact->m_BuffDataId = buffId;
        impact->m_factor = factor;
        impact->m_DynamicAttributes.ADefence = defence;
        // Ownership passes to the character here, so the local pointer must not be used
        // afterwards.
        return *m_Npc.GetSkillStateInfo().AddImpact(std::move(impact));
    }
    const CharacterProperty& Actual() const { return m_Npc.Attributes().GetActualProperty(); }

    // Declared before the character, so the tables are emptied before the constructor body loads
    // rows and emptied again after the character is gone.
    FreshDataTables m_Tables;
    TestCharacter m_Npc;
};

TEST_F(AttrPipeline, TwoPercentageSpeedBuffsCompound)
{
    AddBuff(1, kSpeedBy10Percent);
    AddBuff(2, kSpeedBy20Percent);
    NpcAttrCalculator::Calc(m_Npc);
    EXPECT_NEAR(Actual().MoveSpeed(), 10 * 1.1f * 1.2f, 1e-4f);  // 13.2, not 10 + 1 + 2
    // The run speed follows the same AddSpd column: 20 x 1.1 x 1.2 = 26.4.
    EXPECT_NEAR(Actual().RunSpeed(), 20 * 1.1f * 1.2f, 1e-4f);
}

TEST_F(AttrPipeline, ImpactsApplyInListOrderWithTheirFactor)
{
    AddBuff(1, kAttackBy10);
    AddBuff(2, kAttackBy10Percent);
    // The two stages are called by hand in the order they need: the impacts change the actual set,
    // which must first be filled from the base.
    AttrCalculateUtility::ResetBaseProperty(m_Npc);
    AttrCalculateUtility::RefixAttrByImpact(m_Npc);
    EXPECT_EQ(Actual().AttackBase(), 121);  // (100 + 10) x 1.1

    // Had the impact kept its first place, the result would be (100 + 20) x 1.1 = 132.
    AddBuff(1, kAttackBy10, 2);  // the same id again goes to the end, doubled
    NpcAttrCalculator::Calc(m_Npc);
    EXPECT_EQ(Actual().AttackBase(), 130);  // 100 x 1.1 + 20
}

TEST_F(AttrPipeline, AMissingBuffRowSkipsOnlyTheBuffPart)
{
    // The row is missing, but the impact's own defence still counts, 30 + 7, and the next impact
    // is applied as usual, 100 + 10.
    AddBuff(1, kMissing, 1, 7);
    AddBuff(2, kAttackBy10);
    NpcAttrCalculator::Calc(m_Npc);
    EXPECT_EQ(Actual().ADefenceBase(), 37);
    EXPECT_EQ(Actual().AttackBase(), 110);
    EXPECT_FLOAT_EQ(Actual().MoveSpeed(), 10);
}

TEST_F(AttrPipeline, NpcHitPointCoefficientTruncatesAndEnergyCoefficientDoesNotApply)
{
    AddBuff(1, kHpMaxBy1);  // the coefficient applies after the impacts: 1001
    // 1001 x 0.5 = 500.5, cut to 500. The energy coefficient of 2 would give 600 if this pipeline
    // used it; 300 is expected.
    m_Npc.Attributes().SetHpMaxCoefficient(0.5f);
    m_Npc.Attributes().SetEnergyMaxCoefficient(2);
    NpcAttrCalculator::Calc(m_Npc);
    m_Npc.Vitals().SetHp(OT_Absolute, 77);
    m_Npc.Vitals().SetEnergy(OT_Absolute, 5);  // clamped by the maximum, so set once there is one
    NpcAttrCalculator::Calc(m_Npc);
    EXPECT_EQ(Actual().HpMax(), 500);
    EXPECT_EQ(Actual().EnergyMax(), 300);
    EXPECT_EQ(m_Npc.Vitals().Hp(), 77);  // no stage touches the current values
    EXPECT_EQ(m_Npc.Vitals().Energy(), 5);
}

TEST_F(AttrPipeline, RunningTheNpcPipelineAgainRebuildsFromTheBase)
{
    AddBuff(1, kAttackBy10);
    m_Npc.Attributes().SetHpMaxCoefficient(0.5f);
    NpcAttrCalculator::Calc(m_Npc);
    // If the second run built on the first, attack would be 120 and the maximum 250.
    NpcAttrCalculator::Calc(m_Npc);
    EXPECT_EQ(Actual().AttackBase(), 110);
    EXPECT_EQ(Actual().HpMax(), 500);
}

TEST_F(AttrPipeline, AnUnboundedCoefficientPinsTheMaximum)
{
    struct Case {
        float coefficient;
        int expected;
    };
    // Infinity ends at the largest int, not-a-number at 0, and a negative coefficient is not held
    // at 0: 1000 x -1.5 = -1500.
    const Case cases[] = {
        {std::numeric_limits<float>::infinity(), std::numeric_limits<int>::max()},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {-1.5f, -1500},
    };
    // One character serves all cases because each Calc starts again from the base, so no earlier
    // coefficient leaks into the next.
    for (const Case& c : cases) {
        m_Npc.Attributes().SetHpMaxCoefficient(c.coefficient);
        NpcAttrCalculator::Calc(m_Npc);
        EXPECT_EQ(Actual().HpMax(), c.expected) << c.coefficient;
    }
}

// An attribute that answers the speed talent's id without being one.
class ImpostorSpeedTalent final : public TalentAttribute {
public:
    AttributeId GetId() const override { return AttributeId::kAddSpeedWithSuperArmor; }
};

// Wraps one attribute in a card, which takes ownership of it, since talents are equipped as cards.
std::unique_ptr<TalentCard> CardOf(std::unique_ptr<TalentAttribute> attr)
{
    auto card = std::make_unique<TalentCard>();
    card->m_TalentAttributes.push_back(std::move(attr));
    return card;
}

// Sets the two switches separately, because the speed is added only when both are on.
std::unique_ptr<AddSpeedWithSuperArmor> SpeedTalent(bool active, bool triggered, float speed)
{
    auto talent = std::make_unique<AddSpeedWithSuperArmor>();
    talent->SetIsActive(active);
    talent->IsTrigged = triggered;
    talent->AppendSpeed = speed;
    return talent;
}

TEST(AttrTalentStageTest, SpeedTalentAddsOnlyWhileActiveAndTriggered)
{
    struct Case {
        bool active, triggered;
        float expected;
    };
    const Case cases[] = {
        {true, true, 12.5f},
        {true, false, 10},
        {false, true, 10},
        {false, false, 10},
    };
    for (const Case& c : cases) {
        // A new character for each case: this stage adds to the actual set in place, so a shared
        // one would carry an earlier bonus along.
        TestCharacter character;
        character.Attributes().GetActualProperty().SetMoveSpeed(OT_Absolute, 10);
        character.Attributes().GetTalentManager().SetEquipedTalent(EquipSlot::kFourth,
                                                      CardOf(SpeedTalent(c.active, c.triggered, 2.5f)));
        AttrCalculateUtility::RefixAttrByTalent(character);
        EXPECT_FLOAT_EQ(character.Attributes().GetActualProperty().MoveSpeed(), c.expected)
            << "active " << c.active << " triggered " << c.triggered;
    }
}

TEST(AttrTalentStageTest, SpeedTalentIsRelativeAndStopsAtZero)
{
    TestCharacter character;
    character.Attributes().GetActualProperty().SetMoveSpeed(OT_Absolute, 3);
    character.Attributes().GetTalentManager().SetEquipedTalent(EquipSlot::kFirst, CardOf(SpeedTalent(true, true, -5)));
    AttrCalculateUtility::RefixAttrByTalent(character);
    // 3 - 5 would be -2; the speed stops at 0.
    EXPECT_FLOAT_EQ(character.Attributes().GetActualProperty().MoveSpeed(), 0);
}

TEST(AttrTalentStageTest, OnlyTheFirstRecordOfTheIdCountsAndMustBeASpeedTalent)
{
    TestCharacter character;
    character.Attributes().GetActualProperty().SetMoveSpeed(OT_Absolute, 10);
    // The impostor is found first by its id, fails to be a speed talent and ends the search. The
    // real talent in the second slot is not reached, so the speed stays 10 rather than 14.
    character.Attributes().GetTalentManager().SetEquipedTalent(EquipSlot::kFirst, CardOf(std::make_unique<ImpostorSpeedTalent>()));
    character.Attributes().GetTalentManager().SetEquipedTalent(EquipSlot::kSecond, CardOf(SpeedTalent(true, true, 4)));
    AttrCalculateUtility::RefixAttrByTalent(character);
    EXPECT_FLOAT_EQ(character.Attributes().GetActualProperty().MoveSpeed(), 10);

    // Equipping null empties the slot, which makes the second slot's talent the first match: 10 +
    // 4.
    character.Attributes().GetTalentManager().SetEquipedTalent(EquipSlot::kFirst, nullptr);
    AttrCalculateUtility::RefixAttrByTalent(character);
    EXPECT_FLOAT_EQ(character.Attributes().GetActualProperty().MoveSpeed(), 14);
}

TEST(AttrTalentStageTest, TheNpcPipelineHasNoTalentStage)
{
    TestCharacter npc;
    npc.Attributes().GetBaseProperty().SetMoveSpeed(OT_Absolute, 10);
    // Active and triggered, so the speed would be 14 if Calc ran the talent stage.
    npc.Attributes().GetTalentManager().SetEquipedTalent(EquipSlot::kFirst, CardOf(SpeedTalent(true, true, 4)));
    NpcAttrCalculator::Calc(npc);
    EXPECT_FLOAT_EQ(npc.Attributes().GetActualProperty().MoveSpeed(), 10);
}

TEST(AttrCorpsStageTest, ACharacterThatIsNoMechaIsLeftAlone)
{
    TestCharacter npc;
    npc.Attributes().GetActualProperty().SetAttackBase(OT_Absolute, 100);
    // This overload works out the corps data from the character itself and leaves one that is no
    // mecha unchanged.
    AttrCalculateUtility::RefixAttrByCorps(npc);
    EXPECT_EQ(npc.Attributes().GetActualProperty().AttackBase(), 100);
}

}
