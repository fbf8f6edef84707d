// Feeds arbitrary bytes as one room frame (two-byte id, body) through the
// decoder and the handler table of a room client whose world is empty.
// Only the codec's failures may come out of the decoder; a handler may meet
// nothing in the world, and must not crash on any field values.
#include <cstddef>
#include <cstdint>
#include <span>

#include "Client/Network/NetworkSystem.h"
#include "Client/Network/RoomWorld.h"
#include "Client/Network/Serialize.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogSystem.h"

namespace {

// A scene without objects; every command is dropped.
class EmptyWorld final : public IRoomWorld {
public:
    void ReturnToLogin(bool) override { }
    // Whatever a handler queues is discarded without being called, so only the work done inside
    // the handler itself is exercised.
    void QueueAction(std::function<void()>) override { }
    void NotifyRoomServerConnected() override { }
    // The own id is fixed at 1 although GetPlayerSelf gives null. A message that carries id 1
    // therefore matches the own player, and the lookup for it still yields no object.
    std::int32_t PlayerSelfId() const override { return 1; }
    MechaInfo* GetPlayerSelf() override { return nullptr; }
    CharacterInfo* GetCharacterById(std::int32_t) override { return nullptr; }
    MechaInfo* GetMechaInfoById(std::int32_t) override { return nullptr; }
    EquipmentInfo* GetEquipmentById(std::int32_t) override { return nullptr; }
    // The creating calls return null like the lookups, so no message can fill the world for a
    // later one, and handlers meet a failed creation as well as a missing object.
    MechaInfo* CreateMechaSelf(const MerrowgateMessage::Msg_MechaInfo&, std::int32_t) override { return nullptr; }
    MechaInfo* CreateBattleRobotInfo(const MerrowgateMessage::Msg_MechaInfo&, std::int32_t) override { return nullptr; }
    NpcInfo* CreateNpc(std::int32_t, std::int32_t) override { return nullptr; }
    NpcInfo* CreateNpcByLinkId(std::int32_t, std::int32_t) override { return nullptr; }
    void DestroyCharacterById(std::int32_t) override { }
    void EnableRobotAi(MechaInfo&) override { }
    void InstallNpcSkillController(NpcInfo&) override { }
    NpcInfo* SummonNpc(const MerrowgateMessage::Msg_CRC_SummonNpc&) override { return nullptr; }
    void RecalcAttributes(CharacterInfo&) override { }
    // These answers are constant, so handler branches that need one of them to be true are not
    // entered.
    bool IsPveScene() const override { return false; }
    bool IsObserver() const override { return false; }
    bool IsFollowObserver() const override { return false; }
    std::int32_t FollowTargetId() const override { return 0; }
    // Stays 1 whatever SetMyCampId is given, so one input cannot change the camp that the next one
    // sees.
    std::int32_t MyCampId() const override { return 1; }
    void SetMyCampId(std::int32_t) override { }
    void SetSceneStartTime(std::int64_t) override { }
    void NotifyUserEnter() override { }
    void SetMechas(std::vector<MerrowgateMessage::Msg_RC_MechaInfo>, std::int32_t) override { }
    void SetCurMechaDead() override { }
    void RelivePlayer() override { }
    void SetNeedAskBattleResult(bool) override { }
    void SetTowerCampId(std::int32_t, std::int32_t, std::int32_t) override { }
    void ChangeScene(std::int32_t) override { }
    std::int32_t CitySceneId() const override { return 0; }
    void SetActivePartnerHpPercent(float) override { }
    void SyncGfxMechaInfo(std::int32_t) override { }
    void HighlightPrompt(std::int32_t, const std::vector<std::string>&) override { }
    void SetBlockedShader(std::uint32_t, float, float, std::uint32_t, float, float) override { }
    void SetEnableInput(bool) override { }
    // The argument array is taken by value, so a handler still builds it from the message fields
    // before it is dropped here.
    void PublishGfxEvent(const std::string&, const std::string&, ObjectArray) override { }
    void SendImpactToCharacter(CharacterInfo*, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                               const ScriptRuntime::Vector3&, float) override
    { }
    void StopImpactById(CharacterInfo&, std::int32_t) override { }
    std::int32_t ActorIdOf(std::int32_t) override { return 0; }
    std::shared_ptr<SharedGameObjectInfo> SharedInfoOf(std::int32_t) override { return nullptr; }
    void CreateMechaView(std::int32_t) override { }
    void CreateIndicator(std::int32_t) override { }
    void CreateNpcView(std::int32_t) override { }
    void DestroyUserView(std::int32_t, bool) override { }
    void DestroyNpcView(std::int32_t) override { }
    void SetViewVisible(std::int32_t, bool) override { }
    void AdjustCharacterPosition(std::int32_t, float, float, double, float) override { }
    void AdjustCharacterFaceDir(std::int32_t, float) override { }
    void PlayStoryAnimation(std::int32_t, std::int32_t, std::int64_t, bool) override { }
    void StopGfxImpact(std::int32_t, std::int32_t) override { }
    void UpdateSpaceInfoViews(const MerrowgateMessage::Msg_RC_DebugSpaceInfo&) override { }
};

// Built on the first input and shared by all later ones in the process. State that a handler
// leaves in the client carries over, so a failure may depend on the inputs that ran before it.
NetworkSystem& Client()
{
    // Static because the client is handed its address and is used again for each input. The client
    // itself is never deleted, so its destructor does not run at exit.
    static EmptyWorld s_World;
    static NetworkSystem* s_Client = [] {
        auto* client = new NetworkSystem();
        client->SetWorld(&s_World);
        client->Init();
        return client;
    }();
    return *s_Client;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    NetworkSystem& client = Client();
    std::unique_ptr<IExtensible> msg;
    // Only ClientException counts as a refusal. Another exception type leaves the function, and
    // the fuzzer reports it as a crash.
    try {
        msg = Serialize::Decode(std::span<const std::uint8_t>(data, size));
    } catch (const ClientException&) {
        return 0;  // a short frame or a body the codec refuses: dropped
    }
    // A null result without an exception also ends the input, and the dereferences below rely on
    // this test.
    if (!msg)
        return 0;
    // What decodes encodes again under the same id.
    auto frame = Serialize::Encode(*msg);
    // The test for an empty frame must come first, as the others dereference it. Only the two id
    // bytes are compared, not the body: a frame starting 01 2C must come back starting 01 2C.
    // Reading data[1] is in range because a short frame has already left through the catch.
    if (!frame || (*frame)[0] != data[0] || (*frame)[1] != data[1])
        std::abort();
    // Runs after the encoding check, so that check sees the message before a handler has had hold
    // of it. It also stands outside the try, so even a ClientException that comes out of Dispatch
    // is not taken for a refused frame.
    client.Dispatch(*msg);
    return 0;
}
