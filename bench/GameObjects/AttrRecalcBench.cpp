// Attribute recalculation of a battle's characters, against the same
// formulas written straight over plain structs.  A battle of 256 NPCs and
// 12 mechas, each with four buffs from the buff table, is rebuilt from its
// base sets: the base stage scaled by level, the buffs in order, and the
// coefficients on the maxima.  Both sides look their buff rows up by id, and
// every result is read back.
//
// "vs_plain" is the model's time over the plain structs' time for the same
// battle (below 1 is faster), measured in turns (TimeRatio.h).
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "Common/DataTable/Character/AttrDataConfig.h"
#include "Common/DataTable/Character/LevelupConfig.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Skill/BuffConfigProvider.h"
#include "GameObjects/Characters/FloatToInt.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcAttrCalculator.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Characters/UserAttrCalculator.h"
#include "bench/Support/TimeRatio.h"

namespace {

// Characters are numbered through both groups: indices 0 to 255 are NPCs and 256 to 267 are
// mechas.
constexpr int c_NpcCount = 256;
constexpr int c_MechaCount = 12;
constexpr int c_BuffsEach = 4;
// Each id here needs a row in c_BuffRows, because the Battle constructor uses the looked-up row
// directly.
constexpr std::array<int, c_BuffsEach> c_BuffIds = {100201, 100202, 100203, 100204};

// Attack +20 % and +5 per level; defences +150, speed -10 %; hit points
// +40 per level; speed +15 %, walk speed +1.
const char* const c_BuffRows =
    "Id\tDescription\tAddHpMax\tAddHpRecover\tAddRageMax\tAddEpMax\tAddEpRecover\tAddAd\tAddADp\t"
    "AddMDp\tAddCri\tAddPow\tAddBackHitPow\tAddCrackPow\tAddSpd\tAddWalkSpd\tAddFireDam\t"
    "AddFireErd\tAddIceDam\tAddIceErd\tAddPoisonDam\tAddPoisonErd\tAddWeight\tAddRps\t"
    "AddAttackRange\tAddHeadRotateSpd\tAddBodyRotateSpd\n"
    "100201\tattack\t\t\t\t\t\t1000002000\t\t\t2000000500\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
    "100202\tskin\t\t\t\t\t\t\t15000\t15000\t\t\t\t\t-1000001000\t\t\t\t\t\t\t\t\t\t\t\t\n"
    "100203\tlife\t2000004000\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
    "100204\tswift\t\t\t\t\t\t\t\t\t\t\t\t\t1000001500\t100\t\t\t\t\t\t\t\t\t\t\t\n";

using A = AttrDataConfig::Attribute;

// One bonus row as plain arrays: per attribute its value and kind.
struct PlainBonus {
    // Value and Type are read together at the same attribute index. A column that adds nothing
    // keeps 0 in both.
    std::array<float, AttrDataConfig::c_AttributeCount> Value{};
    std::array<int, AttrDataConfig::c_AttributeCount> Type{};

    // Goes through the static formula of AttrDataConfig, so the meaning of a value and its kind is
    // not written a second time here.
    float Add(A a, float ref, int level) const
    {
        const auto i = static_cast<std::size_t>(a);
        return AttrDataConfig::CalcAddedAttrValue(ref, level, Value[i], Type[i]);
    }
};

// Reads a row's kinds back by probing it, so both sides start from the same rows.
PlainBonus ToPlain(const AttrDataConfig& row)
{
    PlainBonus plain;
    for (int i = 0; i < AttrDataConfig::c_AttributeCount; ++i) {
        const A a = static_cast<A>(i);
        // The three probes separate the kinds: with reference and level both 0 only an absolute
        // bonus shows, a reference of 1 brings out the percentage, and a level of 1 the amount per
        // level.
        const float absolute = row.GetAdd(a, 0, 0);
        const float percent = row.GetAdd(a, 1, 0);
        const float perLevel = row.GetAdd(a, 0, 1);
        auto& value = plain.Value[static_cast<std::size_t>(i)];
        auto& type = plain.Type[static_cast<std::size_t>(i)];
        // Absolute has to be tested first, since an absolute bonus does not depend on reference or
        // level and so shows up in all three probes. For the +20 % attack column the first probe
        // gives 0 and the second 0.2, so 0.2 is stored as a percentage.
        if (absolute != 0) {
            value = absolute;
            type = AttrDataConfig::c_TypeAbsolute;
        } else if (percent != 0) {
            value = percent;
            type = AttrDataConfig::c_TypePercent;
        } else if (perLevel != 0) {
            value = perLevel;
            type = AttrDataConfig::c_TypeLevel;
        }
    }
    return plain;
}

// The attributes a character holds, in the model's field order.
enum Field {
    MoveSpeed,
    WalkSpeed,
    RunSpeed,
    HeadRotate,
    BodyRotate,
    HpMax,
    RageMax,
    EnergyMax,
    HpRecover,
    EnergyRecover,
    Attack,
    ADefence,
    MDefence,
    Critical,
    CriticalPow,
    BackHitPow,
    CrackPow,
    FireDam,
    FireErd,
    IceDam,
    IceErd,
    PoisonDam,
    PoisonErd,
    Weight,
    Rps,
    AttackRange,
    // Sizes the Base and Actual arrays, so it has to stay last.
    FieldCount
};

// Base is input that a recalculation only reads, while Actual is rewritten in full each time.
// Buffs and Factors are paired by index.
struct PlainCharacter {
    std::array<float, FieldCount> Base{};
    std::array<float, FieldCount> Actual{};
    int Level = 1;
    // Points at a bonus row owned by Battle. Null means that the level scales nothing.
    const PlainBonus* Levelup = nullptr;
    std::array<int, c_BuffsEach> Buffs{};
    std::array<float, c_BuffsEach> Factors{};
    float HpCoefficient = 1;
    float EnergyCoefficient = 1;
    bool IsMecha = false;
};

// Names the fields that hold whole numbers, the ones whose setters FillBase gives ints. What is
// added to them is truncated before the sum. RageMax is in neither column table, so it is only
// ever copied from the base.
bool IsIntField(int f)
{
    return f == HpMax || f == RageMax || f == EnergyMax || f == Attack || f == ADefence || f == MDefence;
}

// The base stage's scaled attributes and their bonus columns.
constexpr std::array<std::pair<Field, A>, 21> c_Scaled = {{
    {MoveSpeed, A::Spd},
    {HpMax, A::HpMax},
    {EnergyMax, A::EpMax},
    {HpRecover, A::HpRecover},
    {EnergyRecover, A::EpRecover},
    {Attack, A::Ad},
    {ADefence, A::ADp},
    {MDefence, A::MDp},
    {Critical, A::Cri},
    {CriticalPow, A::Pow},
    {BackHitPow, A::BackHitPow},
    {CrackPow, A::CrackPow},
    {FireDam, A::FireDam},
    {FireErd, A::FireErd},
    {IceDam, A::IceDam},
    {IceErd, A::IceErd},
    {PoisonDam, A::PoisonDam},
    {PoisonErd, A::PoisonErd},
    {Weight, A::Weight},
    {Rps, A::Rps},
    {AttackRange, A::AttackRange},
}};
// The attributes a buff changes and their bonus columns.
constexpr std::array<std::pair<Field, A>, 21> c_Buffed = {{
    {MoveSpeed, A::Spd},
    {WalkSpeed, A::WalkSpd},
    {RunSpeed, A::Spd},
    {HpMax, A::HpMax},
    {EnergyMax, A::EpMax},
    {HpRecover, A::HpRecover},
    {EnergyRecover, A::EpRecover},
    {Attack, A::Ad},
    {ADefence, A::ADp},
    {MDefence, A::MDp},
    {Critical, A::Cri},
    {CriticalPow, A::Pow},
    {BackHitPow, A::BackHitPow},
    {CrackPow, A::CrackPow},
    {FireDam, A::FireDam},
    {FireErd, A::FireErd},
    {IceDam, A::IceDam},
    {IceErd, A::IceErd},
    {PoisonDam, A::PoisonDam},
    {PoisonErd, A::PoisonErd},
    {Weight, A::Weight},
}};

// Starts again from Base on each call, so repeated calls give the same result. The order matters:
// level scaling comes first, the buffs work on the scaled values, and the coefficients apply to
// the buffed maxima.
void PlainRecalc(PlainCharacter& c, const std::unordered_map<int, PlainBonus>& buffs)
{
    auto& a = c.Actual;
    const auto& b = c.Base;
    // These five have no entry in c_Scaled. Together with its 21 they cover all 26 fields, so
    // nothing from the previous recalculation survives in Actual.
    for (Field f : {WalkSpeed, RunSpeed, HeadRotate, BodyRotate, RageMax})
        a[f] = b[f];
    // Without a level-up row, or with a level below 1, the factor is 0 and the base values pass
    // through unscaled.
    const float level = c.Levelup && c.Level >= 1 ? static_cast<float>(c.Level) : 0.0f;
    for (const auto& [f, column] : c_Scaled) {
        // Asking with reference 0 and level 0 lets only absolute columns count; the level is
        // multiplied in on the next line.
        const float add = c.Levelup ? c.Levelup->Add(column, 0, 0) : 0.0f;
        // For the NPC at index 2, level 3: 12.5 * 3 = 37.5 is cut to 37, so its 1002 hit points
        // become 1039, and its attack becomes 102 + 3 * 3 = 111.
        a[f] = IsIntField(f) ? b[f] + static_cast<float>(TruncateToInt(level * add)) : b[f] + level * add;
    }
    for (int i = 0; i < c_BuffsEach; ++i) {
        auto it = buffs.find(c.Buffs[static_cast<std::size_t>(i)]);
        // An id without a row changes no attribute, but the lower bound on defence below still
        // applies.
        if (it != buffs.end()) {
            // One buff's additions are all taken from the values before it, so the order of the
            // columns has no effect. The next buff then builds on this one's result.
            const std::array<float, FieldCount> before = a;
            const float factor = c.Factors[static_cast<std::size_t>(i)];
            for (const auto& [f, column] : c_Buffed) {
                const float add = it->second.Add(column, before[f], c.Level);
                // The factor is applied before truncation. At index 2, level 3, the life buff
                // comes first with factor 1.5: 40 * 3 * 1.5 = 180 raises 1039 hit points to 1219.
                // The attack buff there has factor 1, and 20 % of 111 is 22.2, so attack rises by
                // 22 to 133.
                a[f] = IsIntField(f) ? before[f] + static_cast<float>(TruncateToInt(add * factor))
                                     : before[f] + add * factor;
            }
        }
        // The impact's dynamic defence: nothing added, never below zero.
        a[ADefence] = a[ADefence] < 0 ? 0 : a[ADefence];
    }
    // The NPC at index 0 reaches 1000 + 12 + 40 = 1052 hit points; its coefficient of 0.9 gives
    // 946.8, which is kept as 946.
    a[HpMax] = static_cast<float>(TruncateToInt(a[HpMax] * c.HpCoefficient));
    // An NPC's energy coefficient is stored but has no effect on this side.
    if (c.IsMecha)
        a[EnergyMax] = static_cast<float>(TruncateToInt(a[EnergyMax] * c.EnergyCoefficient));
}

// Writes the same base set to the model's property and to the plain array. Fields not named here,
// such as RunSpeed's neighbours in the ice and poison groups, are left as they were, which is zero
// in the plain array.
void FillBase(CharacterProperty& p, std::array<float, FieldCount>& plain, int i)
{
    // Runs from 0 to 16, so move speed spans 5 to 6.6 and fire damage 0 to 16.
    const float f = static_cast<float>(i % 17);
    plain[MoveSpeed] = 5 + f * 0.1f;
    plain[WalkSpeed] = 2;
    plain[RunSpeed] = 7;
    plain[HeadRotate] = 3;
    plain[BodyRotate] = 2;
    plain[HpMax] = static_cast<float>(1000 + i);
    plain[RageMax] = 100;
    plain[EnergyMax] = 200;
    plain[HpRecover] = 1.5f;
    plain[EnergyRecover] = 2;
    plain[Attack] = static_cast<float>(100 + i % 50);
    plain[ADefence] = 50;
    plain[MDefence] = 40;
    plain[Critical] = 0.1f;
    plain[CriticalPow] = 1.5f;
    plain[FireDam] = f;
    plain[Weight] = 10;
    plain[AttackRange] = 3;
    // The setters are fed from the plain array rather than from repeated literals, so the two
    // sides cannot drift apart when a number changes. The int casts lose nothing, as those values
    // are whole.
    p.SetMoveSpeed(OT_Absolute, plain[MoveSpeed]);
    p.SetWalkSpeed(OT_Absolute, plain[WalkSpeed]);
    p.SetRunSpeed(OT_Absolute, plain[RunSpeed]);
    p.SetHeadRotateSpeed(OT_Absolute, plain[HeadRotate]);
    p.SetBodyRotateSpeed(OT_Absolute, plain[BodyRotate]);
    p.SetHpMax(OT_Absolute, static_cast<int>(plain[HpMax]));
    p.SetRageMax(OT_Absolute, static_cast<int>(plain[RageMax]));
    p.SetEnergyMax(OT_Absolute, static_cast<int>(plain[EnergyMax]));
    p.SetHpRecover(OT_Absolute, plain[HpRecover]);
    p.SetEnergyRecover(OT_Absolute, plain[EnergyRecover]);
    p.SetAttackBase(OT_Absolute, static_cast<int>(plain[Attack]));
    p.SetADefenceBase(OT_Absolute, static_cast<int>(plain[ADefence]));
    p.SetMDefenceBase(OT_Absolute, static_cast<int>(plain[MDefence]));
    p.SetCritical(OT_Absolute, plain[Critical]);
    p.SetCriticalPow(OT_Absolute, plain[CriticalPow]);
    p.SetFireDamage(OT_Absolute, plain[FireDam]);
    p.SetWeight(OT_Absolute, plain[Weight]);
    p.SetAttackRange(OT_Absolute, plain[AttackRange]);
}

// Holds the same battle twice, as model objects and as plain structs. Characters on both sides are
// given pointers to level-up rows stored in this object, so it has to stay where it was built. The
// rows are declared before the characters and are therefore destroyed after them.
struct Battle {
    LevelupConfig NpcLevelup;
    LevelupConfig MechaLevelup;
    std::vector<std::unique_ptr<NpcInfo>> Npcs;
    std::vector<std::unique_ptr<MechaInfo>> Mechas;

    PlainBonus PlainNpcLevelup;
    PlainBonus PlainMechaLevelup;
    std::unordered_map<int, PlainBonus> PlainBuffs;
    std::vector<PlainCharacter> Plain;

    Battle()
    {
        ResetAllDataTables();
        std::istringstream rows(c_BuffRows);
        BuffConfigProvider::Instance().Load(&rows);
        // The rows must be loaded by now, because each one is probed here and stored under its id.
        for (int id : c_BuffIds)
            PlainBuffs.emplace(id, ToPlain(BuffConfigProvider::Instance().GetDataById(id)->m_AttrData));
        NpcLevelup.m_AttrData.m_AddHpMax = 12.5f;
        NpcLevelup.m_AttrData.m_AddAd = 3;
        NpcLevelup.m_AttrData.m_AddADp = 1.5f;
        MechaLevelup.m_AttrData.m_AddHpMax = 40;
        MechaLevelup.m_AttrData.m_AddEpMax = 2;
        MechaLevelup.m_AttrData.m_AddAd = 6;
        // ToPlain takes a snapshot, so the level-up values have to be set before this point to
        // reach the plain side.
        PlainNpcLevelup = ToPlain(NpcLevelup.m_AttrData);
        PlainMechaLevelup = ToPlain(MechaLevelup.m_AttrData);

        for (int i = 0; i < c_NpcCount + c_MechaCount; ++i) {
            // Plain follows the same order, NPCs first and then mechas.
            const bool isMecha = i >= c_NpcCount;
            PlainCharacter plain;
            plain.IsMecha = isMecha;
            // Levels cycle through 1 to 30.
            plain.Level = 1 + i % 30;
            // Each third character gets a coefficient below 1, so that the final scaling and its
            // truncation change some results.
            plain.HpCoefficient = i % 3 == 0 ? 0.9f : 1.0f;
            plain.EnergyCoefficient = isMecha ? 1.5f : 2.0f;
            CharacterInfo* character = nullptr;
            if (isMecha) {
                Mechas.push_back(std::make_unique<MechaInfo>(i + 1));
                character = Mechas.back().get();
                character->Attributes().SetLevelupConfig(&MechaLevelup);
                plain.Levelup = &PlainMechaLevelup;
            } else {
                Npcs.push_back(std::make_unique<NpcInfo>(30000 + i));
                character = Npcs.back().get();
                character->Attributes().SetLevelupConfig(&NpcLevelup);
                plain.Levelup = &PlainNpcLevelup;
            }
            FillBase(character->Attributes().GetBaseProperty(), plain.Base, i);
            character->SetLevel(plain.Level);
            character->Attributes().SetHpMaxCoefficient(plain.HpCoefficient);
            character->Attributes().SetEnergyMaxCoefficient(plain.EnergyCoefficient);
            for (int b = 0; b < c_BuffsEach; ++b) {
                auto impact = std::make_unique<ImpactInfo>();
                impact->m_ImpactId = 1000 + b;
                impact->m_ImpactType = 1;
                // Rotates the list by the character's index, so each character has all four buffs
                // but starts at a different one: index 1 gets 100202, 100203, 100204, 100201.
                impact->m_BuffDataId = c_BuffIds[static_cast<std::size_t>((b + i) % c_BuffsEach)];
                // Only the first impact is strengthened, so through the rotation the factor of 1.5
                // falls on a different buff from one character to the next.
                impact->m_factor = b == 0 ? 1.5f : 1.0f;
                impact->m_IsActivated = true;
                // The id and factor are copied out before the impact is moved away below, after
                // which the pointer is null.
                plain.Buffs[static_cast<std::size_t>(b)] = impact->m_BuffDataId;
                plain.Factors[static_cast<std::size_t>(b)] = impact->m_factor;
                character->GetSkillStateInfo().AddImpact(std::move(impact));
            }
            Plain.push_back(plain);
        }
    }
    // The buff provider is a shared instance, so the tables are reset again once the battle is
    // done with them.
    ~Battle() { ResetAllDataTables(); }

    // Recalculates every character and returns the sum of their maximum hit points and attack. The
    // sum reads results back and gives AttributeRecalc a figure to compare with the plain side.
    long long RecalcModel()
    {
        long long sum = 0;
        for (auto& npc : Npcs) {
            NpcAttrCalculator::Calc(*npc);
            sum += npc->Attributes().GetActualProperty().HpMax() + npc->Attributes().GetActualProperty().AttackBase();
        }
        for (auto& mecha : Mechas) {
            UserAttrCalculator::Calc(*mecha);
            sum += mecha->Attributes().GetActualProperty().HpMax() + mecha->Attributes().GetActualProperty().AttackBase();
        }
        return sum;
    }

    // Forms the same sum as RecalcModel. Both fields hold whole numbers here, so the casts drop
    // nothing.
    long long RecalcPlain()
    {
        long long sum = 0;
        for (PlainCharacter& c : Plain) {
            PlainRecalc(c, PlainBuffs);
            sum += static_cast<long long>(c.Actual[HpMax]) + static_cast<long long>(c.Actual[Attack]);
        }
        return sum;
    }
};

// Builds the battle once, outside the timed loop, and recalculates the same characters in each
// iteration.
void AttributeRecalc(benchmark::State& state)
{
    Battle battle;
    const long long model = battle.RecalcModel();
    const long long plain = battle.RecalcPlain();
    // A ratio means something only if both sides do the same work, so differing sums of hit points
    // and attack end the run before it is timed.
    if (model != plain) {
        state.SkipWithError("the two sides computed different attributes");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(battle.RecalcModel());
    // One iteration counts as 268 items, one for each character.
    state.SetItemsProcessed(state.iterations() * (c_NpcCount + c_MechaCount));
    state.counters["vs_plain"] = TimeRatio::Median([&] { benchmark::DoNotOptimize(battle.RecalcModel()); },
                                                   [&] { benchmark::DoNotOptimize(battle.RecalcPlain()); });
}
BENCHMARK(AttributeRecalc)->Unit(benchmark::kMicrosecond);

}
