// One tick of the entity views of a battle: 12 mechas with two weapons each
// and 256 NPCs (idle, moving, armoured, hurt, asleep on a mount, being born),
// their graphic commands posted to the bridge and run by its main-thread
// step.  The reference is the same tick when every command that holds a
// state is sent again each frame (the shader of an armoured NPC twice, and
// the sleep and birth animations), so that the saving from sending only
// changes shows as a ratio of time and of commands.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "Client/Views/EntityManager.h"
#include "Client/Views/ViewGfxCommands.h"
#include "Client/Views/ViewServices.h"
#include "Common/DataTable/Action/ActionConfigProvider.h"
#include "Common/DataTable/DataTableEntry.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Characters/OperateType.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"

namespace {

// Builds a battle of entity views on stub services, advances it in steps of 40 ms, and times and
// counts the graphic commands that come out. BenchWorld owns the entities and answers the views'
// lookups, CountingCommands tallies the commands it overrides, and Battle installs both in the
// process-wide managers for its own lifetime. One Battle must be destroyed before the next is
// built, because its destructor clears those shared managers. Its two tick methods share the same
// simulation step and differ only in what they send again afterwards, so the ratios between them
// measure the repeated commands alone.
constexpr int c_Mechas = 12;
constexpr int c_Npcs = 256;

// Counts the commands on their way to the bridge.
class CountingCommands final : public ViewGfxCommands {
public:
    // Grows by one per counted call and is not reset, so a reader takes the value before and after
    // a run and subtracts.
    std::uint64_t Count = 0;

    void CrossFadeAnimation(int id, const std::string& name, float fade) override
    {
        ++Count;
        ViewGfxCommands::CrossFadeAnimation(id, name, fade);
    }
    void CrossFadeQueuedAnimation(int id, const std::string& name) override
    {
        ++Count;
        ViewGfxCommands::CrossFadeQueuedAnimation(id, name);
    }
    void SetAnimationSpeed(int id, const std::string& name, float speed) override
    {
        ++Count;
        ViewGfxCommands::SetAnimationSpeed(id, name, speed);
    }
    void StopAnimation(int id, const std::string& name) override
    {
        ++Count;
        ViewGfxCommands::StopAnimation(id, name);
    }
    void SetShader(int id, const std::string& path) override
    {
        ++Count;
        ViewGfxCommands::SetShader(id, path);
    }
    void PlaySound(int id, const std::string& name, float pitch) override
    {
        ++Count;
        ViewGfxCommands::PlaySound(id, name, pitch);
    }
    void CreateGameObject(int id, const std::string& res, std::shared_ptr<SharedGameObjectInfo> info) override
    {
        ++Count;
        ViewGfxCommands::CreateGameObject(id, res, std::move(info));
    }
    // Counted but not forwarded, so this command adds to the tally while the bridge gets no work
    // from it.
    void MoveChildToNode(int, const std::string&, const std::string&) override { ++Count; }
};

class BenchWorld final : public ViewServices {
public:
    // One clock serves as both server and local time, so the two have no offset. It moves only
    // when a Battle tick adds 40.
    std::int64_t Now = 1'000'000;
    int NextActor = 1;
    // The three tables own the entities, and the lookups below hand out plain pointers into them.
    // The id ranges do not overlap: mechas are 1 to 12, NPCs 100 to 355 and weapons 1002 to 1025.
    std::map<int, std::unique_ptr<MechaInfo>> Mechas;
    std::map<int, std::unique_ptr<NpcInfo>> Npcs;
    std::map<int, std::unique_ptr<EquipmentInfo>> Equipment;

    std::int64_t ServerMilliseconds() override { return Now; }
    std::int64_t LocalMilliseconds() override { return Now; }
    int NextActorId() override { return NextActor++; }
    // Tries mechas, then NPCs, then weapons. Since the id ranges are disjoint, the order affects
    // only the cost of a lookup, and an id found nowhere gives null.
    CharacterInfo* GetCharacterById(int id) override
    {
        if (CharacterInfo* c = GetMechaInfo(id))
            return c;
        if (CharacterInfo* c = GetNpcInfo(id))
            return c;
        return GetEquipmentInfo(id);
    }
    MechaInfo* GetMechaInfo(int id) override { return Find(Mechas, id); }
    NpcInfo* GetNpcInfo(int id) override { return Find(Npcs, id); }
    EquipmentInfo* GetEquipmentInfo(int id) override { return Find(Equipment, id); }
    MechaInfo* GetPlayerSelf() override { return GetMechaInfo(1); }
    int PlayerSelfId() override { return 1; }
    bool IsObserver() override { return false; }
    void SyncGfxNpcInfo(int) override { }
    bool IsPvpScene() override { return false; }
    bool IsMultiPveScene() override { return false; }
    bool IsFieldScene() override { return false; }
    bool IsPureClientScene() override { return false; }
    bool IsPveScene() override { return true; }
    bool IsCorpsScene() override { return false; }
    void SendStoryMessage(const std::string&, const ObjectArray&) override { }
    void SyncPickUpNpc(CharacterInfo&) override { }
    void SyncStopGfxImpact(CharacterInfo*, int, int) override { }

private:
    template <class T>
    static T* Find(const std::map<int, std::unique_ptr<T>>& table, int id)
    {
        // Uses find, not operator[], so that asking for an unknown id does not insert an empty
        // entry.
        auto it = table.find(id);
        return it == table.end() ? nullptr : it->second.get();
    }
};

class Battle {
public:
    Battle()
    {
        // The tables are process-wide, so they are emptied before this battle's own row is loaded.
        // That row has ModelId 1, the number passed to SetActionList({1}) for mechas and NPCs
        // below.
        ResetAllDataTables();
        std::istringstream table("ModelId\tActionPrefix\tSleep\tStand_0\tCombatStand\tRunForward_0\tBorn\tDead\n"
                                 "1\tA/\tSleep\tStand\tCombatStand\tRun\tBorn\tDead\n");
        ActionConfigProvider::Instance().Load(&table);
        // The services and the command sink are installed before any view is created, so creation
        // already goes through this world and is counted.
        ViewServices::Install(&m_World);
        ViewGfxCommands::Install(&m_Commands);
        EntityManager& entities = EntityManager::Instance();
        entities.Reset();
        for (int id = 1; id <= c_Mechas; ++id) {
            auto mecha = std::make_unique<MechaInfo>(id);
            mecha->Appearance().SetModel("Mecha");
            mecha->Vitals().SetHp(Operate_Type::OT_Absolute, 100);
            mecha->Behaviour().SetActionList({1});
            mecha->Attributes().GetActualProperty().SetMoveSpeed(Operate_Type::OT_Absolute, 3.0f);
            // Mechas 3, 6, 9 and 12 move and the other eight stand.
            mecha->GetMovementStateInfo().SetIsMoving(id % 3 == 0);
            std::vector<EquipmentInfo*> equips;
            for (int slot = 0; slot < 2; ++slot) {
                // Two ids per mecha keep the weapons distinct: mecha 1 gets 1002 and 1003, mecha
                // 12 gets 1024 and 1025.
                auto equip = std::make_unique<EquipmentInfo>(1000 + id * 2 + slot);
                equip->SetOwnerId(id);
                equip->SetSlot(slot);
                equip->SetCanTarget(true);
                // Each weapon aims at the next mecha in a ring: 1 at 2, 11 at 12, and 12 % 12 + 1
                // brings the last back to 1.
                equip->SetTargetId(id % c_Mechas + 1);
                // The mecha is given plain pointers while the world's table keeps ownership, so
                // the pointer is taken before the unique_ptr is moved into the table.
                equips.push_back(equip.get());
                m_World.Equipment[equip->GetId()] = std::move(equip);
            }
            mecha->SetEquipmentInfo(equips);
            m_World.Mechas[id] = std::move(mecha);
            // The view is created by id alone, so the mecha is fully set up and stored in the
            // world first.
            entities.CreateMechaView(id);
        }
        for (int i = 0; i < c_Npcs; ++i) {
            const int id = 100 + i;
            auto npc = std::make_unique<NpcInfo>(id);
            npc->Appearance().SetModel("Npc");
            npc->Vitals().SetHp(Operate_Type::OT_Absolute, 100);
            npc->Behaviour().SetActionList({1});
            npc->Attributes().GetActualProperty().SetMoveSpeed(Operate_Type::OT_Absolute, 3.0f);
            // The 256 NPCs fall into eight groups of 32: two armoured (64), one each hurt, mount,
            // being born and moving, and two left idle (64).
            switch (i % 8) {
            case 0:
            case 1:
                npc->Vitals().SetSuperArmor(true);
                break;
            case 2:
                npc->Vitals().SetHurtStatus(true);
                break;
            case 3:
                npc->SetIsHorse(true);
                break;
            case 4:
                npc->SetIsBorning(true);
                break;
            case 5:
                npc->GetMovementStateInfo().SetIsMoving(true);
                break;
            default:
                break;
            }
            m_World.Npcs[id] = std::move(npc);
            entities.CreateNpcView(id);
        }
        // Runs the creation commands, then two ticks let the views send their first states.
        // Callers read the command count after this, so start-up is left out of the per-tick
        // figures.
        Drain();
        TickChanges();
        TickChanges();
    }
    ~Battle()
    {
        // The views go first, while the world and the command sink they use are still installed.
        // Both are members of this object, so the managers must let go of them before it dies. The
        // last drain keeps queued work from reaching the next battle.
        EntityManager::Instance().Reset();
        ViewGfxCommands::Install(nullptr);
        ViewServices::Install(nullptr);
        Drain();
        ResetAllDataTables();
    }

    // The views' tick; the bridge's main-thread step runs what it posted.
    void TickChanges()
    {
        m_World.Now += 40;
        EntityManager::Instance().Tick();
        Drain();
    }
    // The same tick, and every state-holding command sent again as if nothing were remembered.
    void TickEveryCommand()
    {
        m_World.Now += 40;
        EntityManager& entities = EntityManager::Instance();
        entities.Tick();
        for (const auto& [id, npc] : m_World.Npcs) {
            NpcView* view = entities.GetNpcViewById(id);
            // For an armoured NPC this adds two commands, 128 per tick for the 64 of them. They go
            // straight to the counting sink, past whatever the view remembers.
            if (npc->Vitals().SuperArmor() || npc->Vitals().UltraArmor()) {
                m_Commands.SetShader(view->Actor(), NpcView::c_ArmoredShader);
                m_Commands.SetShader(view->Actor(),
                                     npc->Vitals().HurtStatus() ? NpcView::c_HurtShader : NpcView::c_NormalShader);
            }
            // Sleep is tested before birth, so an NPC that meets both conditions replays only the
            // sleep animation.
            if (npc->CanControl() && !npc->ControllerObject())
                view->PlayAnimation(Animation_Type::AT_SLEEP);
            else if (npc->IsBorning())
                view->PlayAnimation(Animation_Type::AT_Born);
        }
        Drain();
    }
    std::uint64_t Commands() const { return m_Commands.Count; }

private:
    // Runs the posted actions on the calling thread, so the bridge's share of the work falls
    // inside the measured tick.
    static void Drain() { GfxSystem::Instance().GfxInvoker().HandleActions(1 << 20); }

    BenchWorld m_World;
    CountingCommands m_Commands;
};

// The tick method is a template argument, so both benchmarks share this loop and its counters.
template <void (Battle::*Tick)()>
void RunTicks(benchmark::State& state)
{
    Battle battle;
    std::uint64_t allocations = 0;
    const std::uint64_t commandsBefore = battle.Commands();
    for (auto _ : state) {
        // The allocation count is read right around the tick, which keeps the benchmark loop's own
        // allocations out of the sum.
        const std::uint64_t before = BenchSupport::AllocationCount();
        (battle.*Tick)();
        allocations += BenchSupport::AllocationCount() - before;
    }
    const double ticks = static_cast<double>(state.iterations());
    state.counters["commands_per_tick"] = static_cast<double>(battle.Commands() - commandsBefore) / ticks;
    state.counters["allocs_per_tick"] = static_cast<double>(allocations) / ticks;
}

// Commands per tick over a run of ticks of one side, in a battle of its own.
double CommandsPerTick(void (Battle::*tick)())
{
    // 200 ticks are 8 seconds of battle time. The fixed number makes this count independent of how
    // many iterations the benchmark library chooses.
    constexpr int c_Ticks = 200;
    Battle battle;
    const std::uint64_t before = battle.Commands();
    for (int i = 0; i < c_Ticks; ++i)
        (battle.*tick)();
    return static_cast<double>(battle.Commands() - before) / c_Ticks;
}

void BM_EntityManagerTick(benchmark::State& state)
{
    RunTicks<&Battle::TickChanges>(state);
    // The two calls build and destroy their battles one after the other, so they do not compete
    // for the shared managers. A result of 0.25 would mean a quarter of the commands.
    state.counters["commands_vs_every_frame"] =
        CommandsPerTick(&Battle::TickChanges) / CommandsPerTick(&Battle::TickEveryCommand);
    // Both sides of the time ratio tick this one battle, so they work on the same entities and the
    // same clock.
    Battle battle;
    state.counters["time_vs_every_frame"] =
        TimeRatio::Median([&] { battle.TickChanges(); }, [&] { battle.TickEveryCommand(); });
}
BENCHMARK(BM_EntityManagerTick);

void BM_EntityManagerTick_EveryCommandEveryFrame(benchmark::State& state)
{
    RunTicks<&Battle::TickEveryCommand>(state);
}
BENCHMARK(BM_EntityManagerTick_EveryCommandEveryFrame);

}  // namespace
