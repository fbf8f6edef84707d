#pragma once
// The GM commands: testing and administration powers (assets, items, mail,
// server limits, the role's level and skills, memory and processor load).
// They live in the shared registry, so scene stories may name them as well
// as GM scripts.  Most need a current role and do nothing without one.  Each
// finishes in the tick it runs.

#include <cstdint>
#include <string>

#include "StorySystem/AbstractStoryCommand.h"
#include "StorySystem/SimpleStoryCommandBase.h"
#include "StorySystem/StoryValue.h"

// The gate every GM command passes first: without a current role only the
// commands that need none act.
class GmCommandGate {
public:
    static bool Allows(bool needsRole);
};

// Bounds of the load-test commands.
struct GmLoadLimits {
    // One "allocmemory" block at most: a block of any size the script names
    // is zero-filled at once, and one beyond the device's memory gets the
    // client killed.
    static constexpr std::int64_t MaxAllocBytes = 64LL * 1024 * 1024;
    // One "consumecpu" wait at most: the logic thread stalls for all of it,
    // and a mistyped count would freeze the client for hours or days.
    static constexpr std::int64_t MaxConsumeCpuUs = 5'000'000;
};

// One GM command with a fixed tuple: the gate, then Run with the tuple.
template <class Derived, class Params, bool NeedsRole = true>
class GmCommandBase : public SimpleStoryCommandBase<Derived, Params> {
protected:
    bool ExecCommand(StoryInstance& instance, Params& params, std::int64_t) final
    {
        if (GmCommandGate::Allows(NeedsRole))
            static_cast<Derived*>(this)->Run(instance, params);
        return false;
    }
};

// One line per command: class, keyword, whether it needs a current role, tuple.
#define GM_COMMAND(Class, Keyword, NeedsRole, ...)                                                                     \
    class Class final : public GmCommandBase<Class, __VA_ARGS__, NeedsRole> {                                          \
    public:                                                                                                            \
        static constexpr const char* c_Keyword = Keyword;                                                              \
        void Run(StoryInstance& instance, __VA_ARGS__& params);                                                        \
    }

GM_COMMAND(SwitchDebugCommand, "switchdebug", false, StoryValueParam<>);
GM_COMMAND(LobbyAddAssetsCommand, "lobbyaddassets", true, StoryValueParam<int, int, int, int>);
GM_COMMAND(LobbyAddItemCommand, "lobbyadditem", true, StoryValueParam<int>);
GM_COMMAND(LobbyResetDailyMissionsCommand, "lobbyresetmission", true, StoryValueParam<>);
GM_COMMAND(UpdateMaxUserCountCommand, "updatemaxusercount", true, StoryValueParam<int, int, int>);
GM_COMMAND(SetNewbieFlagCommand, "setnewbieflag", true, StoryValueParam<int, int>);
GM_COMMAND(SetNewbieActionFlagCommand, "setnewbieactionflag", true, StoryValueParam<int, int>);
GM_COMMAND(MountEquipmentCommand, "mountequipment", true, StoryValueParam<int>);
GM_COMMAND(MountSkillCommand, "mountskill", true, StoryValueParam<int, int>);
GM_COMMAND(UpgradeSkillCommand, "upgradeskill", true, StoryValueParam<int>);
GM_COMMAND(UnlockSkillCommand, "unlockskill", true, StoryValueParam<int>);
GM_COMMAND(SwapSkillCommand, "swapskill", true, StoryValueParam<int, int, int>);
GM_COMMAND(LiftSkillCommand, "liftskill", true, StoryValueParam<int>);
GM_COMMAND(UpgradeItemCommand, "upgradeitem", true, StoryValueParam<int, int>);
GM_COMMAND(GetMailListCommand, "getmaillist", true, StoryValueParam<>);
GM_COMMAND(ReceiveMailCommand, "receivemail", true, StoryValueParam<std::uint64_t>);
GM_COMMAND(CancelMatchCommand, "cancelmatch", true, StoryValueParam<>);
GM_COMMAND(AddFriendCommand, "addfriend", true, StoryValueParam<std::string>);
GM_COMMAND(DelFriendCommand, "delfriend", true, StoryValueParam<std::uint64_t>);
GM_COMMAND(QueryFriendCommand, "queryfriend", true, StoryValueParam<int, std::string, int, int, int, int>);
GM_COMMAND(LevelToCommand, "levelto", true, StoryValueParam<int>);
GM_COMMAND(FullCommand, "full", true, StoryValueParam<>);
GM_COMMAND(ClearSkillsCommand, "clearskills", true, StoryValueParam<>);
GM_COMMAND(AddSkillCommand, "addskill", true, StoryValueParam<int>);
GM_COMMAND(ClearBuffsCommand, "clearbuffs", true, StoryValueParam<>);
GM_COMMAND(AddBuffCommand, "addbuff", true, StoryValueParam<int>);
GM_COMMAND(SetHdCommand, "sethd", true, StoryValueParam<int>);
GM_COMMAND(ShowHdCommand, "showhd", true, StoryValueParam<>);
GM_COMMAND(AllocMemoryCommand, "allocmemory", false, StoryValueParam<std::string, std::int64_t>);
GM_COMMAND(FreeMemoryCommand, "freememory", false, StoryValueParam<std::string>);
GM_COMMAND(ConsumeCpuCommand, "consumecpu", false, StoryValueParam<std::int64_t>);

#undef GM_COMMAND

// sendmail(receiver, title, text, expiry date, level demand, item id, item
// count, money, gold, stamina): all ten or nothing is read; a call with
// fewer sends its request with every value unset.
class SendMailCommand final : public StoryCommandBase<SendMailCommand> {
protected:
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::CallData& callData) override;

private:
    template <class F>
    void ForEachHolder(F&& f);

    StoryValue<std::string> m_Receiver;
    StoryValue<std::string> m_Title;
    StoryValue<std::string> m_Text;
    StoryValue<std::int32_t> m_ExpiryDate;
    StoryValue<std::int32_t> m_LevelDemand;
    StoryValue<std::int32_t> m_ItemId;
    StoryValue<std::int32_t> m_ItemNum;
    StoryValue<std::int32_t> m_Money;
    StoryValue<std::int32_t> m_Gold;
    StoryValue<std::int32_t> m_Stamina;
};
