// The world's per-tick services: the follow camera between combat and idle,
// the impact tick of every character, the AI and story ticks of city and PvE
// scenes, regeneration in PvE, the timed notices, area clear and auto fight.

#include <ctime>

#include "Client/Interfaces/IClientStoryCommands.h"
#include "Client/Interfaces/ILobbyClient.h"
#include "Client/World/SceneResource.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Action/CameraConfigProvider.h"
#include "Common/DataTable/Scene/Data_SceneConfig.h"
#include "Common/DataTable/Scene/ScrollMessageConfig.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "ImpactSystem/ImpactSystem.h"

namespace {

// Keeps the per-tick side of a running scene going and holds the flags and timers it needs between
// ticks. FirstEnterScene raises the camera flags through OnSceneEntered, OnAreaClear raises the
// clear flag again, and UpdateCamera consumes them to decide when new camera values are sent.
// Recovery and notices are each paced by a stored server time, so they may be ticked more often
// than they act. Auto fight is not a flag here: it is read from and written to the player's AI
// state, and these two ids mark which logic is on.
constexpr int c_ManualLogic = 10001;
constexpr int c_AutoFightLogic = 10002;

void SendCamera(float distance, float height, float smoothMs, float restDistance, float restHeight)
{
    GfxSystem::Instance().Objects().SendMessage("GfxGameRoot", "CameraDistance",
                                                std::vector<float>{distance, smoothMs});
    GfxSystem::Instance().Objects().SendMessage("GfxGameRoot", "CameraHeight", std::vector<float>{height, smoothMs});
    GfxSystem::Instance().Objects().SendMessage("GfxGameRoot", "CameraInit",
                                                std::vector<float>{restDistance, restHeight});
}

// The camera row of the player's mecha, when it is there and active.
const CameraConfig* ActiveCameraRow(const MechaInfo& player)
{
    const CameraConfig* row = CameraConfigProvider::Instance().GetCameraConfig(player.GetLinkId());
    return row != nullptr && row->IsActive ? row : nullptr;
}

// Adds a per-pass gain without passing the maximum.
template <class Set>
void Regenerate(float gain, int current, int maximum, Set set)
{
    // Written as a negated test so that a NaN gain is turned away along with zero and negative
    // ones.
    if (!(gain > 0.0001f))
        return;
    // The fraction is cut off and not carried over: 2.9 adds 2, and 0.7 adds nothing. With a
    // maximum of 100, 95 plus 7 sets 100 outright.
    const int t = static_cast<int>(gain);
    if (current + t < maximum) {
        set(OT_Relative, t);
    } else {
        set(OT_Absolute, maximum);
    }
}

void Recover(CharacterInfo& c, float hpCoefficient, float mpCoefficient)
{
    const CharacterProperty& p = c.Attributes().GetActualProperty();
    Regenerate(hpCoefficient * p.HpRecover(), c.Vitals().Hp(), p.HpMax(), [&](Operate_Type op, int v) { c.Vitals().SetHp(op, v); });
    Regenerate(mpCoefficient * p.EnergyRecover(), c.Vitals().Energy(), p.EnergyMax(),
               [&](Operate_Type op, int v) { c.Vitals().SetEnergy(op, v); });
}

}  // namespace

WorldServices::WorldServices(::AiSystem& aiSystem, ::NpcManager& npcMgr, ::MechaManager& mechaMgr,
                             WorldSystemProfiler& profiler, WorldSceneChange& scenes, WorldCharacters& characters)
    : m_AiSystem(aiSystem), m_NpcMgr(npcMgr), m_MechaMgr(mechaMgr), m_Profiler(profiler), m_Scenes(scenes),
      m_Characters(characters)
{
}

std::int64_t WorldServices::LocalDateTimeSeconds() const
{
    if (m_LocalDateTimeForTest >= 0)
        return m_LocalDateTimeForTest;
    return static_cast<std::int64_t>(std::time(nullptr));
}

void WorldServices::UpdateCamera()
{
    if (m_IsStroyProceed || m_Characters.GetPlayerSelf() == nullptr)
        return;
    MechaInfo& player = *m_Characters.GetPlayerSelf();
    if (m_Scenes.IsPveScene()) {
        // No fight and no flag keeps the camera as it is. Right after entry the flags are up:
        // without a fight the camera is sent to its idle values, with one to its combat values.
        bool wantCombat = m_IsCameraInCombatState;
        bool apply = false;
        if (m_Characters.IsPlayerInCombatState() && m_NpcMgr.HasCombatNpcAlive()) {
            wantCombat = true;
            apply = !m_IsCameraInCombatState || m_ForceUpdateCamerState;
        } else if ((!m_NpcMgr.HasCombatNpcAlive() && m_IsAreaClear) || m_ForceUpdateCamerState) {
            m_IsAreaClear = false;
            wantCombat = false;
            apply = m_IsCameraInCombatState || m_ForceUpdateCamerState;
        } else {
            // The force flag is down whenever this branch is reached, so nothing is sent: the
            // combat camera stays while enemies live even if the player has left combat, until the
            // area is cleared.
            apply = m_ForceUpdateCamerState;
        }
        if (!apply)
            return;
        m_ForceUpdateCamerState = false;
        m_IsCameraInCombatState = wantCombat;
        const CameraConfig* row = ActiveCameraRow(player);
        if (row == nullptr)
            return;
        if (wantCombat) {
            SendCamera(row->DisInCombat, row->HeightInCombat, static_cast<float>(row->EnterBattleTime),
                       row->DisInCombat, row->HeightInCombat);
        } else {
            SendCamera(row->DisInIdle, row->HeightInIdle, static_cast<float>(row->LeaveBattleTime), row->DisInIdle,
                       row->HeightInIdle);
        }
        return;
    }
    // Asks the scene itself, because the IsServerSelectScene of m_Scenes is also true when there
    // is no scene.
    if (m_Scenes.IsPvpScene() || (m_Scenes.GetCurScene() != nullptr && m_Scenes.GetCurScene()->IsServerSelectScene())) {
        if (!m_ForceUpdateCamerState)
            return;
        // The lookup comes before the flags change, so a missing row leaves the force flag up and
        // the next call tries again.
        const CameraConfig* row = ActiveCameraRow(player);
        if (row == nullptr)
            return;
        m_IsCameraInCombatState = !m_IsCameraInCombatState;
        m_ForceUpdateCamerState = false;
        SendCamera(row->DisInIdle, row->HeightInIdle, 10.0f, row->DisInMainCity, row->HeightInMainCity);
        return;
    }
    if (m_Scenes.IsPureClientScene()) {
        // Values are sent only when the presence of combat NPCs and the stored state differ;
        // flipping the state below makes them agree again.
        if (m_NpcMgr.HasCombatNpc() == m_IsCameraInCombatState)
            return;
        const CameraConfig* row = ActiveCameraRow(player);
        if (row == nullptr)
            return;
        m_IsCameraInCombatState = !m_IsCameraInCombatState;
        SendCamera(row->DisInMainCity, row->HeightInMainCity, 10.0f, row->DisInMainCity, row->HeightInMainCity);
    }
}

void WorldServices::TickSystemByCharacters()
{
    ImpactSystem& impacts = ImpactSystem::Instance();
    m_NpcMgr.Npcs().VisitValues([&](std::unique_ptr<NpcInfo>& npc) {
        if (npc != nullptr)
            impacts.Tick(npc.get());
    });
    m_MechaMgr.Mechas().VisitValues([&](std::unique_ptr<MechaInfo>& mecha) {
        if (mecha != nullptr)
            impacts.Tick(mecha.get());
    });
}

// Each checkpoint directly follows its own system, so the two times stay apart; another call
// placed between them would be counted in with one of them.
void WorldServices::TickPve()
{
    m_AiSystem.Tick();
    m_Profiler.aiSystemTickTime = TimeSnapshot::Instance().DoCheckPoint();
    Environment::Instance().StoryCommands->TickStories();
    m_Profiler.storySystemTickTime = TimeSnapshot::Instance().DoCheckPoint();
}

void WorldServices::TickRecover()
{
    float hpCoefficient = 1.0f;
    float mpCoefficient = 1.0f;
    if (m_Scenes.GetCurScene() != nullptr && m_Scenes.GetCurScene()->SceneConfig() != nullptr) {
        hpCoefficient = m_Scenes.GetCurScene()->SceneConfig()->m_RecoverHpCoefficient;
        mpCoefficient = m_Scenes.GetCurScene()->SceneConfig()->m_RecoverMpCoefficient;
    }
    const std::int64_t now = TimeUtility::GetServerMilliseconds();
    // The comparison is strict: after a pass at 20000 the next can run from 25001. The stamp is
    // the current time, so a long pause brings one pass, not several to catch up.
    if (now <= m_LastTickTimeForTickPerSecond + 5000)
        return;
    m_LastTickTimeForTickPerSecond = now;
    m_MechaMgr.Mechas().VisitValues([&](std::unique_ptr<MechaInfo>& mecha) {
        if (mecha != nullptr && !mecha->Vitals().IsDead())
            Recover(*mecha, hpCoefficient, mpCoefficient);
    });
    // The scene's coefficients apply to mechas only; NPCs recover at their plain rate.
    m_NpcMgr.Npcs().VisitValues([&](std::unique_ptr<NpcInfo>& npc) {
        if (npc != nullptr && !npc->Vitals().IsDead())
            Recover(*npc, 1.0f, 1.0f);
    });
}

// Appends to the list, so a second call with the same rows would queue each notice twice. A bad
// time throws midway, and the rows before it stay in the list.
void WorldServices::InitScrollMessageInfos(const std::vector<const ScrollMessageConfig*>& scrolls)
{
    for (const ScrollMessageConfig* row : scrolls) {
        if (row == nullptr)
            continue;
        auto timeOfDay = [&](int hour, int minute) {
            if (hour < 0 || hour > 23 || minute < 0 || minute > 59) {
                throw ClientException(
                    StringFormat("scroll message {0}: {1}:{2} is not a time of day", row->m_Id, hour, minute));
            }
            return hour * 3600 + minute * 60;
        };
        ScrollMessageInfo info;
        info.m_Week = row->m_Week;
        info.m_StartSecondOfDay = timeOfDay(row->m_StartHour, row->m_StartMinute);
        info.m_EndSecondOfDay = timeOfDay(row->m_EndHour, row->m_EndMinute);
        // Seconds in the table, milliseconds here to match the server time. The widening comes
        // before the multiplication, which in 32 bits would overflow above 2147483 seconds.
        info.m_Interval = static_cast<std::int64_t>(row->m_Interval) * 1000;
        info.m_Message = row->m_Message;
        info.m_ScrollCount = row->m_ScrollCount;
        m_ScrollMessageInfos.push_back(std::move(info));
    }
}

void WorldServices::TickScrollMessage()
{
    const std::int64_t now = TimeUtility::GetServerMilliseconds();
    if (now <= m_LastScrollMessageTickTime + 60000)
        return;
    m_LastScrollMessageTickTime = now;
    const std::time_t local = static_cast<std::time_t>(LocalDateTimeSeconds());
    std::tm parts{};
    localtime_r(&local, &parts);
    const int secondOfDay = parts.tm_hour * 3600 + parts.tm_min * 60 + parts.tm_sec;
    for (ScrollMessageInfo& info : m_ScrollMessageInfos) {
        // A negative week matches any day; otherwise 0 is Sunday, as in tm_wday.
        if (info.m_Week >= 0 && info.m_Week != parts.tm_wday)
            continue;
        // The end is excluded, and the window must lie inside one day: from 22:00 to 02:00 no
        // second is both at least 79200 and below 7200.
        if (secondOfDay < info.m_StartSecondOfDay || secondOfDay >= info.m_EndSecondOfDay)
            continue;
        // Repeats are rounded up to the checks: with checks about a minute apart, an interval of
        // 90 seconds gives a notice on every second check.
        if (info.m_LastSendTime + info.m_Interval >= now)
            continue;
        info.m_LastSendTime = now;
        GfxSystem::PublishGfxEvent(GfxTopics::GeNotice, info.m_Message, info.m_ScrollCount);
    }
}

void WorldServices::OnAreaClear(std::int32_t clearType)
{
    GfxSystem::PublishGfxEvent(GfxTopics::PveAreaClear, clearType);
    GfxSystem::PublishGfxEvent(GfxTopics::GePveFightinfo, 5, 0, 0, 0);
    m_AiSystem.AddBattleStage();
    // Lets UpdateCamera go back to the idle view once no combat NPC is alive in a PvE scene.
    m_IsAreaClear = true;
}

void WorldServices::OnStageClearLockFrame() { LogSystem::Info("OnStageClearLockFrame"); }

bool WorldServices::IsPlayAutoFight() const
{
    return m_Characters.GetPlayerSelf() != nullptr && m_Characters.GetPlayerSelf()->Behaviour().GetAIEnable() &&
           m_Characters.GetPlayerSelf()->GetAiStateInfo().AiLogic() == c_AutoFightLogic;
}

void WorldServices::OnAutoFight()
{
    if (m_Characters.GetPlayerSelf() == nullptr)
        return;
    // Read before Reset, which works on the same AI state this test looks at.
    const bool wasOn = IsPlayAutoFight();
    m_Characters.GetPlayerSelf()->GetAiStateInfo().Reset();
    if (wasOn) {
        m_Characters.GetPlayerSelf()->GetAiStateInfo().SetAiLogic(c_ManualLogic);
        m_Characters.GetPlayerSelf()->GetMovementStateInfo().SetIsMoving(false);
    } else {
        m_Characters.GetPlayerSelf()->GetAiStateInfo().SetAiLogic(c_AutoFightLogic);
        m_Characters.GetPlayerSelf()->GetAiStateInfo().SetSceneId(m_Scenes.GetCurSceneId());
        // Turning it off does not disable the AI again; the change of logic id is what makes
        // IsPlayAutoFight false.
        m_Characters.GetPlayerSelf()->Behaviour().SetAIEnable(true);
    }
}

void WorldServices::OnStopAutoFight()
{
    if (m_Characters.GetPlayerSelf() == nullptr)
        return;
    m_Characters.GetPlayerSelf()->GetAiStateInfo().Reset();
    m_Characters.GetPlayerSelf()->GetAiStateInfo().SetAiLogic(c_ManualLogic);
    m_Characters.GetPlayerSelf()->GetMovementStateInfo().SetIsMoving(true);
}

void WorldServices::OnSceneEntered()
{
    m_IsStroyProceed = false;
    m_IsCameraInCombatState = true;
    // With the update forced, the first camera pass in a PvE or PvP scene sends values whatever
    // the last scene left, given a player with an active camera row.
    m_ForceUpdateCamerState = true;
    m_IsAreaClear = true;
}

void WorldServices::ResetForTests()
{
    m_IsCameraInCombatState = true;
    // Unlike a scene entry, no update is forced, so a test starts without a pending camera change.
    m_ForceUpdateCamerState = false;
    m_IsAreaClear = true;
    m_IsStroyProceed = false;
    m_LastTickTimeForTickPerSecond = m_LastScrollMessageTickTime = 0;
    m_ScrollMessageInfos.clear();
    m_LocalDateTimeForTest = -1;
}
