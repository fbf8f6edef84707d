/*
 * Gives each character's AI logic the time elapsed since the last pass. Tick runs the NPCs and
 * then the users, TickUser the users alone, and both measure from one shared stamp.
 * AlwaysClientTick keeps its own stamp and runs a separate set of logics. The logic is looked up
 * from the character's AiLogic value on each pass, and a character without one is skipped. The
 * battle stage counted here reaches the users through their logic.
 */
#include "AiSystem/AiSystem.h"

#include <string_view>

#include "AiSystem/AiLogicManager.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Managers/MechaManager.h"
#include "GameObjects/Managers/NpcManager.h"

namespace {

// One character's faulty logic is logged (its kind and id) and the others still run.
constexpr std::string_view c_AiFailed = "AiSystem: the AI of {0} {1} failed: {2}\n{3}";

}

AiSystem::AiSystem()
    : AiSystem(AiLogicManager::Instance(), Clock([] { return TimeUtility::GetServerMilliseconds(); }))
{ }

AiSystem::AiSystem(const AiLogicManager& logics, Clock clock)
    : m_Logics(logics)
    , m_Clock(std::move(clock))
{ }

// A zero stamp makes the next Tick or TickUser record the time and run nothing.
void AiSystem::Reset()
{
    m_LastTickTime = 0;
    m_CurBattleStage = 0;
}

// The first call has nothing to measure from, so it stamps and answers false, and the caller skips
// its pass. Later, a stamp of 1000 and a clock at 1050 give 50 ms.
bool AiSystem::Stamp(std::int64_t& lastTickTime, std::int64_t& deltaTime) const
{
    if (lastTickTime == 0) {
        lastTickTime = m_Clock.Invoke();
        return false;
    }
    const std::int64_t now = m_Clock.Invoke();
    deltaTime = now - lastTickTime;
    lastTickTime = m_Clock.Invoke();
    return true;
}

void AiSystem::Tick()
{
    std::int64_t deltaTime = 0;
    if (!Stamp(m_LastTickTime, deltaTime))
        return;
    TickNpcs(deltaTime);
    TickUsers(deltaTime);
}

// Uses the same stamp as Tick, so time handed out by one is gone for the other.
void AiSystem::TickUser()
{
    std::int64_t deltaTime = 0;
    if (!Stamp(m_LastTickTime, deltaTime))
        return;
    TickUsers(deltaTime);
}

void AiSystem::AlwaysClientTick()
{
    std::int64_t deltaTime = 0;
    if (!Stamp(m_AlwaysClientLastTickTime, deltaTime))
        return;
    if (m_NpcMgr) {
        m_NpcMgr->Npcs().VisitValues([&](std::unique_ptr<NpcInfo>& npc) {
            if (!npc)
                return;
            if (INpcStateLogic* logic = m_Logics.GetAlwaysClientNpcStateLogic(npc->GetAiStateInfo().AiLogic()))
                Boundary::Run([&] { logic->Execute(*npc, m_AiCommandDispatcher, deltaTime); }, c_AiFailed, "npc",
                              npc->GetId());
        });
    }
    if (m_UserMgr) {
        m_UserMgr->Mechas().VisitValues([&](std::unique_ptr<MechaInfo>& mecha) {
            if (!mecha)
                return;
            if (IUserStateLogic* logic = m_Logics.GetAlwaysClientUserStateLogic(mecha->GetAiStateInfo().AiLogic()))
                Boundary::Run([&] { logic->Execute(*mecha, m_AiCommandDispatcher, deltaTime); }, c_AiFailed, "user",
                              mecha->GetId());
        });
    }
}

// The stage counts up even without a user manager. With one, the users hear of it at once instead
// of at their next tick.
void AiSystem::AddBattleStage()
{
    m_CurBattleStage += 1;
    if (!m_UserMgr)
        return;
    m_UserMgr->Mechas().VisitValues([&](std::unique_ptr<MechaInfo>& mecha) {
        if (mecha)
            Boundary::Run([&] { UpdateUserCombatStage(*mecha); }, c_AiFailed, "user", mecha->GetId());
    });
}

void AiSystem::TickNpcs(std::int64_t deltaTime)
{
    if (!m_NpcMgr)
        return;
    m_NpcMgr->Npcs().VisitValues([&](std::unique_ptr<NpcInfo>& npc) {
        if (npc)
            Boundary::Run([&] { TickNpc(*npc, deltaTime); }, c_AiFailed, "npc", npc->GetId());
    });
}

void AiSystem::TickUsers(std::int64_t deltaTime)
{
    if (!m_UserMgr)
        return;
    m_UserMgr->Mechas().VisitValues([&](std::unique_ptr<MechaInfo>& mecha) {
        if (mecha)
            Boundary::Run([&] { TickUser(*mecha, deltaTime); }, c_AiFailed, "user", mecha->GetId());
    });
}

void AiSystem::TickNpc(NpcInfo& npc, std::int64_t deltaTime)
{
    INpcStateLogic* logic = m_Logics.GetNpcStateLogic(npc.GetAiStateInfo().AiLogic());
    if (!logic)
        return;
    logic->Execute(npc, m_AiCommandDispatcher, deltaTime);
    // Comes after Execute, so it works on the state that Execute left; if Execute throws, it is
    // skipped for this pass.
    logic->UpdateTarget(npc);
}

void AiSystem::TickUser(MechaInfo& mecha, std::int64_t deltaTime)
{
    IUserStateLogic* logic = m_Logics.GetUserStateLogic(mecha.GetAiStateInfo().AiLogic());
    if (!logic)
        return;
    logic->Execute(mecha, m_AiCommandDispatcher, deltaTime);
    // The logic is looked up again after Execute, so one that Execute switched in gets the stage.
    // It is told on every tick, changed or not, so OnCombatStageChanged has to cope with repeats;
    // a mecha added between two stages learns the current one this way.
    UpdateUserCombatStage(mecha);
}

void AiSystem::UpdateUserCombatStage(MechaInfo& mecha)
{
    if (IUserStateLogic* logic = m_Logics.GetUserStateLogic(mecha.GetAiStateInfo().AiLogic()))
        logic->OnCombatStageChanged(mecha, m_CurBattleStage);
}
