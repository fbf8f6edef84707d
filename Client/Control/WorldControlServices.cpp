// The services of the controllers as the world, the entity views (through the
// world's views interface), the room and lobby clients, the client stories
// and the impact system give them.

#include <memory>
#include <optional>

#include "Client/Control/ControlServices.h"
#include "Client/Control/GfxSkillOperations.h"
#include "Client/Interfaces/IClientStoryCommands.h"
#include "Client/Interfaces/ILobbyClient.h"
#include "Client/Interfaces/IWorldRoomClient.h"
#include "Client/Interfaces/IWorldViews.h"
#include "Client/World/WorldSystem.h"
#include "ClientProtoBuf/RoomMessages.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxModule/Skill/GfxSkillSystem.h"
#include "ImpactSystem/ImpactSystem.h"

namespace {
// Keeps no state of its own: each call looks up the world singleton or the environment again, so a
// room client or view set swapped in the environment takes effect from the next call. Most methods
// only forward. The ones that decide something are AddNpc, GetCharacterView, the two SendMessage
// overloads for moves and targets, and GfxSkill.
class WorldControlServices final : public IControlServices {
public:
    bool IsPvpScene() const override { return World().Scenes().IsPvpScene(); }
    bool IsMultiPveScene() const override { return World().Scenes().IsMultiPveScene(); }
    bool IsFieldScene() const override { return World().Scenes().IsFieldScene(); }
    bool IsCorpsBattleScene() const override { return World().Scenes().IsCorpsBattleScene(); }
    bool IsPureClientScene() const override { return World().Scenes().IsPureClientScene(); }
    bool IsPveScene() const override { return World().Scenes().IsPveScene(); }
    bool IsCorpsScene() const override { return World().Scenes().IsCorpsScene(); }
    int PlayerSelfId() const override { return World().Characters().PlayerSelfId(); }
    CharacterInfo* GetCharacterById(int id) const override { return World().Characters().GetCharacterById(id); }
    MechaInfo* GetPlayerSelf() const override { return World().Characters().GetPlayerSelf(); }
    MechaInfo* GetMechaInfo(int id) const override { return World().MechaManager().GetMechaInfo(id); }
    NpcInfo* AddNpc(int id, const Data_Unit& unit) override
    {
        // An id below 1 means the caller has none to give: 0 or -1 takes the overload without an
        // id, while 1 and up are passed on as the npc's id.
        return id < 1 ? World().NpcManager().AddNpc(unit) : World().NpcManager().AddNpc(id, unit);
    }
    void DestroyCharacterById(int id) override { World().Mechas().DestroyCharacterById(id); }
    void NotifyMoveMeetObstacle(bool force) override { World().Missions().NotifyMoveMeetObstacle(force); }

    bool GetCharacterView(int objId, ControlView& view) const override
    {
        // The actor is looked up first, so on false the caller's view is left exactly as it was.
        // The optional tests presence, not value: an actor numbered 0 still counts as found.
        const std::optional<int> actor = Views().CharacterViewActor(objId);
        if (!actor)
            return false;
        // Both fields are filled only from here on. ObjectInfo is a plain pointer without
        // ownership, so a caller must not keep it beyond the life of the entity view.
        view.Actor = *actor;
        // The view keeps its record alive.
        view.ObjectInfo = Views().CharacterViewObjectInfo(objId).get();
        return true;
    }
    void CreateNpcView(int objId) override { Views().CreateNpcView(objId); }
    void DestroyNpcView(int objId) override { Views().DestroyNpcView(objId); }

    void SyncPlayerSkill(CharacterInfo* character, int skillId, bool needStop, int count) override
    {
        // No null check is needed here or in the other Sync calls: the room client's contract is
        // that a null character sends nothing.
        Room().SyncPlayerSkill(character, skillId, needStop, count);
    }
    void SyncPlayerStopSkill(CharacterInfo* character, int skillId, int remainCount) override
    {
        Room().SyncPlayerStopSkill(character, skillId, remainCount);
    }
    void SyncGfxMoveControlStart(CharacterInfo* character, int id, bool isSkill) override
    {
        Room().SyncGfxMoveControlStart(character, id, isSkill);
    }
    void SyncGfxMoveControlStop(CharacterInfo* character, int id, bool isSkill) override
    {
        Room().SyncGfxMoveControlStop(character, id, isSkill);
    }
    void SyncSendImpact(CharacterInfo* sender, int impactId, int targetId, int skillId, int duration,
                        const ScriptRuntime::Vector3& senderPos, float senderDir, int hitCount,
                        std::int64_t hitCountId) override
    {
        // This only reports the impact to the room. Applying it on this client is the separate
        // SendImpactToCharacter call below, and neither triggers the other here.
        Room().SyncSendImpact(sender, impactId, targetId, skillId, duration, senderPos, senderDir, hitCount,
                              hitCountId);
    }
    // PvE stages (whose room the client simulates, and it takes no moves) and
    // pure-client scenes have no room server to hear the player's moves.
    void SendMessage(const MerrowgateMessage::Msg_CRC_Move& msg) override
    {
        // Either scene kind is enough to drop the message. It is not queued for later, and the
        // void return gives the caller no sign of it.
        if (!World().Scenes().IsPveScene() && !World().Scenes().IsPureClientScene())
            Room().SendMessage(msg);
    }
    // Nor to hear the target the camera chose.
    void SendMessage(const MerrowgateMessage::Msg_CRC_ChangeTarget& msg) override
    {
        if (!World().Scenes().IsPveScene() && !World().Scenes().IsPureClientScene())
            Room().SendMessage(msg);
    }
    // The dialog and summon messages have no scene test, so they reach the room client in PvE and
    // pure-client scenes too, unlike moves and targets.
    void SendMessage(const MerrowgateMessage::Msg_CR_DlgClosed& msg) override { Room().SendMessage(msg); }
    void SendMessage(const MerrowgateMessage::Msg_CRC_SummonNpc& msg) override { Room().SendMessage(msg); }

    // Gives 0 when there is no current role, so callers must not take 0 for a real guid.
    std::uint64_t CurrentRoleGuid() const override { return Environment::Instance().LobbyClient->CurrentRoleGuid(); }
    void SendStoryMessage(const std::string& msgId, const ObjectArray& args) override
    {
        // Goes to every running story, not to one chosen by the caller. With the null story
        // commands wired in, the message is dropped.
        Environment::Instance().StoryCommands->SendStoryMessage(msgId, args);
    }

    bool SendImpactToCharacter(CharacterInfo* sender, int impactId, int targetId, int skillId, int duration,
                               const ScriptRuntime::Vector3& srcPos, float dir) override
    {
        return ImpactSystem::Instance().SendImpactToCharacter(sender, impactId, targetId, skillId, duration, srcPos,
                                                              dir);
    }
    void OnGfxStopImpact(CharacterInfo* target, int impactId) override
    {
        ImpactSystem::Instance().OnGfxStopImpact(target, impactId);
    }

    std::shared_ptr<IGfxSkillOperations> GfxSkill() const override
    {
        // Built on the first call and then shared: every caller gets a pointer to the same
        // adapter. It holds the address of the skill system singleton, which it does not own.
        static const auto s_Operations = std::make_shared<GfxSkillSystemOperations>(&GfxSkillSystem::Instance());
        return s_Operations;
    }

private:
    static WorldSystem& World() { return WorldSystem::Instance(); }
    static IWorldRoomClient& Room() { return Environment::Instance().WorldRoomClient.Get(); }
    static IWorldViews& Views() { return Environment::Instance().WorldViews.Get(); }
};
}

// The class is hidden in the unnamed namespace, so other files reach it only through this
// function. The object is made on the first call, and the reference stays good until static
// destruction at exit.
IControlServices& WorldControlServicesInstance()
{
    static WorldControlServices s_Services;
    return s_Services;
}
