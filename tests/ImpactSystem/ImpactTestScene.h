/*
 * Feeds impact rows and characters into ImpactSystem and records what it reports. A test builds
 * Row values, LoadImpactRows writes them out as tab-separated text for SkillConfigProvider to
 * parse, and the Scene fixture then makes characters, sends impacts to them and ticks them. An
 * Events object subscribes to static impact events, so it must exist before the action it is to
 * record. The clock and the client flag are shared by the whole process, so Scene sets them in its
 * constructor and puts them back in its destructor.
 */
#pragma once
// A battle scene for the impact tests: the three managers linked through
// one scene context (run by the client itself unless a test says
// otherwise), impact rows loaded through the skill tables, the impact clock
// held at a known time, and recorders for the impact events.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Scene/Data_Unit.h"
#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Support/FreshDataTables.h"
#include "GameObjects/Managers/EquipmentManager.h"
#include "GameObjects/Managers/MechaManager.h"
#include "GameObjects/Managers/NpcManager.h"
#include "GameObjects/Characters/SceneContextInfo.h"
#include "ImpactSystem/AbstractImpactLogic.h"
#include "ImpactSystem/ImpactClock.h"
#include "ImpactSystem/ImpactSystem.h"

namespace ImpactTest {

// One impact row; the columns the impact logics read.  Made by ImpactRow()
// and adjusted by the setters, which answer the changed copy.
struct Row {
    // The setters are const and change only the copy, so they chain, and a call whose result is
    // dropped does nothing: ImpactRow(7, 6).Type(2) has ImpactType 2, but a named row it is called
    // on keeps its old type.
    Row Type(int type) const
    {
        Row r = *this;
        r.ImpactType = type;
        return r;
    }
    Row Gfx(int gfxLogicId) const
    {
        Row r = *this;
        r.GfxLogicId = gfxLogicId;
        return r;
    }
    Row Breaking() const
    {
        Row r = *this;
        r.BreakSuperArmor = true;
        return r;
    }
    // Writes all four damage columns, so rates left out go back to 1 and 0 even when an earlier
    // call in the chain set them: Damage(1, 50, 2).Damage(1, 80) ends with DamageRate 1.
    Row Damage(int type, int value, float rate = 1, float levelRate = 0) const
    {
        Row r = *this;
        r.DamageType = type;
        r.DamageValue = value;
        r.DamageRate = rate;
        r.LevelRate = levelRate;
        return r;
    }

    int Id = 0;
    int LogicId = 6;
    int ImpactType = 1;
    int ImpactTime = 3000;
    std::vector<std::string> Params;
    int DamageType = 0;
    int DamageValue = 0;
    float DamageRate = 1;
    float LevelRate = 0;
    int GfxLogicId = 0;
    bool BreakSuperArmor = false;
};

// Columns not passed here keep Row's defaults, so an unadjusted row has zero damage, ImpactType 1
// and no super armor break.
inline Row ImpactRow(int id, int logicId, int impactTime = 3000, std::vector<std::string> params = {})
{
    Row row;
    row.Id = id;
    row.LogicId = logicId;
    row.ImpactTime = impactTime;
    row.Params = std::move(params);
    return row;
}

// ASSERT_TRUE needs a void function and returns from this one alone: after a failed load the
// calling test carries on with the failure recorded.
inline void LoadImpactRows(const std::vector<Row>& rows)
{
    // All rows share one header, so it needs as many Param columns as the longest list. With rows
    // of 1 and 3 parameters it names Param0 to Param2; the shorter row leaves its last two cells
    // empty and still writes a ParamNum of 1.
    std::size_t maxParams = 0;
    for (const Row& row : rows)
        maxParams = std::max(maxParams, row.Params.size());
    std::ostringstream text;
    text << "Id\tLogicId\tGfxLogicId\tImpactType\tImpactTime\tDamageType\tDamageValue\tDamageRate\tLevelRate\t"
            "BreakSuperArmor\tParamNum";
    for (std::size_t i = 0; i < maxParams; ++i)
        text << "\tParam" << i;
    text << "\n";
    for (const Row& row : rows) {
        // The cells must follow the header's column order. Floats go out with the stream's default
        // six significant digits, so a rate of 0.1234567 is written as 0.123457.
        text << row.Id << '\t' << row.LogicId << '\t' << row.GfxLogicId << '\t' << row.ImpactType << '\t'
             << row.ImpactTime << '\t' << row.DamageType << '\t' << row.DamageValue << '\t' << row.DamageRate << '\t'
             << row.LevelRate << '\t' << (row.BreakSuperArmor ? "true" : "false") << '\t' << row.Params.size();
        for (std::size_t i = 0; i < maxParams; ++i)
            text << '\t' << (i < row.Params.size() ? row.Params[i] : std::string());
        text << "\n";
    }
    std::istringstream stream(text.str());
    ASSERT_TRUE(SkillConfigProvider::Instance().LoadImpactConfig(&stream));
}

// What the views would hear.
struct Events {
    using Damage = std::tuple<CharacterInfo*, int, int, bool, bool, bool>;
    using Send = std::tuple<CharacterInfo*, int, int>;
    using Stop = std::tuple<CharacterInfo*, int, int>;

    // The vectors are declared above the subscriptions, so they are constructed before a handler
    // can write to them and destroyed after the subscriptions.
    std::vector<Damage> Damages;
    std::vector<Send> Sends;
    std::vector<Stop> Stops;
    std::vector<Stop> StopAlls;
    std::vector<Stop> GfxStops;
    std::vector<std::pair<CharacterInfo*, int>> Rages;
    std::vector<std::pair<CharacterInfo*, int>> Skills;
    std::vector<std::tuple<CharacterInfo*, std::string, std::string, float>> Effects;

    // The handlers capture this, so an Events object has to stay where it was built.
    ImpactEvent<CharacterInfo*, int, int, bool, bool, bool>::Subscription m_Damage =
        AbstractImpactLogic::EventImpactLogicDamage.Subscribe(
            [this](CharacterInfo* t, int a, int hp, bool killed, bool critical, bool ordinary) {
                Damages.emplace_back(t, a, hp, killed, critical, ordinary);
            });
    // The vector and the float of the event are dropped, so an entry is compared on the character
    // and the two ints alone.
    ImpactEvent<CharacterInfo*, int, int, ScriptRuntime::Vector3, float>::Subscription m_Send =
        ImpactSystem::EventSendImpact.Subscribe(
            [this](CharacterInfo* s, int t, int i, ScriptRuntime::Vector3, float) { Sends.emplace_back(s, t, i); });
    ImpactEvent<CharacterInfo*, int, int>::Subscription m_Stop = ImpactSystem::EventStopImpact.Subscribe(
        [this](CharacterInfo* s, int t, int i) { Stops.emplace_back(s, t, i); });
    ImpactEvent<CharacterInfo*, int, int>::Subscription m_StopAll = ImpactSystem::EventStopAllImpact.Subscribe(
        [this](CharacterInfo* s, int t, int i) { StopAlls.emplace_back(s, t, i); });
    ImpactEvent<CharacterInfo*, int, int>::Subscription m_GfxStop = ImpactSystem::EventGfxStopImpact.Subscribe(
        [this](CharacterInfo* s, int t, int i) { GfxStops.emplace_back(s, t, i); });
    ImpactEvent<CharacterInfo*, int>::Subscription m_Rage = AbstractImpactLogic::EventImpactLogicRage.Subscribe(
        [this](CharacterInfo* c, int r) { Rages.emplace_back(c, r); });
    ImpactEvent<CharacterInfo*, int>::Subscription m_Skill = AbstractImpactLogic::EventImpactLogicSkill.Subscribe(
        [this](CharacterInfo* c, int s) { Skills.emplace_back(c, s); });
};

// Equips a talent record of type Record on the character, active, in a card
// of its own in the first free slot.
template <class Record>
Record* EquipTalent(CharacterInfo& character)
{
    auto card = std::make_unique<TalentCard>();
    auto record = std::make_unique<Record>();
    record->SetIsActive(true);
    // Taken before the record moves into the card. It stays valid through both moves, because
    // moving a unique_ptr leaves the object it owns in place.
    Record* raw = record.get();
    card->m_TalentAttributes.push_back(std::move(record));
    TalentManager& talents = character.Attributes().GetTalentManager();
    for (EquipSlot slot : {EquipSlot::kFirst, EquipSlot::kSecond, EquipSlot::kThird, EquipSlot::kFourth}) {
        if (talents.GetEquipedTalent(slot) == nullptr) {
            talents.SetEquipedTalent(slot, std::move(card));
            return raw;
        }
    }
    // Card and record are destroyed on this path, so the caller gets null along with the failure.
    ADD_FAILURE() << "no free talent slot";
    return nullptr;
}

// The constructor body links managers and context to each other, so a test can add characters from
// its first line.
class Scene : public ::testing::Test {
public:
    static constexpr std::int64_t c_T0 = 1'700'000'000'000;  // epoch-sized server time
    // These match the Id column of the NPC rows loaded in the constructor: row 1 has NpcType 0,
    // row 10 has NpcType 10. Another kind of NPC needs a row there as well as a constant.
    static constexpr int c_PlainNpc = 1;
    static constexpr int c_NoDamageNumbersNpc = 10;

    Scene()
    {
        // Read before it is overwritten, so the destructor can restore it for the tests that
        // follow.
        m_WasClient = GlobalVariables::Instance().IsClient();
        GlobalVariables::Instance().SetIsClient(true);
        ImpactClock::HoldForTest(c_T0);
        std::istringstream npcs("Id\tNpcType\n1\t0\n10\t10\n");
        NpcConfigProvider::Instance().LoadNpcConfig(&npcs);
        m_Context.SetNpcManager(&m_Npcs);
        m_Context.SetMechaManager(&m_Mechas);
        m_Context.SetEquipManager(&m_Equips);
        m_Context.SetIsRunWithRoomServer(false);
        m_Npcs.SetSceneContext(&m_Context);
        m_Equips.SetSceneContext(&m_Context);
    }
    ~Scene() override
    {
        ImpactClock::HoldForTest(std::nullopt);
        GlobalVariables::Instance().SetIsClient(m_WasClient);
    }

    void SetNow(std::int64_t ms) { ImpactClock::HoldForTest(ms); }
    // Adds to the held time and not to the wall clock, so Advance(500) on a new scene gives c_T0 +
    // 500 exactly.
    void Advance(std::int64_t ms) { ImpactClock::HoldForTest(ImpactClock::Now() + ms); }

    // Maximum and level go in first, so the current HP is the last value written and no later step
    // here can alter it.
    static void Fit(CharacterInfo& c, int hp, int hpMax, int level)
    {
        c.Attributes().GetActualProperty().SetHpMax(OT_Absolute, hpMax);
        c.SetLevel(level);
        c.Vitals().SetHp(OT_Absolute, hp);
    }

    NpcInfo* AddNpc(int hp = 1000, int hpMax = 1000, int level = 10, int npcRow = c_PlainNpc)
    {
        Data_Unit unit;
        unit.m_LinkId = npcRow;
        NpcInfo* npc = m_Npcs.AddNpc(unit);
        // A fatal ASSERT cannot be used in a function that returns a value, so a failed add is
        // recorded, the setup below is skipped and the caller gets the null.
        EXPECT_NE(npc, nullptr);
        if (npc) {
            // Born, as a story or the room would make it.
            npc->StateFlags().SetStateFlag(OT_RemoveBit, CST_Invincible);
            npc->SetIsBorning(false);
            Fit(*npc, hp, hpMax, level);
        }
        return npc;
    }

    MechaInfo* AddMecha(int id, int hp = 1000, int hpMax = 1000, int level = 10)
    {
        MechaInfo* mecha = m_Mechas.AddMecha(id, 0);
        EXPECT_NE(mecha, nullptr);
        if (mecha) {
            // The constructor gives m_Mechas no context, so each mecha receives it here.
            mecha->SetSceneContext(&m_Context);
            Fit(*mecha, hp, hpMax, level);
        }
        return mecha;
    }

    // The sender goes in as a pointer but the target as an id, with a null target becoming -1. The
    // position and the last float are fixed, as no test chooses them.
    bool Send(CharacterInfo* sender, int impactId, const CharacterInfo* target, int skillId = -1, int duration = -1)
    {
        return ImpactSystem::Instance().SendImpactToCharacter(sender, impactId, target ? target->GetId() : -1, skillId,
                                                              duration, ScriptRuntime::Vector3(1, 0, 2), 0.5f);
    }

    static ImpactInfo* Impact(CharacterInfo* c, int impactId)
    {
        return c->GetSkillStateInfo().GetImpactInfoById(impactId);
    }

    static void Tick(CharacterInfo* c) { ImpactSystem::Instance().Tick(c); }

    // Declared first, so it is constructed before the constructor body loads the NPC rows and
    // destroyed after the managers and the context.
    FreshDataTables m_Tables;
    bool m_WasClient = false;
    NpcManager m_Npcs{256};
    MechaManager m_Mechas{16};
    EquipmentManager m_Equips{48};
    SceneContextInfo m_Context;
};

}
