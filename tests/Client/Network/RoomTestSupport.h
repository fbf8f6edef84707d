/*
 * Log output is collected into a locked list that can be searched by text, and world calls are
 * answered from in-memory maps while their arguments or counts go into public fields for a test to
 * read. The network system under test calls the world through IRoomWorld, and the world calls back
 * into that same system when asked to return to login. Characters and views live in separate maps
 * keyed by the same id, so either can exist without the other. Queued actions wait until
 * RunQueuedActions is called. RoomEvent builds the message that a test can feed in as room input.
 */
#pragma once
// Shared pieces of the room client's tests: a log capture, a small fixture
// world that stands behind the room client's world interface, and a room's
// published event as the room sends it.

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Client/Network/NetworkSystem.h"
#include "Client/Network/RoomWorld.h"
#include "ClientProtoBuf/RoomMessages.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"

// Every log line while it lives (from any thread).
class RoomLogCapture {
public:
    // The installed callback keeps a pointer to this object, which is why copying is deleted and
    // why the destructor must replace the callback before the list goes away.
    RoomLogCapture()
    {
        LogSystem::SetOnOutput(LogSystemOutputDelegation([this](Log_Type type, std::string text) {
            std::lock_guard<std::mutex> g(m_Lock);
            m_Lines.push_back({type, std::move(text)});
        }));
    }
    // Installs an empty delegate instead of restoring an earlier one, so after a nested capture
    // ends the outer one is not put back.
    ~RoomLogCapture() { LogSystem::SetOnOutput({}); }
    RoomLogCapture(const RoomLogCapture&) = delete;
    RoomLogCapture& operator=(const RoomLogCapture&) = delete;

    // Counts matching lines, not occurrences: a line holding the text twice adds one. The type
    // must match exactly, so with the default a warning with the same text is not counted. An
    // empty part matches every line of the type.
    int Count(const std::string& part, Log_Type type = Log_Type::LT_Error) const
    {
        std::lock_guard<std::mutex> g(m_Lock);
        int n = 0;
        for (auto& [t, line] : m_Lines)
            n += (t == type && line.find(part) != std::string::npos) ? 1 : 0;
        return n;
    }
    int CountAny(const std::string& part) const
    {
        std::lock_guard<std::mutex> g(m_Lock);
        int n = 0;
        for (auto& [t, line] : m_Lines)
            n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
    // Joins the lines in arrival order, each ended by a newline, without their types; useful as
    // the message of a failed check.
    std::string All() const
    {
        std::lock_guard<std::mutex> g(m_Lock);
        std::string all;
        for (auto& [t, line] : m_Lines)
            all += line + "\n";
        return all;
    }

private:
    // Mutable so that the const readers can lock it while other threads may still be logging.
    mutable std::mutex m_Lock;
    std::vector<std::pair<Log_Type, std::string>> m_Lines;
};

// A scene with mechas, NPCs and equipment actors kept in maps, views as
// actor ids, and a record of what the room client asked of the world.
class FixtureRoomWorld : public IRoomWorld {
public:
    explicit FixtureRoomWorld(NetworkSystem& network)
        : m_Network(network)
    { }

    // Adding an id again destroys the earlier mecha, so references to it become invalid; adding
    // other ids leaves it in place because the map holds pointers. With a view, the id's view is
    // reset to visible with no shared info; without one, a view already stored for the id is left
    // untouched.
    MechaInfo& AddMecha(int id, bool withView = true)
    {
        auto& m = m_Mechas[id];
        m = std::make_unique<MechaInfo>(id);
        if (withView)
            m_Views[id] = {ActorFor(id), true, nullptr};
        return *m;
    }
    NpcInfo& AddNpc(int id, bool withView = true)
    {
        auto& n = m_Npcs[id];
        n = std::make_unique<NpcInfo>(id);
        if (withView)
            m_Views[id] = {ActorFor(id), true, nullptr};
        return *n;
    }
    EquipmentInfo& AddEquipment(int id, int ownerId)
    {
        auto& e = m_Equipments[id];
        e = std::make_unique<EquipmentInfo>(id);
        e->SetOwnerId(ownerId);
        return *e;
    }
    // Keeps actor ids distinct from character ids: character 7 has actor 10007. A test can use it
    // to work out the actor id it expects.
    static int ActorFor(int id) { return 10000 + id; }
    void RunQueuedActions()
    {
        // The list is taken out before it is run, so an action that queues another appends to the
        // emptied member and not to the vector being looped over. Such follow-up actions run on
        // the next call.
        auto actions = std::move(m_Queued);
        m_Queued.clear();
        for (auto& a : actions)
            a();
    }

    // IRoomWorld
    void ReturnToLogin(bool quitBattle) override
    {
        // Counted before the network is called, so the request is on record whichever branch
        // follows.
        ++returnToLogin;
        if (quitBattle)
            m_Network.QuitBattle(false);
        else
            m_Network.WaitDisconnect();
    }
    void QueueAction(std::function<void()> action) override { m_Queued.push_back(std::move(action)); }
    void NotifyRoomServerConnected() override { ++connectedNotices; }
    std::int32_t PlayerSelfId() const override { return playerSelfId; }
    MechaInfo* GetPlayerSelf() override { return GetMechaInfoById(playerSelfId); }
    CharacterInfo* GetCharacterById(std::int32_t id) override
    {
        // NPCs are searched first, then mechas, then equipment. If an id is present in more than
        // one map, the earlier kind hides the later.
        if (auto it = m_Npcs.find(id); it != m_Npcs.end())
            return it->second.get();
        if (auto it = m_Mechas.find(id); it != m_Mechas.end())
            return it->second.get();
        if (auto it = m_Equipments.find(id); it != m_Equipments.end())
            return it->second.get();
        return nullptr;
    }
    MechaInfo* GetMechaInfoById(std::int32_t id) override
    {
        auto it = m_Mechas.find(id);
        return it == m_Mechas.end() ? nullptr : it->second.get();
    }
    EquipmentInfo* GetEquipmentById(std::int32_t id) override
    {
        auto it = m_Equipments.find(id);
        return it == m_Equipments.end() ? nullptr : it->second.get();
    }
    MechaInfo* CreateMechaSelf(const MerrowgateMessage::Msg_MechaInfo& mecha, std::int32_t campId) override
    {
        // Created without a view, as in the other creation calls of the interface; a view appears
        // only when CreateMechaView or CreateNpcView is called for the id.
        MechaInfo& m = AddMecha(mecha.mecha_id(), false);
        m.SetCampId(campId);
        // From here on GetPlayerSelf finds this mecha, since it looks up playerSelfId on each
        // call.
        playerSelfId = mecha.mecha_id();
        createdSelf.push_back(mecha.mecha_id());
        return &m;
    }
    MechaInfo* CreateBattleRobotInfo(const MerrowgateMessage::Msg_MechaInfo& mecha, std::int32_t campId) override
    {
        MechaInfo& m = AddMecha(mecha.mecha_id(), false);
        m.SetCampId(campId);
        createdRobots.push_back(mecha.mecha_id());
        return &m;
    }
    NpcInfo* CreateNpc(std::int32_t id, std::int32_t unitId) override
    {
        // Lets a test provoke a failed creation by setting missingUnit to the unit it will send;
        // nothing is added to the maps in that case.
        if (unitId == missingUnit)
            return nullptr;
        NpcInfo& n = AddNpc(id, false);
        n.SetUnitId(unitId);
        return &n;
    }
    NpcInfo* CreateNpcByLinkId(std::int32_t id, std::int32_t linkId) override
    {
        NpcInfo& n = AddNpc(id, false);
        n.SetLinkId(linkId);
        return &n;
    }
    void DestroyCharacterById(std::int32_t id) override
    {
        // Recorded even when the id is unknown. The view stays until DestroyUserView or
        // DestroyNpcView removes it, while pointers to the character are dead after this call.
        destroyedCharacters.push_back(id);
        m_Npcs.erase(id);
        m_Mechas.erase(id);
        m_Equipments.erase(id);
    }
    bool IsPveScene() const override { return pveScene; }
    bool IsObserver() const override { return observer; }
    bool IsFollowObserver() const override { return followObserver; }
    std::int32_t FollowTargetId() const override { return followTargetId; }
    std::int32_t MyCampId() const override { return myCampId; }
    void SetMyCampId(std::int32_t campId) override { myCampId = campId; }
    void SetSceneStartTime(std::int64_t time) override { sceneStartTime = time; }
    void SetCurMechaDead() override { ++curMechaDead; }
    void RelivePlayer() override { ++relivePlayer; }
    void SetNeedAskBattleResult(bool need) override { needAskBattleResult = need; }
    void SetTowerCampId(std::int32_t index, std::int32_t campId, std::int32_t status) override
    {
        towers[index] = {campId, status};
    }
    void EnableRobotAi(MechaInfo& robot) override
    {
        robot.Behaviour().SetAIEnable(true);
        robot.GetAiStateInfo().SetAiLogic(10004);
    }
    void InstallNpcSkillController(NpcInfo& npc) override { installedControllers.push_back(npc.GetId()); }
    NpcInfo* SummonNpc(const MerrowgateMessage::Msg_CRC_SummonNpc& msg) override
    {
        // The owner may be an NPC, a mecha or equipment, but it must already exist; otherwise the
        // summon returns null and adds nothing.
        if (!GetCharacterById(msg.summon_owner_id()))
            return nullptr;
        return &AddNpc(msg.npc_id(), false);
    }
    void RecalcAttributes(CharacterInfo& character) override { recalculated.push_back(character.GetId()); }
    void NotifyUserEnter() override { ++userEntered; }
    void SetMechas(std::vector<MerrowgateMessage::Msg_RC_MechaInfo> list, std::int32_t curIndex) override
    {
        // Only the size of the list is kept, so an empty list gives 0, which differs from the
        // initial -1 of a call that never came.
        mechaCount = static_cast<int>(list.size());
        mechaIndex = curIndex;
    }
    void SetActivePartnerHpPercent(float percent) override { partnerHpPercent = percent; }
    void HighlightPrompt(std::int32_t dictId, const std::vector<std::string>& args) override
    {
        prompts.push_back({dictId, args});
    }
    void SetBlockedShader(std::uint32_t, float, float, std::uint32_t, float, float) override { ++blockedShader; }
    void SetEnableInput(bool enable) override { inputEnabled = enable; }
    void PublishGfxEvent(const std::string& name, const std::string& group, ObjectArray args) override
    {
        published.push_back({name, group, std::move(args)});
    }
    struct Published {
        std::string name, group;
        ObjectArray args;
    };
    std::vector<Published> published;
    void SendImpactToCharacter(CharacterInfo* sender, std::int32_t impactId, std::int32_t targetId, std::int32_t,
                               std::int32_t, const ScriptRuntime::Vector3&, float) override
    {
        // A null sender is stored as id 0.
        sentImpacts.push_back({sender ? sender->GetId() : 0, impactId, targetId});
    }
    void StopImpactById(CharacterInfo& target, std::int32_t impactId) override
    {
        stoppedImpacts.push_back({target.GetId(), impactId});
    }
    // The info is made on first request and then shared, so a test and the room client see the
    // same object for as long as the view entry lasts. Without a view the result is null.
    std::shared_ptr<SharedGameObjectInfo> SharedInfoOf(std::int32_t id) override
    {
        auto it = m_Views.find(id);
        if (it == m_Views.end())
            return nullptr;
        if (!it->second.info)
            it->second.info = std::make_shared<SharedGameObjectInfo>();
        return it->second.info;
    }
    void AdjustCharacterPosition(std::int32_t id, float x, float z, double time, float) override
    {
        // The request is recorded even for an unknown id; only an existing character is actually
        // moved.
        adjustedPositions.push_back({id, x, z, time});
        if (CharacterInfo* c = GetCharacterById(id))
            c->GetMovementStateInfo().SetPosition2D(x, z);
    }
    void AdjustCharacterFaceDir(std::int32_t id, float faceDir) override
    {
        if (CharacterInfo* c = GetCharacterById(id))
            c->GetMovementStateInfo().SetFaceDir(faceDir);
    }
    void PlayStoryAnimation(std::int32_t id, std::int32_t, std::int64_t, bool) override
    {
        storyAnimations.push_back(id);
    }
    void StopGfxImpact(std::int32_t actor, std::int32_t impactId) override
    {
        stoppedGfxImpacts.push_back({actor, impactId});
    }
    void UpdateSpaceInfoViews(const MerrowgateMessage::Msg_RC_DebugSpaceInfo&) override { ++spaceInfoUpdates; }
    void ChangeScene(std::int32_t sceneId) override { changedScenes.push_back(sceneId); }
    std::int32_t CitySceneId() const override { return citySceneId; }
    void SyncGfxMechaInfo(std::int32_t id) override { syncedMechaInfo.push_back(id); }
    std::int32_t ActorIdOf(std::int32_t id) override
    {
        auto it = m_Views.find(id);
        // 0 means the id has no view.
        return it == m_Views.end() ? 0 : it->second.actor;
    }
    // Replaces any existing view, dropping its shared info and making it visible again, unlike
    // CreateNpcView, which keeps what is there.
    void CreateMechaView(std::int32_t id) override { m_Views[id] = {ActorFor(id), true, nullptr}; }
    void CreateIndicator(std::int32_t id) override { indicators.push_back(id); }
    void CreateNpcView(std::int32_t id) override
    {
        if (!m_Views.count(id))
            m_Views[id] = {ActorFor(id), true, nullptr};
    }
    void DestroyUserView(std::int32_t id, bool dead) override
    {
        destroyedUserViews.push_back({id, dead});
        m_Views.erase(id);
    }
    void DestroyNpcView(std::int32_t id) override
    {
        destroyedNpcViews.push_back(id);
        m_Views.erase(id);
    }
    void SetViewVisible(std::int32_t id, bool visible) override
    {
        // Uses find because indexing the map would create a view for an unknown id; such a call is
        // ignored.
        if (auto it = m_Views.find(id); it != m_Views.end())
            it->second.visible = visible;
    }
    // False for a hidden view and for a missing one alike; HasView tells the two apart.
    bool ViewVisible(int id) const
    {
        auto it = m_Views.find(id);
        return it != m_Views.end() && it->second.visible;
    }
    bool HasView(int id) const { return m_Views.count(id) != 0; }

    int returnToLogin = 0;
    int connectedNotices = 0;
    int playerSelfId = 0;
    // The unit id that CreateNpc refuses.
    int missingUnit = -1000;
    bool pveScene = false;
    bool observer = false;
    bool followObserver = false;
    int followTargetId = 0;
    int myCampId = 0;
    std::int64_t sceneStartTime = 0;
    int curMechaDead = 0;
    int relivePlayer = 0;
    bool needAskBattleResult = false;
    // Tower index to camp id and status; a later call for the same index overwrites the earlier.
    std::map<int, std::pair<int, int>> towers;
    std::vector<int> changedScenes;
    int citySceneId = 0;
    std::vector<int> syncedMechaInfo;
    std::vector<int> indicators;
    std::vector<int> createdSelf, createdRobots, destroyedCharacters, destroyedNpcViews;
    std::vector<std::pair<int, bool>> destroyedUserViews;
    std::vector<int> installedControllers, recalculated, storyAnimations;
    int userEntered = 0;
    int mechaCount = -1, mechaIndex = 0;
    // Stays at -1 until a percentage is set.
    float partnerHpPercent = -1;
    std::vector<std::pair<int, std::vector<std::string>>> prompts;
    int blockedShader = 0;
    bool inputEnabled = true;
    struct SentImpact {
        int sender, impact, target;
    };
    std::vector<SentImpact> sentImpacts;
    // Both hold the impact id second, but the first value is a character id in stoppedImpacts and
    // an actor id in stoppedGfxImpacts.
    std::vector<std::pair<int, int>> stoppedImpacts, stoppedGfxImpacts;
    struct Adjusted {
        int id;
        float x, z;
        double time;
    };
    std::vector<Adjusted> adjustedPositions;
    int spaceInfoUpdates = 0;

private:
    // What the fixture knows of a view: info stays null until SharedInfoOf first asks for it.
    struct View {
        int actor;
        bool visible;
        std::shared_ptr<SharedGameObjectInfo> info;
    };
    // Held by reference, so the network system must outlive this world.
    NetworkSystem& m_Network;
    std::vector<std::function<void()>> m_Queued;
    std::map<int, std::unique_ptr<MechaInfo>> m_Mechas;
    std::map<int, std::unique_ptr<NpcInfo>> m_Npcs;
    std::map<int, std::unique_ptr<EquipmentInfo>> m_Equipments;
    std::map<int, View> m_Views;
};

// The values of a room's event: each one's kind and its text.
using RoomEventArgs = std::vector<std::pair<int, std::string>>;

// A room's event as the room sends it, for the graphics channel or (logic)
// the logic channel.
inline MerrowgateMessage::Msg_RC_PublishEvent RoomEvent(const std::string& name, const std::string& group,
                                                        const RoomEventArgs& args, bool logic = false)
{
    MerrowgateMessage::Msg_RC_PublishEvent ev;
    ev.set_is_logic_event(logic);
    ev.set_ev_name(name);
    ev.set_group(group);
    // Arguments keep their order, and the text is passed on as given, with no check that it fits
    // the kind: {2, "7"} becomes val_type 2 with str_val "7". An empty list gives an event without
    // arguments.
    for (const auto& [type, text] : args) {
        MerrowgateMessage::Msg_RC_PublishEvent::EventArg arg;
        arg.set_val_type(type);
        arg.set_str_val(text);
        ev.args().push_back(arg);
    }
    return ev;
}
