// The impact tick of a battle's characters, against the same rules written
// straight over plain structs.  256 NPCs carry four impacts each (a buff
// that only expires, invincibility, super armour and undead), sent through
// the impact system from table rows; each tick walks every character's
// impacts from last to first with the same expiry rule and the same effect
// of each logic on both sides, and every character's state is read back.
//
// "vs_plain" is the impact system's time over the plain structs' time for
// the same ticks (below 1 is faster), measured in turns (TimeRatio.h).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <vector>

#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Scene/Data_Unit.h"
#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "GameObjects/Managers/NpcManager.h"
#include "GameObjects/Characters/SceneContextInfo.h"
#include "ImpactSystem/ImpactClock.h"
#include "ImpactSystem/ImpactSystem.h"
#include "bench/Support/TimeRatio.h"

namespace {

constexpr int c_Characters = 256;
constexpr int c_TickMs = 10;
constexpr std::int64_t c_Start = 1'700'000'000'000;
// Long enough that no impact runs out while the benchmark runs.
constexpr int c_Duration = 1'000'000'000;

// Impact id, logic id: a buff with the base logic, invincible, super armour, undead.
constexpr int c_Impacts[4][2] = {{101, 6}, {102, 3}, {103, 2}, {104, 16}};

struct PlainImpact {
    int Id = 0;
    int LogicId = 0;
    std::int64_t StartTime = 0;
    int Duration = 0;
    bool IsActivated = true;
    bool HasEffectApplyed = false;
};

struct PlainCharacter {
    std::vector<PlainImpact> Impacts;
    int Hp = 1000;
    int StateFlag = 0;
    bool SuperArmor = false;
    bool CanDead = true;
};

bool TimedOut(const PlainImpact& impact, std::int64_t now) { return now > impact.StartTime + impact.Duration; }

void PlainTick(PlainCharacter& c, std::int64_t now)
{
    for (std::size_t n = c.Impacts.size(); n-- > 0;) {
        PlainImpact& impact = c.Impacts[n];
        if (!impact.IsActivated) {
            c.Impacts.erase(c.Impacts.begin() + static_cast<std::ptrdiff_t>(n));
            continue;
        }
        switch (impact.LogicId) {
        case 3:
            if (!impact.HasEffectApplyed) {
                c.StateFlag |= 4;
                impact.HasEffectApplyed = true;
            }
            if (TimedOut(impact, now)) {
                c.StateFlag &= ~4;
                impact.IsActivated = false;
            }
            break;
        case 2:
            if (c.Hp <= 0 && c.CanDead) {
                c.SuperArmor = false;
                impact.IsActivated = false;
            } else if (TimedOut(impact, now)) {
                c.SuperArmor = false;
                impact.IsActivated = false;
            }
            break;
        case 16:
            if (c.Hp < 1)
                c.Hp = 1;
            break;
        default:
            if (TimedOut(impact, now))
                impact.IsActivated = false;
            break;
        }
    }
}

struct Battle {
    NpcManager Npcs{c_Characters};
    SceneContextInfo Context;
    std::vector<NpcInfo*> Model;
    std::vector<PlainCharacter> Plain;
    std::int64_t Now = c_Start;

    Battle()
    {
        ResetAllDataTables();
        std::istringstream npcs("Id\tNpcType\n1\t0\n");
        NpcConfigProvider::Instance().LoadNpcConfig(&npcs);
        std::ostringstream rows;
        rows << "Id\tLogicId\tImpactType\tImpactTime\tParamNum\n";
        for (const auto& impact : c_Impacts)
            rows << impact[0] << '\t' << impact[1] << "\t1\t" << c_Duration << "\t0\n";
        std::istringstream impactRows(rows.str());
        SkillConfigProvider::Instance().LoadImpactConfig(&impactRows);

        Context.SetNpcManager(&Npcs);
        Context.SetIsRunWithRoomServer(false);
        Npcs.SetSceneContext(&Context);
        ImpactClock::HoldForTest(Now);
        Data_Unit unit;
        unit.m_LinkId = 1;
        for (int i = 0; i < c_Characters; ++i) {
            NpcInfo* npc = Npcs.AddNpc(unit);
            npc->StateFlags().SetStateFlag(OT_RemoveBit, CST_Invincible);
            npc->Attributes().GetActualProperty().SetHpMax(OT_Absolute, 1000);
            npc->Vitals().SetHp(OT_Absolute, 1000);
            Model.push_back(npc);
        }
        for (NpcInfo* npc : Model) {
            PlainCharacter plain;
            for (const auto& impact : c_Impacts) {
                ImpactSystem::Instance().SendImpactToCharacter(npc, impact[0], npc->GetId(), -1, -1, {}, 0);
                PlainImpact p;
                p.Id = impact[0];
                p.LogicId = impact[1];
                p.StartTime = Now;
                p.Duration = c_Duration;
                plain.Impacts.push_back(p);
            }
            plain.SuperArmor = true;  // started by the super-armour impact
            plain.CanDead = false;    // and by the undead one
            Plain.push_back(plain);
        }
    }
    ~Battle()
    {
        ImpactClock::HoldForTest(std::nullopt);
        ResetAllDataTables();
    }

    long long TickModel()
    {
        ImpactClock::HoldForTest(Now += c_TickMs);
        long long sum = 0;
        for (NpcInfo* npc : Model) {
            ImpactSystem::Instance().Tick(npc);
            sum += npc->Vitals().Hp() + npc->StateFlags().StateFlag() + npc->Vitals().SuperArmor() +
                   static_cast<long long>(npc->GetSkillStateInfo().GetAllImpact().size());
        }
        return sum;
    }

    long long TickPlain()
    {
        Now += c_TickMs;
        long long sum = 0;
        for (PlainCharacter& c : Plain) {
            PlainTick(c, Now);
            sum += c.Hp + c.StateFlag + c.SuperArmor + static_cast<long long>(c.Impacts.size());
        }
        return sum;
    }
};

void ImpactTick(benchmark::State& state)
{
    Battle battle;
    const long long model = battle.TickModel();
    const long long plain = battle.TickPlain();
    if (model != plain) {
        state.SkipWithError("the two sides ended in different states");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(battle.TickModel());
    state.SetItemsProcessed(state.iterations() * c_Characters);
    state.counters["vs_plain"] = TimeRatio::Median([&] { benchmark::DoNotOptimize(battle.TickModel()); },
                                                   [&] { benchmark::DoNotOptimize(battle.TickPlain()); });
}
BENCHMARK(ImpactTick)->Unit(benchmark::kMicrosecond);

}
