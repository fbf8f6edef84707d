/*
 * Turns message objects into room frames and back. A table filled once by Init ties message
 * classes to numbers: Encode looks up the number from the object's class, and Decode uses the
 * frame's first two bytes to find the class and the codec key for reading the rest. The lookups
 * neither lock nor call Init, so Init must have finished first; on an empty table Encode returns
 * nothing and Decode returns null. One codec serves all threads, while each thread encodes through
 * its own writer.
 */
#include "Client/Network/Serialize.h"

#include <algorithm>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/LogSystem.h"
#include "ProtobufSerializer/ProtoException.h"
#include "ProtobufSerializer/ProtobufSerializer.h"

namespace {
namespace Msg = MerrowgateMessage;

// What a frame's id decodes to: its class and the codec's key of the class.
struct Decodable {
    // Null marks an id without a class; Decode then returns null and logs nothing.
    const std::type_info* type = nullptr;
    // Stays -1 when there is no key; Decode tests for key >= 0 before it calls the codec.
    int key = -1;
};

// Three views of the same pairs, written together by RegisterIDName. The stored pointers stay
// valid because type_info objects live until the program ends.
struct IdTable {
    std::unordered_map<std::int32_t, const std::type_info*> idToType;
    std::unordered_map<std::type_index, std::int32_t> typeToId;
    // Indexed by the frame's two-byte id, so a frame's class is found
    // without hashing; filled with the table.
    std::vector<Decodable> byFrameId = std::vector<Decodable>(0x10000);
};

// Built at the first call, so it does not depend on the order in which globals of other files are
// set up.
IdTable& Table()
{
    static IdTable s_Table;
    return s_Table;
}

// Covers only the filling. RegisterIDName itself writes without a lock, so a direct call must not
// overlap lookups on other threads.
std::once_flag s_InitOnce;

// The encoder's scratch writer, one per thread, reused for every frame.
ProtoWriter& ThreadWriter()
{
    thread_local ProtoWriter s_Writer(4096);
    return s_Writer;
}

// The keys in the table come from this instance and Decode hands them back to it, so both places
// must go on using the same one.
const ProtobufSerializer& Codec()
{
    static const ProtobufSerializer s_Serializer;
    return s_Serializer;
}

void Register(std::int32_t id, const std::type_info& type) { Serialize::RegisterIDName(id, type); }

// The number travels in the frame, so the peer must pair the same numbers with the same messages.
// No id appears twice: a later line would replace the class of the earlier one.
void FillTable()
{
    Register(1, typeid(Msg::Msg_Ping));
    Register(2, typeid(Msg::Msg_Pong));
    Register(3, typeid(Msg::Msg_CR_ShakeHands));
    Register(4, typeid(Msg::Msg_RC_ShakeHands_Ret));
    Register(5, typeid(Msg::Msg_CR_Observer));
    Register(6, typeid(Msg::Msg_CRC_Create));
    Register(7, typeid(Msg::Msg_RC_Enter));
    Register(8, typeid(Msg::Msg_RC_Disappear));
    Register(9, typeid(Msg::Msg_RC_Dead));
    Register(10, typeid(Msg::Msg_RC_Revive));
    Register(11, typeid(Msg::Msg_CRC_Exit));
    Register(12, typeid(Msg::Msg_CRC_MoveStart));
    Register(13, typeid(Msg::Msg_CRC_MoveStop));
    Register(14, typeid(Msg::Msg_CRC_MoveMeetObstacle));
    Register(15, typeid(Msg::Msg_CRC_Face));
    Register(16, typeid(Msg::Msg_CRC_Skill));
    Register(17, typeid(Msg::Msg_CRC_StopSkill));
    Register(18, typeid(Msg::Msg_RC_CreateNpc));
    Register(19, typeid(Msg::Msg_RC_DestroyNpc));
    Register(20, typeid(Msg::Msg_RC_NpcEnter));
    Register(21, typeid(Msg::Msg_RC_NpcMove));
    Register(22, typeid(Msg::Msg_RC_NpcFace));
    Register(23, typeid(Msg::Msg_RC_NpcTarget));
    Register(24, typeid(Msg::Msg_RC_NpcSkill));
    Register(25, typeid(Msg::Msg_CRC_NpcStopSkill));
    Register(26, typeid(Msg::Msg_RC_NpcDead));
    Register(27, typeid(Msg::Msg_RC_NpcDisappear));
    Register(28, typeid(Msg::Msg_RC_SyncProperty));
    // 29 to 31 have no class, nor has 34 below; their slots stay empty and a frame with such an id
    // decodes to null.
    Register(32, typeid(Msg::Msg_RC_DebugSpaceInfo));
    Register(33, typeid(Msg::Msg_CR_SwitchDebug));
    Register(35, typeid(Msg::Msg_RC_SyncCombatStatisticInfo));
    Register(36, typeid(Msg::Msg_RC_PvpCombatInfo));
    Register(37, typeid(Msg::Msg_CRC_SendImpactToEntity));
    Register(38, typeid(Msg::Msg_CRC_StopGfxImpact));
    Register(39, typeid(Msg::Msg_RC_ImpactDamage));
    Register(40, typeid(Msg::Msg_RC_ImpactRage));
    Register(41, typeid(Msg::Msg_CRC_InteractObject));
    Register(42, typeid(Msg::Msg_RC_ControlObject));
    Register(43, typeid(Msg::Msg_RC_RefreshItemSkills));
    Register(44, typeid(Msg::Msg_RC_HighlightPrompt));
    Register(45, typeid(Msg::Msg_CR_Quit));
    Register(46, typeid(Msg::Msg_RC_UserMove));
    Register(47, typeid(Msg::Msg_RC_UserFace));
    Register(48, typeid(Msg::Msg_CR_UserMoveToPos));
    Register(49, typeid(Msg::Msg_CR_UserMoveToAttack));
    Register(50, typeid(Msg::Msg_RC_UpdateUserBattleInfo));
    Register(51, typeid(Msg::Msg_RC_MissionCompleted));
    Register(52, typeid(Msg::Msg_RC_ChangeScene));
    Register(53, typeid(Msg::Msg_RC_CampChanged));
    Register(54, typeid(Msg::Msg_RC_EnableInput));
    Register(55, typeid(Msg::Msg_RC_ShowUi));
    Register(56, typeid(Msg::Msg_RC_ShowWall));
    Register(57, typeid(Msg::Msg_RC_ShowDlg));
    Register(58, typeid(Msg::Msg_CR_DlgClosed));
    Register(59, typeid(Msg::Msg_RC_CameraLookat));
    Register(60, typeid(Msg::Msg_RC_CameraFollow));
    Register(61, typeid(Msg::Msg_CRC_GfxControlMoveStart));
    Register(62, typeid(Msg::Msg_CRC_GfxControlMoveStop));
    Register(63, typeid(Msg::Msg_CR_GiveUpBattle));
    Register(64, typeid(Msg::Msg_CR_DeleteDeadNpc));
    Register(65, typeid(Msg::Msg_RC_UpdateCoefficient));
    Register(66, typeid(Msg::Msg_RC_AdjustPosition));
    Register(67, typeid(Msg::Msg_RC_LockFrame));
    Register(68, typeid(Msg::Msg_RC_PlayAnimation));
    Register(69, typeid(Msg::Msg_RC_CameraYaw));
    Register(70, typeid(Msg::Msg_RC_CameraHeight));
    Register(71, typeid(Msg::Msg_RC_CameraDistance));
    Register(72, typeid(Msg::Msg_RC_SetBlockedShader));
    Register(73, typeid(Msg::Msg_RC_StartCountDown));
    Register(74, typeid(Msg::Msg_RC_PublishEvent));
    Register(75, typeid(Msg::Msg_RC_CameraEnable));
    Register(76, typeid(Msg::Msg_CR_HitCountChanged));
    Register(77, typeid(Msg::Msg_RC_SendGfxMessage));
    Register(78, typeid(Msg::Msg_RC_SendGfxMessageById));
    Register(79, typeid(Msg::Msg_RC_AddSkill));
    Register(80, typeid(Msg::Msg_RC_RemoveSkill));
    Register(81, typeid(Msg::Msg_RC_StopImpact));
    Register(82, typeid(Msg::Msg_CR_SyncCharacterGfxState));
    Register(83, typeid(Msg::Msg_CR_SummonPartner));
    Register(84, typeid(Msg::Msg_CRC_SummonNpc));
    Register(85, typeid(Msg::Msg_RC_SyncNpcOwnerId));
    Register(86, typeid(Msg::Msg_RC_DropNpc));
    Register(87, typeid(Msg::Msg_CR_PickUpNpc));
    Register(88, typeid(Msg::Msg_CR_GmCommand));
    Register(89, typeid(Msg::Msg_CR_UserRelive));
    Register(90, typeid(Msg::Msg_RC_SceneKillCount));
    Register(91, typeid(Msg::Msg_CR_ChooseMecha));
    Register(92, typeid(Msg::Msg_RC_ChooseMechaResult));
    Register(93, typeid(Msg::Msg_CR_EnterScene));
    Register(94, typeid(Msg::Msg_CRC_Move));
    Register(95, typeid(Msg::Msg_RC_EnterSceneResult));
    Register(96, typeid(Msg::Msg_RC_BattleInfo));
    Register(97, typeid(Msg::Msg_RC_SyncBattleResult));
    Register(98, typeid(Msg::Msg_CRC_MovePackage));
    Register(99, typeid(Msg::Msg_CRC_ChangeTarget));
    Register(100, typeid(Msg::Msg_CRC_SendImpactToEntityPackage));
    Register(101, typeid(Msg::Msg_RC_SyncPropertyPackage));
}
}  // namespace

// Threads that arrive during the filling wait for it, so true comes back only with a full table.
// If the filling throws, the exception reaches the caller and the next call tries again.
bool Serialize::Init()
{
    std::call_once(s_InitOnce, FillTable);
    return true;
}

void Serialize::RegisterIDName(std::int32_t id, const std::type_info& type)
{
    IdTable& table = Table();
    table.idToType[id] = &type;
    table.typeToId[std::type_index(type)] = id;
    // Other ids go into the two maps only, since two bytes cannot carry them. The codec key is
    // looked up here once, so Decode does not have to search for it per frame.
    if (id >= 0 && id < std::int32_t(table.byFrameId.size()))
        table.byFrameId[std::size_t(id)] = Decodable{&type, Codec().GetKeyImpl(type)};
}

std::int32_t Serialize::IdOf(const std::type_info& type)
{
    const IdTable& table = Table();
    auto it = table.typeToId.find(std::type_index(type));
    return it == table.typeToId.end() ? -1 : it->second;
}

// Reads the map and not byFrameId, so it also finds registered ids that do not fit a frame.
const std::type_info* Serialize::TypeOf(std::int32_t id)
{
    const IdTable& table = Table();
    auto it = table.idToType.find(id);
    return it == table.idToType.end() ? nullptr : it->second;
}

std::vector<std::int32_t> Serialize::Ids()
{
    std::vector<std::int32_t> ids;
    for (const auto& entry : Table().idToType)
        ids.push_back(entry.first);
    // The hash map yields its keys in no set order.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::optional<std::vector<std::uint8_t>> Serialize::Encode(const IExtensible& msg)
{
    // Relies on IExtensible being polymorphic, so that typeid gives the object's own class and not
    // the base.
    std::int32_t id = IdOf(typeid(msg));
    // -1 means a class without an id; an id above 0xFFFF would lose its upper bits in the two id
    // bytes.
    if (id < 0 || id > 0xFFFF)
        return std::nullopt;
    ProtoWriter& writer = ThreadWriter();
    // The writer is shared by all of this thread's frames, so the previous body has to go before
    // the next one is written.
    writer.Clear();
    Codec().Encode(msg, writer);
    // Belongs to the thread's writer and holds only until its next use, hence the copy into a
    // frame that the caller owns.
    std::span<const std::uint8_t> body = writer.Data();
    std::vector<std::uint8_t> frame(body.size() + 2);
    // High byte first, as Decode expects: id 94 gives 0 and 94, while id 300 would give 1 and 44.
    frame[0] = static_cast<std::uint8_t>((id >> 8) & 0xFF);
    frame[1] = static_cast<std::uint8_t>(id & 0xFF);
    std::copy(body.begin(), body.end(), frame.begin() + 2);
    return frame;
}

std::unique_ptr<IExtensible> Serialize::Decode(std::span<const std::uint8_t> frame)
{
    // Thrown before the try block, so Decode logs nothing for it. Exactly two bytes are enough;
    // the body is then empty.
    if (frame.size() < 2)
        throw ArgumentException(StringFormat("room frame of {0} bytes has no message id", frame.size()));
    // At most 255 * 256 + 255 = 65535, the last slot of byFrameId, so the index needs no range
    // check.
    std::int32_t id = frame[0] * 256 + frame[1];
    const Decodable& entry = Table().byFrameId[std::size_t(id)];
    const std::type_info* type = entry.type;
    if (!type)
        return nullptr;
    std::span<const std::uint8_t> body = frame.subspan(2);
    try {
        std::unique_ptr<IExtensible> msg;
        if (entry.key >= 0) {
            ProtoReader reader(body);
            msg = Codec().Deserialize(entry.key, reader);
        }
        // Reached when the class has no key or the codec gave back null. The caller gets the same
        // null as for an unknown id; only the log tells the two apart.
        if (!msg)
            LogSystem::Error("decode message error:can't find id {0} len({1}) !!!", id, body.size());
        return msg;
    } catch (const std::exception& e) {
        // The hand-shake carries the room key: its bytes stay out of the log.
        // The frame's bytes ({2}) come after the message and the stack.
        const bool isPrivate = type == &typeid(MerrowgateMessage::Msg_CR_ShakeHands);
        Boundary::LogCaught(e, "decode message error:id({0}) len({1}) {3}\n{4}\nData:\n{2}", id, body.size(),
                            isPrivate ? std::string("withheld, private frame") : Helper::CappedHexDump(body));
        // Passes on the same exception with its type intact, so callers still have to handle a bad
        // body themselves.
        throw;
    }
}
