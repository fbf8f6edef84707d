/*
 * Carries out the GM keywords that scripts name. A Run body is entered through GmCommandBase once
 * GmCommandGate has let the command pass, and the bodies that dereference CurrentRole() rely on
 * that check. Lobby operations leave either as direct calls on LobbyNetworkSystem or as events on
 * the logic channel. The commands levelto, clearskills and addskill edit the role under the lobby
 * client's write lock and then the player's character, which may be absent. SendMailCommand has
 * ten holders of its own and calls the gate itself; RegisterGmCommands ties the classes to their
 * keywords.
 */
#include "Client/Story/GmCommands.h"

#include <malloc.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Client/Story/ClientStoryRegistration.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/OperateType.h"
#include "GameObjects/Skills/PresetInfo.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "ImpactSystem/ImpactSystem.h"
#include "StorySystem/StoryCommandManager.h"
#include "StorySystem/StoryInstance.h"

namespace {

// Both the published skill requests and the lookups in Presets and SubPos use this index, so they
// have to keep speaking of the same preset.
constexpr int c_PresetIndex = 0;

RoleInfo* CurrentRole() { return LobbyClient::Instance().CurrentRole(); }
// Null while the scene has no player character. The role gate does not cover this, so callers test
// the result themselves.
MechaInfo* PlayerSelf() { return WorldSystem::Instance().Characters().GetPlayerSelf(); }

// The lobby's request events, straight to their subscribers on this thread.
template <class... A, class... P>
void PublishToLobby(const LogicTopic<A...>& topic, P&&... values)
{
    // The topic's types and the arguments' types are deduced separately, so a caller may pass a
    // literal or a variable that is not exactly of the topic's type.
    GfxSystem::EventChannelForLogic().Publish(topic, std::forward<P>(values)...);
}

// The role's skill in the first preset's slot, or null.
const SkillInfo* SkillAtSlot(const RoleInfo& role, SlotPosition slot)
{
    // Empty entries are skipped and the first match wins. The returned pointer is owned by the
    // role's list and is good only as long as the record stays there; clearskills, for one,
    // empties that list.
    for (const auto& skill : role.Skills().m_SkillInfos) {
        if (skill && skill->Postions.Presets[c_PresetIndex] == slot)
            return skill.get();
    }
    return nullptr;
}

// Finds the role's first record of this id, mounted or not; null when the role has none. The
// pointer is borrowed in the same way as that of SkillAtSlot.
const SkillInfo* RoleSkill(const RoleInfo& role, int skillId)
{
    for (const auto& skill : role.Skills().m_SkillInfos) {
        if (skill && skill->SkillId == skillId)
            return skill.get();
    }
    return nullptr;
}

}  // namespace

// A command that needs no role passes even before one exists; for the others a null role means
// that Run is not called at all.
bool GmCommandGate::Allows(bool needsRole) { return !needsRole || CurrentRole() != nullptr; }

void SwitchDebugCommand::Run(StoryInstance&, StoryValueParam<>&) { WorldSystem::Instance().Missions().SwitchDebug(); }

void LobbyAddAssetsCommand::Run(StoryInstance&, StoryValueParam<int, int, int, int>& params)
{
    // Goes to the network system directly instead of through a topic; the four numbers keep the
    // script's order.
    LobbyNetworkSystem::Instance().AddAssets(params.Param1Value(), params.Param2Value(), params.Param3Value(),
                                             params.Param4Value());
}

void LobbyAddItemCommand::Run(StoryInstance&, StoryValueParam<int>& params)
{
    LobbyNetworkSystem::Instance().AddItem(params.Param1Value());
}

void LobbyResetDailyMissionsCommand::Run(StoryInstance&, StoryValueParam<>&)
{
    LobbyNetworkSystem::Instance().ResetDailyMissions();
}

void UpdateMaxUserCountCommand::Run(StoryInstance&, StoryValueParam<int, int, int>& params)
{
    LobbyNetworkSystem::Instance().UpdateMaxUserCount(params.Param1Value(), params.Param2Value(), params.Param3Value());
}

void SetNewbieFlagCommand::Run(StoryInstance&, StoryValueParam<int, int>& params)
{
    PublishToLobby(LogicTopics::GeSetNewbieFlag, params.Param1Value(), params.Param2Value());
}

void SetNewbieActionFlagCommand::Run(StoryInstance&, StoryValueParam<int, int>& params)
{
    PublishToLobby(LogicTopics::GeSetNewbieActionFlag, params.Param1Value(), params.Param2Value());
}

// Changes nothing: the keyword is accepted with its one parameter and only leaves a line in the
// log.
void MountEquipmentCommand::Run(StoryInstance&, StoryValueParam<int>& params)
{
    LogSystem::Info("mountequipment {0}: mounting an equipment by id is not a GM operation here", params.Param1Value());
}

void MountSkillCommand::Run(StoryInstance&, StoryValueParam<int, int>& params)
{
    // The slot is emptied first; the skill goes to the slot's first sub-position.
    const auto slot = static_cast<SlotPosition>(params.Param2Value());
    // With mountskill(101, 2) the unmount event carries preset 0, slot 2, sub-position 0, and the
    // mount event then carries preset 0, skill 101, slot 2, sub-position 0. Swapping the two lines
    // would empty the slot just filled.
    PublishToLobby(LogicTopics::GeUnmountSkill, c_PresetIndex, slot, 0);
    PublishToLobby(LogicTopics::GeMountSkill, c_PresetIndex, params.Param1Value(), slot, 0);
}

void UpgradeSkillCommand::Run(StoryInstance&, StoryValueParam<int>& params)
{
    PublishToLobby(LogicTopics::GeUpgradeSkill, c_PresetIndex, params.Param1Value(), true);
}

void UnlockSkillCommand::Run(StoryInstance&, StoryValueParam<int>& params)
{
    PublishToLobby(LogicTopics::GeUnlockSkill, c_PresetIndex, params.Param1Value());
}

// The script gives the skill, its slot and the target slot. For swapskill(101, 1, 2) with skill
// 205 in slot 2, the event carries 101 and 205, then slots 1 and 2, then the two sub-positions.
void SwapSkillCommand::Run(StoryInstance&, StoryValueParam<int, int, int>& params)
{
    // The missing values come from the role: the skill now in the target
    // slot, and the sub-positions both skills hold.
    const RoleInfo& role = *CurrentRole();
    const int sourceSkillId = params.Param1Value();
    const auto sourceSlot = static_cast<SlotPosition>(params.Param2Value());
    const auto targetSlot = static_cast<SlotPosition>(params.Param3Value());
    const SkillInfo* source = RoleSkill(role, sourceSkillId);
    const SkillInfo* target = SkillAtSlot(role, targetSlot);
    // An empty target slot is sent as skill id 0 with sub-position 0, and a source skill the role
    // does not have also gets sub-position 0. The source slot is the script's number and is not
    // compared with the record.
    PublishToLobby(LogicTopics::GeSwapSkill, c_PresetIndex, sourceSkillId, target ? target->SkillId : 0, sourceSlot,
                   targetSlot, source ? source->Postions.SubPos[c_PresetIndex] : 0,
                   target ? target->Postions.SubPos[c_PresetIndex] : 0);
}

void LiftSkillCommand::Run(StoryInstance&, StoryValueParam<int>& params)
{
    // Unlike the other skill requests here, this one carries no preset index, only the skill id.
    PublishToLobby(LogicTopics::GeLiftSkill, params.Param1Value());
}

void UpgradeItemCommand::Run(StoryInstance&, StoryValueParam<int, int>& params)
{
    PublishToLobby(LogicTopics::GeUpgradeItem, params.Param1Value(), params.Param2Value(), true);
}

void GetMailListCommand::Run(StoryInstance&, StoryValueParam<>&) { PublishToLobby(LogicTopics::GeGetMailList); }

void ReceiveMailCommand::Run(StoryInstance&, StoryValueParam<std::uint64_t>& params)
{
    PublishToLobby(LogicTopics::GeReceiveMail, params.Param1Value());
}

void CancelMatchCommand::Run(StoryInstance&, StoryValueParam<>&)
{
    // The match type is fixed, so the command cancels a Gow match request and no other kind.
    PublishToLobby(LogicTopics::GeCancelMatch, MatchSceneEnum::Gow);
}

void AddFriendCommand::Run(StoryInstance&, StoryValueParam<std::string>& params)
{
    PublishToLobby(LogicTopics::GeAddFriend, params.Param1Value());
}

void DelFriendCommand::Run(StoryInstance&, StoryValueParam<std::uint64_t>& params)
{
    PublishToLobby(LogicTopics::GeDeleteFriend, params.Param1Value());
}

void QueryFriendCommand::Run(StoryInstance&, StoryValueParam<int, std::string, int, int, int, int>& params)
{
    // The first number selects the query type by its enum value; the remaining five go on in
    // script order.
    PublishToLobby(LogicTopics::GeQueryFriendInfo, static_cast<QueryType>(params.Param1Value()), params.Param2Value(),
                   params.Param3Value(), params.Param4Value(), params.Param5Value(), params.Param6Value());
}

void LevelToCommand::Run(StoryInstance&, StoryValueParam<int>& params)
{
    const int level = params.Param1Value();
    {
        // The lock covers just the write to the role and is released at the end of this block,
        // before the character is touched.
        auto lock = LobbyClient::Instance().LockForWrite();
        CurrentRole()->m_Level = level;
    }
    // Role and character each hold a level, so both are set. Without a character in the scene the
    // role's level still changes.
    if (MechaInfo* self = PlayerSelf())
        self->SetLevel(level);
}

void FullCommand::Run(StoryInstance&, StoryValueParam<>&)
{
    MechaInfo* self = PlayerSelf();
    if (self == nullptr)
        return;
    // The maxima come from the character's actual property, and they are written as absolute
    // amounts, not added to what is left.
    const CharacterProperty& actual = self->Attributes().GetActualProperty();
    self->Vitals().SetHp(OT_Absolute, actual.HpMax());
    self->Vitals().SetEnergy(OT_Absolute, actual.EnergyMax());
    self->Vitals().SetRage(OT_Absolute, actual.RageMax());
}

void ClearSkillsCommand::Run(StoryInstance&, StoryValueParam<>&)
{
    {
        // The role's list and the character's skills are separate stores. Clearing only one would
        // leave the skills in the other.
        auto lock = LobbyClient::Instance().LockForWrite();
        CurrentRole()->Skills().m_SkillInfos.clear();
    }
    if (MechaInfo* self = PlayerSelf())
        self->GetSkillStateInfo().RemoveAllSkill();
}

void AddSkillCommand::Run(StoryInstance&, StoryValueParam<int>& params)
{
    // The character owns its skill records, so it gets its own of the same id and level.
    const int skillId = params.Param1Value();
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        // The role shares its record by shared_ptr while the character below takes sole ownership
        // of another, so a later change to one record does not show in the other. The list is not
        // searched first: adding an id twice gives two records, and RoleSkill finds the earlier.
        CurrentRole()->Skills().m_SkillInfos.push_back(std::make_shared<SkillInfo>(skillId, 0));
    }
    if (MechaInfo* self = PlayerSelf())
        self->GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(skillId, 0));
}

void ClearBuffsCommand::Run(StoryInstance&, StoryValueParam<>&)
{
    MechaInfo* self = PlayerSelf();
    if (self == nullptr)
        return;
    // The ids are gathered first and removed in a second loop, so that removal cannot disturb the
    // list while it is being walked. Impacts that are not activated are left alone.
    std::vector<int> active;
    for (const auto& impact : self->GetSkillStateInfo().GetAllImpact()) {
        if (impact && impact->m_IsActivated)
            active.push_back(impact->m_ImpactId);
    }
    for (int impactId : active)
        self->GetSkillStateInfo().RemoveImpact(impactId);
}

void AddBuffCommand::Run(StoryInstance&, StoryValueParam<int>& params)
{
    MechaInfo* self = PlayerSelf();
    // A current role does not imply a character in the scene, and without one there is nothing to
    // receive the impact.
    if (self == nullptr)
        return;
    ImpactSystem::Instance().SendImpactToCharacter(self, params.Param1Value(), self->GetId(), -1, 10000,
                                                   ScriptRuntime::Vector3{}, 0.0f);
}

void SetHdCommand::Run(StoryInstance&, StoryValueParam<int>& params)
{
    // Any number above 0 sends true; 0 and negative numbers send false.
    GfxSystem::Instance().Objects().SendMessage("GfxGameRoot", "SetHD", params.Param1Value() > 0);
}

void ShowHdCommand::Run(StoryInstance&, StoryValueParam<>&)
{
    GfxSystem::GfxLog("IsHD:{0}", MakeArgs(GlobalVariables::Instance().IsHD()));
}

void AllocMemoryCommand::Run(StoryInstance& instance, StoryValueParam<std::string, std::int64_t>& params)
{
    const std::int64_t size = params.Param2Value();
    // This has to come before the cast to size_t below, where a negative size would turn into a
    // huge one. Size 0 is allowed and stores an empty block.
    if (size < 0)
        return;
    // The limit is 67,108,864 bytes. A larger request is refused whole, not cut down, and a block
    // already stored under the name stays.
    if (size > GmLoadLimits::MaxAllocBytes) {
        LogSystem::Error("allocmemory {0}: {1} bytes refused, a block holds at most {2}", params.Param1Value(), size,
                         GmLoadLimits::MaxAllocBytes);
        return;
    }
    // The global variable is what keeps the block alive after the command ends, so without globals
    // nothing is allocated.
    StoryVariables* globals = instance.GlobalVariables();
    if (globals == nullptr)
        return;
    // The bytes sit in a shared std::any behind an object handle. Storing under a name already in
    // use replaces that variable's old value, and with it the variable's hold on an earlier block.
    auto block = std::make_shared<std::any>(std::vector<std::uint8_t>(static_cast<std::size_t>(size), 0));
    (*globals)[params.Param1Value()] = StoryObject::FromHandle(std::move(block));
}

void FreeMemoryCommand::Run(StoryInstance& instance, StoryValueParam<std::string>& params)
{
    // Erasing drops the variable's share of the block; the memory is freed once no other copy of
    // the handle remains. An unknown name erases nothing.
    if (StoryVariables* globals = instance.GlobalVariables())
        globals->erase(params.Param1Value());
    // Freed memory may stay in the process's heap, so the allocator is asked to hand unused pages
    // back to the system. It must follow the erase to include the block just freed.
    malloc_trim(0);
}

void ConsumeCpuCommand::Run(StoryInstance&, StoryValueParam<std::int64_t>& params)
{
    std::int64_t us = params.Param1Value();
    if (us <= 0)
        return;
    // Unlike allocmemory, an excessive request is shortened, not refused: 8,000,000 microseconds
    // logs a warning and waits 5,000,000.
    if (us > GmLoadLimits::MaxConsumeCpuUs) {
        LogSystem::Warn("consumecpu {0}: waits {1} microseconds, the most one call may", us,
                        GmLoadLimits::MaxConsumeCpuUs);
        us = GmLoadLimits::MaxConsumeCpuUs;
    }
    const std::int64_t start = TimeUtility::GetElapsedTimeUs();
    // Spins without sleeping, because the load on the processor is the point; nothing else runs on
    // this thread until the time has passed.
    while (TimeUtility::GetElapsedTimeUs() - start < us) { }
}

template <class F>
void SendMailCommand::ForEachHolder(F&& f)
{
    // This order is the parameter order of the script call, since Load hands out parameters by
    // counting along it. A holder moved or inserted here shifts all that follow.
    f(m_Receiver);
    f(m_Title);
    f(m_Text);
    f(m_ExpiryDate);
    f(m_LevelDemand);
    f(m_ItemId);
    f(m_ItemNum);
    f(m_Money);
    f(m_Gold);
    f(m_Stamina);
}

void SendMailCommand::Load(const ScriptableData::CallData& callData)
{
    // Nine parameters or fewer leave all the holders unread; from ten on, the first ten are read
    // and any extra ones ignored.
    if (callData.GetParamNum() <= 9)
        return;
    int i = 0;
    // The counter is captured by reference and advances once per holder, so the receiver takes
    // parameter 0 and the stamina parameter 9.
    ForEachHolder([&](auto& holder) { holder.InitFromDsl(*callData.GetParam(i++)); });
}

void SendMailCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    // Passes the iterator and the message arguments to the holders; the overload taking the
    // instance follows in UpdateVariables.
    ForEachHolder([&](auto& holder) { holder.Evaluate(iterator, args); });
}

void SendMailCommand::UpdateVariables(StoryInstance& instance)
{
    ForEachHolder([&](auto& holder) { holder.Evaluate(instance); });
}

bool SendMailCommand::ExecCommand(StoryInstance&, std::int64_t)
{
    // This class does not derive from GmCommandBase, so it has to ask the gate itself. False is
    // returned either way: the command is finished in this tick.
    if (!GmCommandGate::Allows(true))
        return false;
    // The expiry date is read as a number but sent as its decimal text.
    LobbyNetworkSystem::Instance().SendMail(
        m_Receiver.Value(), m_Title.Value(), m_Text.Value(), std::to_string(m_ExpiryDate.Value()),
        m_LevelDemand.Value(), m_ItemId.Value(), m_ItemNum.Value(), m_Money.Value(), m_Gold.Value(), m_Stamina.Value());
    return false;
}

// A new GM command needs a line here besides its class and its Run body; the keyword comes from
// the class.
void RegisterGmCommands()
{
    RegisterStoryCommand<SwitchDebugCommand>(SwitchDebugCommand::c_Keyword);
    RegisterStoryCommand<LobbyAddAssetsCommand>(LobbyAddAssetsCommand::c_Keyword);
    RegisterStoryCommand<LobbyAddItemCommand>(LobbyAddItemCommand::c_Keyword);
    RegisterStoryCommand<LobbyResetDailyMissionsCommand>(LobbyResetDailyMissionsCommand::c_Keyword);
    RegisterStoryCommand<UpdateMaxUserCountCommand>(UpdateMaxUserCountCommand::c_Keyword);
    RegisterStoryCommand<SetNewbieFlagCommand>(SetNewbieFlagCommand::c_Keyword);
    RegisterStoryCommand<SetNewbieActionFlagCommand>(SetNewbieActionFlagCommand::c_Keyword);
    RegisterStoryCommand<MountEquipmentCommand>(MountEquipmentCommand::c_Keyword);
    RegisterStoryCommand<MountSkillCommand>(MountSkillCommand::c_Keyword);
    RegisterStoryCommand<UpgradeSkillCommand>(UpgradeSkillCommand::c_Keyword);
    RegisterStoryCommand<UnlockSkillCommand>(UnlockSkillCommand::c_Keyword);
    RegisterStoryCommand<SwapSkillCommand>(SwapSkillCommand::c_Keyword);
    RegisterStoryCommand<LiftSkillCommand>(LiftSkillCommand::c_Keyword);
    RegisterStoryCommand<UpgradeItemCommand>(UpgradeItemCommand::c_Keyword);
    RegisterStoryCommand<GetMailListCommand>(GetMailListCommand::c_Keyword);
    RegisterStoryCommand<ReceiveMailCommand>(ReceiveMailCommand::c_Keyword);
    // SendMailCommand declares no c_Keyword, so its keyword is spelled out here and its factory is
    // handed to the manager directly.
    StoryCommandManager::Instance().RegisterCommandFactory(
        "sendmail", std::make_unique<StoryCommandFactoryHelper<SendMailCommand>>());
    RegisterStoryCommand<CancelMatchCommand>(CancelMatchCommand::c_Keyword);
    RegisterStoryCommand<AddFriendCommand>(AddFriendCommand::c_Keyword);
    RegisterStoryCommand<DelFriendCommand>(DelFriendCommand::c_Keyword);
    RegisterStoryCommand<QueryFriendCommand>(QueryFriendCommand::c_Keyword);
    RegisterStoryCommand<LevelToCommand>(LevelToCommand::c_Keyword);
    RegisterStoryCommand<FullCommand>(FullCommand::c_Keyword);
    RegisterStoryCommand<ClearSkillsCommand>(ClearSkillsCommand::c_Keyword);
    RegisterStoryCommand<AddSkillCommand>(AddSkillCommand::c_Keyword);
    RegisterStoryCommand<ClearBuffsCommand>(ClearBuffsCommand::c_Keyword);
    RegisterStoryCommand<AddBuffCommand>(AddBuffCommand::c_Keyword);
    RegisterStoryCommand<SetHdCommand>(SetHdCommand::c_Keyword);
    RegisterStoryCommand<ShowHdCommand>(ShowHdCommand::c_Keyword);
    RegisterStoryCommand<AllocMemoryCommand>(AllocMemoryCommand::c_Keyword);
    RegisterStoryCommand<FreeMemoryCommand>(FreeMemoryCommand::c_Keyword);
    RegisterStoryCommand<ConsumeCpuCommand>(ConsumeCpuCommand::c_Keyword);
}
