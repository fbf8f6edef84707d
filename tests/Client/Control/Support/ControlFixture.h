/*
 * Turns what a controller does into short text lines that a test can compare as whole lists. A
 * test registers characters and views with the fake services, drives a controller by hand and then
 * takes the recorded lines. Room, story, impact and world calls are recorded at once, while
 * graphic calls wait in a queue that the Take methods drain before they hand over their list. The
 * clock, log output, graphic system and services seam outlive a single test, so SetUp points them
 * at this fixture and TearDown detaches the seam and the log before the members are destroyed.
 */
#pragma once
// The common ground of the controller tests: a world of real characters
// behind the controllers' services seam, a room and an impact system that
// record what they are asked, a graphic skill system that records the calls
// the bridge's graphic queue delivers, and the skill bar's events.  Both
// threads' queues are drained by hand on the test thread.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Client/Control/ControlServices.h"
#include "Client/Control/GameLogicNotification.h"
#include "Client/Control/GfxSkillOperations.h"
#include "Client/Control/SkillController.h"
#include "Client/Views/Control/PlayerControl.h"
#include "ClientProtoBuf/RoomMessages.h"
#include "Common/DataTable/Scene/Data_Unit.h"
#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"

namespace ControlTests {

// Main side: each graphic skill call as it arrives from the queue.
class RecordingGfxSkill final : public IGfxSkillOperations {
public:
    // Grows when the graphic queue is drained, not when the controller asks, so a test that reads
    // it directly must call RunMain first.
    std::vector<std::string> Calls;
    void StartSkill(int actorId, int targetId, const SkillInfo& skillinfo, float facedir, bool isNeedReloadSkill,
                    bool isMoving) override
    {
        // The direction is rounded to two decimals and flags print as True or False: actor 500
        // starting 1001 with no target gives "StartSkill 500 -1 1001 0.00 True False".
        Calls.push_back(StringFormat("StartSkill {0} {1} {2} {3:F2} {4} {5}", actorId, targetId, skillinfo.SkillId,
                                     facedir, isNeedReloadSkill, isMoving));
    }
    void StopSkill(int actorId, int skillId, bool isinterrupt) override
    {
        Calls.push_back(StringFormat("StopSkill {0} {1} {2}", actorId, skillId, isinterrupt));
    }
    void SendMessage(int actorId, int skillId, const std::string& msgId) override
    {
        Calls.push_back(StringFormat("SendMessage {0} {1} {2}", actorId, skillId, msgId));
    }
};

// One value is current at a time, so exactly one of the scene predicates in FakeServices answers
// true.
enum class Scene { PureClient, Pve, Pvp, MultiPve, Field, CorpsBattle, Corps };

inline const char* SceneName(Scene scene)
{
    switch (scene) {
    case Scene::PureClient:
        return "PureClient";
    case Scene::Pve:
        return "Pve";
    case Scene::Pvp:
        return "Pvp";
    case Scene::MultiPve:
        return "MultiPve";
    case Scene::Field:
        return "Field";
    case Scene::CorpsBattle:
        return "CorpsBattle";
    case Scene::Corps:
        return "Corps";
    }
    // Reached only by a value outside the enumerators, since each of them returns from the switch.
    return "?";
}

// The world, views, room, lobby, stories and impacts as the controllers see them.
class FakeServices final : public IControlServices {
public:
    // Controllers ask for the scene through the predicates, so a test may change it between two
    // casts.
    Scene CurScene = Scene::Pve;
    // With -1 there is no self character unless one is registered under that id, so a test that
    // needs a player sets this as well as calling Add.
    int PlayerId = -1;
    std::uint64_t RoleGuid = 0;
    // Whether SendImpactToCharacter reports the impact as applied.
    bool ImpactApplies = true;
    // Holds plain pointers and owns nothing. A character made on a test's stack must stay alive
    // for as long as it can be looked up here.
    std::map<int, CharacterInfo*> Characters;
    // Being a map, it keeps the reference returned by AddView valid while other views are added;
    // erasing that id ends it.
    std::map<int, ControlView> Views;
    // Owns the records that the views point at. Nothing is removed here, so a record survives the
    // destruction of its view.
    std::vector<std::shared_ptr<SharedGameObjectInfo>> Records;
    // Owns the characters made by AddNpc. DestroyCharacterById leaves them here, so a pointer a
    // controller still holds does not dangle during the test.
    std::vector<std::unique_ptr<NpcInfo>> MadeNpcs;
    // The same object is handed to the controllers and read by TakeGfx, which is how their calls
    // become visible to the test.
    std::shared_ptr<RecordingGfxSkill> Gfx = std::make_shared<RecordingGfxSkill>();
    // The first view gets 500 and the next 501, so expected actor ids follow from the order of the
    // AddView calls.
    int NextActor = 500;
    int NextNpcId = 30000;
    // Room traffic, stories and impacts, one line each, in order.
    std::vector<std::string> Room;
    std::vector<std::string> Stories;
    std::vector<std::string> Impacts;
    std::vector<std::string> WorldCalls;

    // A second character with the same id replaces the first in lookups.
    void Add(CharacterInfo& character) { Characters[character.GetId()] = &character; }
    // A view with the next actor id and its own record.
    ControlView& AddView(int objId, bool isPlayer = false)
    {
        auto record = std::make_shared<SharedGameObjectInfo>();
        record->m_LogicObjectId = objId;
        record->IsPlayer = isPlayer;
        Records.push_back(record);
        // A repeated call for one id reuses the entry but gives it a new actor and record. The
        // earlier record stays in Records.
        ControlView& view = Views[objId];
        view.Actor = NextActor++;
        view.ObjectInfo = record.get();
        // View and record must carry the same actor id, because either side may be used to reach
        // the other.
        record->m_ActorId = view.Actor;
        return view;
    }

    bool IsPvpScene() const override { return CurScene == Scene::Pvp; }
    bool IsMultiPveScene() const override { return CurScene == Scene::MultiPve; }
    bool IsFieldScene() const override { return CurScene == Scene::Field; }
    bool IsCorpsBattleScene() const override { return CurScene == Scene::CorpsBattle; }
    bool IsPureClientScene() const override { return CurScene == Scene::PureClient; }
    bool IsPveScene() const override { return CurScene == Scene::Pve; }
    bool IsCorpsScene() const override { return CurScene == Scene::Corps; }
    int PlayerSelfId() const override { return PlayerId; }
    CharacterInfo* GetCharacterById(int id) const override
    {
        // Uses find because the method is const and an unknown id must give null rather than
        // create an entry.
        const auto found = Characters.find(id);
        return found != Characters.end() ? found->second : nullptr;
    }
    // The cast yields null both for an unknown id and for a character of another type, such as an
    // NPC registered under the player's id.
    MechaInfo* GetPlayerSelf() const override { return dynamic_cast<MechaInfo*>(GetCharacterById(PlayerId)); }
    MechaInfo* GetMechaInfo(int id) const override { return dynamic_cast<MechaInfo*>(GetCharacterById(id)); }
    NpcInfo* AddNpc(int id, const Data_Unit& unit) override
    {
        // An id below 1 asks for a generated one: two calls with 0 give 30000 and 30001, while 7
        // stays 7 and leaves the counter alone.
        const int npcId = id < 1 ? NextNpcId++ : id;
        auto npc = std::make_unique<NpcInfo>(npcId);
        npc->SetLinkId(unit.m_LinkId);
        // Reads AI parameters 0, 1 and 7, so the unit passed in must have at least eight of them.
        WorldCalls.push_back(StringFormat("AddNpc {0} link={1} camp={2} ai={3} params={4}|{5}|{6}", npcId,
                                          unit.m_LinkId, unit.m_CampId, unit.m_AiLogic, unit.m_AiParam[0],
                                          unit.m_AiParam[1], unit.m_AiParam[7]));
        // Taken before the move, after which npc is null.
        NpcInfo* raw = npc.get();
        MadeNpcs.push_back(std::move(npc));
        Add(*raw);
        return raw;
    }
    void DestroyCharacterById(int id) override
    {
        WorldCalls.push_back(StringFormat("DestroyCharacter {0}", id));
        // Ends lookups only: the view stays until DestroyNpcView is called, and the object itself
        // is not deleted.
        Characters.erase(id);
    }
    void NotifyMoveMeetObstacle(bool force) override
    {
        WorldCalls.push_back(StringFormat("NotifyMoveMeetObstacle {0}", force));
    }

    bool GetCharacterView(int objId, ControlView& view) const override
    {
        // On a miss the caller's view is left untouched, so the result must be checked before the
        // view is read.
        const auto found = Views.find(objId);
        if (found == Views.end())
            return false;
        view = found->second;
        return true;
    }
    void CreateNpcView(int objId) override
    {
        WorldCalls.push_back(StringFormat("CreateNpcView {0}", objId));
        // An existing view is kept, so its actor id and record do not change, yet the call is
        // recorded either way.
        if (Views.find(objId) == Views.end())
            AddView(objId);
    }
    void DestroyNpcView(int objId) override
    {
        WorldCalls.push_back(StringFormat("DestroyNpcView {0}", objId));
        Views.erase(objId);
    }

    void SyncPlayerSkill(CharacterInfo* c, int skillId, bool needStop, int count) override
    {
        // The sender is dereferenced without a check here and in the other sync methods, so
        // callers must pass a character.
        Room.push_back(StringFormat("Skill {0} {1} {2} {3}", c->GetId(), skillId, needStop, count));
    }
    void SyncPlayerStopSkill(CharacterInfo* c, int skillId, int remainCount) override
    {
        Room.push_back(StringFormat("StopSkill {0} {1} {2}", c->GetId(), skillId, remainCount));
    }
    void SyncGfxMoveControlStart(CharacterInfo* c, int id, bool isSkill) override
    {
        Room.push_back(StringFormat("MoveControlStart {0} {1} {2}", c->GetId(), id, isSkill));
    }
    void SyncGfxMoveControlStop(CharacterInfo* c, int id, bool isSkill) override
    {
        Room.push_back(StringFormat("MoveControlStop {0} {1} {2}", c->GetId(), id, isSkill));
    }
    void SyncSendImpact(CharacterInfo* sender, int impactId, int targetId, int skillId, int duration,
                        const ScriptRuntime::Vector3&, float, int hitCount, std::int64_t hitCountId) override
    {
        // The source position and direction are left out of the line, so a test cannot compare
        // them through Room.
        Room.push_back(StringFormat("SendImpact {0} {1} {2} {3} {4} {5} {6}", sender->GetId(), impactId, targetId,
                                    skillId, duration, hitCount, hitCountId));
    }
    void SendMessage(const MerrowgateMessage::Msg_CRC_Move& msg) override
    {
        // The message must already carry a position, since the result is dereferenced.
        const auto& pos = *msg.position();
        Room.push_back(StringFormat("Move {0} ({1},{2},{3}) {4:F3} t={5}", msg.role_id(), pos.x(), pos.y(), pos.z(),
                                    msg.dir(), msg.send_time()));
    }
    void SendMessage(const MerrowgateMessage::Msg_CRC_ChangeTarget& msg) override
    {
        Room.push_back(StringFormat("ChangeTarget {0} {1}", msg.role_id(), msg.target_role_id()));
    }
    void SendMessage(const MerrowgateMessage::Msg_CR_DlgClosed& msg) override
    {
        Room.push_back(StringFormat("DlgClosed {0}", msg.dialog_id()));
    }
    void SendMessage(const MerrowgateMessage::Msg_CRC_SummonNpc& msg) override
    {
        // A missing model prints as nothing after "model=", which looks the same as an empty name.
        Room.push_back(StringFormat("SummonNpc npc={0} owner={1} summoner={2} link={3} model={4} skill={5} ai={6}",
                                    msg.npc_id(), msg.owner_id(), msg.summon_owner_id(), msg.link_id(),
                                    msg.model_prefab().value_or(""), msg.skill_id(), msg.ai_id()));
    }

    std::uint64_t CurrentRoleGuid() const override { return RoleGuid; }
    void SendStoryMessage(const std::string& msgId, const ObjectArray& args) override
    {
        // Records the number of arguments, not their values.
        Stories.push_back(StringFormat("{0} {1}", msgId, static_cast<int>(args.size())));
    }
    bool SendImpactToCharacter(CharacterInfo* sender, int impactId, int targetId, int skillId, int duration,
                               const ScriptRuntime::Vector3& srcPos, float dir) override
    {
        // The line is written whether or not the impact counts as applied, and a null sender
        // prints as -1.
        Impacts.push_back(StringFormat("Impact {0} {1} {2} {3} {4} ({5},{6},{7}) {8}",
                                       sender != nullptr ? sender->GetId() : -1, impactId, targetId, skillId, duration,
                                       srcPos.X, srcPos.Y, srcPos.Z, dir));
        return ImpactApplies;
    }
    void OnGfxStopImpact(CharacterInfo* target, int impactId) override
    {
        Impacts.push_back(StringFormat("GfxStopImpact {0} {1}", target->GetId(), impactId));
    }
    std::shared_ptr<IGfxSkillOperations> GfxSkill() const override { return Gfx; }
};

// Base for controller tests. A derived SetUp must call this one first, because the clock, queues
// and services have to be in place before a controller is initialised or driven.
class ControlFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Time stands at 10 seconds, so a time expected in a test is 10000 plus an offset, such as
        // 10500 for a lock of half a second.
        SetTimeMs(10000);
        GfxSystem::Instance().ResetForTests();
        GfxSystem::SetLogicInvoker(&m_LogicQueue);
        GfxSystem::SetGameLogicNotification(&GameLogicNotification::Instance());
        SubscribeSkillBar();
        // The handler captures this fixture, so TearDown has to replace it; otherwise a later log
        // line would write into a destroyed object.
        LogSystem::SetOnOutput(
            LogSystemOutputDelegation([this](Log_Type, std::string text) { m_Log.push_back(std::move(text)); }));
        ControlServices::SetForTests(&m_World);
        // This collection is reached through a static call, so entries left by one test would be
        // seen by the next.
        SkillController::UnlockedSkills().clear();
        PlayerControl::Instance().ResetForTests();
    }

    void TearDown() override
    {
        GameLogicNotification::Instance().Reset();
        ControlServices::SetForTests(nullptr);
        LogSystem::SetOnOutput(LogSystemOutputDelegation());
        GfxSystem::Instance().ResetForTests();
        // Runs while the members still exist, so actions left in the queue are not held over until
        // its destruction.
        m_LogicQueue.HandleActions(100000);
        TimeUtility::FreezeLocalMilliseconds(-1);
    }

    // The skill bar's events, each as "ui:<name> <args>".
    void SubscribeSkillBar()
    {
        GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
        for (const GfxTopic<>* topic :
             {&GfxTopics::GeSkillFalse, &GfxTopics::HideSkillTip, &GfxTopics::GeOnHintTarget}) {
            // The label is built once and stored inside the handler, which therefore does not
            // depend on the loop variable.
            channel.Subscribe(*topic,
                              MyAction<>([this, label = "ui:" + topic->NameText()] { m_Events.push_back(label); }));
        }
        channel.Subscribe(GfxTopics::GeSkillCannotCast, MyAction<SkillCannotCastType>([this](SkillCannotCastType r) {
                              m_Events.push_back("ui:ge_skill_cannot_cast reason" +
                                                 std::to_string(static_cast<int>(r)));
                          }));
        channel.Subscribe(GfxTopics::GeSetSkillEnable, MyAction<int, bool>([this](int slot, bool enable) {
                              // Prints lower-case true or false, unlike a bool passed straight to
                              // StringFormat, which gives True or False.
                              m_Events.push_back(
                                  StringFormat("ui:ge_set_skill_enable {0} {1}", slot, enable ? "true" : "false"));
                          }));
        channel.Subscribe(GfxTopics::GeSkillChangeIcon,
                          MyAction<SkillCategory, int, int>([this](SkillCategory c, int skill, int next) {
                              m_Events.push_back(StringFormat("ui:ge_skill_change_icon {0} {1} {2}", c, skill, next));
                          }));
    }

    // The main thread's frame step for graphic actions: runs what the logic queued.
    void RunMain() { GfxSystem::Instance().GfxInvoker().HandleActions(100000); }
    // The logic thread's loop step: runs what the main thread queued.
    void RunLogic() { m_LogicQueue.HandleActions(100000); }
    // The local clock stands at ms until it is moved again.
    static void SetTimeMs(std::int64_t ms) { TimeUtility::FreezeLocalMilliseconds(ms); }

    // A skill record the character owns, in a category, with its input lock.
    static SkillInfo& GiveSkill(CharacterInfo& character, int skillId, SkillCategory category, float lockInput = 0)
    {
        SkillInfo* skill = character.GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(skillId, 1));
        skill->Category = category;
        // Given in seconds, while the test clock counts milliseconds: 0.5 on a skill started at
        // 10000 blocks input until 10500.
        skill->lockInputTime = lockInput;
        return *skill;
    }

    // Drains the graphic queue and hands over what it delivered, with the events.
    std::vector<std::string> TakeGfx()
    {
        RunMain();
        // A moved-from vector has no guaranteed content, so the clear that follows is what makes
        // the next take start empty.
        std::vector<std::string> calls = std::move(m_World.Gfx->Calls);
        m_World.Gfx->Calls.clear();
        return calls;
    }
    std::vector<std::string> TakeEvents()
    {
        // Drains the same queue as TakeGfx, so graphic calls delivered here stay recorded for a
        // later TakeGfx, and the reverse holds for events.
        RunMain();
        std::vector<std::string> events = std::move(m_Events);
        m_Events.clear();
        return events;
    }
    bool LogHas(const std::string& text) const
    {
        // Matches any part of a line. The log is not emptied during a test, so text from an
        // earlier step still counts.
        for (const std::string& line : m_Log) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    ClientAsyncActionProcessor m_LogicQueue;
    FakeServices m_World;
    std::vector<std::string> m_Events;
    std::vector<std::string> m_Log;
};

}
