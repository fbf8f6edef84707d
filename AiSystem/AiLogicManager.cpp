/*
 * Builds the registry of shared logic objects from a table of entries. Each entry passes a process
 * filter and is sent to the map it names, where its maker is called once; what was added is also
 * noted in registration order. One object serves every character that uses its id, so
 * per-character state belongs in the AI data records. A refused entry is logged and skipped, and
 * the rest still register.
 */
#include "AiSystem/AiLogicManager.h"

#include "AiSystem/AiLogicPvpUserClient.h"
#include "AiSystem/AiLogic_DropOut_AutoPick.h"
#include "AiSystem/AiLogic_FieldNpc_CommonMelee.h"
#include "AiSystem/AiLogic_FieldNpc_CommonRange.h"
#include "AiSystem/AiLogic_Npc_ActionDrive.h"
#include "AiSystem/AiLogic_PvpUser_Server.h"
#include "AiSystem/AiLogic_UserMirror_General.h"
#include "AiSystem/AiLogic_UserSelf_Autofight.h"
#include "AiSystem/AiLogic_UserSelf_General.h"
#include "AiSystem/AiLogic_User_Client.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/LogSystem.h"

namespace {

const char* MapName(AiLogicMap map)
{
    switch (map) {
    case AiLogicMap::Npc:
        return "npc";
    case AiLogicMap::User:
        return "user";
    case AiLogicMap::AlwaysClientNpc:
        return "always-client npc";
    case AiLogicMap::AlwaysClientUser:
        return "always-client user";
    }
    return "unknown";
}

// Lets one table serve both kinds of process: a ClientOnly entry registers when isClient is true,
// a ServerOnly one when it is false. A value outside the enum registers nowhere.
bool Applies(AiLogicSetting setting, bool isClient)
{
    switch (setting) {
    case AiLogicSetting::Always:
        return true;
    case AiLogicSetting::ClientOnly:
        return isClient;
    case AiLogicSetting::ServerOnly:
        return !isClient;
    }
    return false;
}

// Gives each user maker the same signature, returning the interface, so that its address fits
// AiLogicEntry::MakeUser.
template <class T>
std::unique_ptr<IUserStateLogic> MakeUser()
{
    return AbstractUserStateLogic::MakeLogic<T>();
}

template <class T>
std::unique_ptr<INpcStateLogic> MakeNpc()
{
    return AbstractNpcStateLogic::MakeLogic<T>();
}

// Shared by the four maps: L is the interface the map holds, and make is the matching pointer from
// the entry. Returns true only if the logic went in.
template <class L, class Make>
bool Add(std::unordered_map<int, std::unique_ptr<L>>& map, const AiLogicEntry& entry, Make make)
{
    // An entry that sets the maker of the other kind, such as MakeUser with AiLogicMap::Npc,
    // arrives here with a null make.
    if (!make) {
        LogSystem::Error("AiLogicManager: logic {0} has no maker for the {1} map", entry.Id, MapName(entry.Map));
        return false;
    }
    // Checked before make runs, so a duplicate never builds a second object and the first entry
    // keeps the id. The same id in two different maps is allowed.
    if (map.contains(entry.Id)) {
        LogSystem::Error("AiLogicManager: logic {0} is already registered in the {1} map", entry.Id,
                         MapName(entry.Map));
        return false;
    }
    std::unique_ptr<L> logic = make();
    if (!logic) {
        LogSystem::Error("AiLogicManager: logic {0} could not be made", entry.Id);
        return false;
    }
    map.emplace(entry.Id, std::move(logic));
    return true;
}

}

AiLogicManager& AiLogicManager::Instance()
{
    // Initialised once, by the first caller, so IsClient must already hold its final value by
    // then. The logics are made during this call; one that called Instance() from its constructor
    // would re-enter the initialisation, which is undefined.
    static AiLogicManager s_AiLogicManager(BuiltInLogics(), GlobalVariables::Instance().IsClient());
    return s_AiLogicManager;
}

const std::vector<AiLogicEntry>& AiLogicManager::BuiltInLogics()
{
    // The concrete logics add their rows here, in registration order.
    static const std::vector<AiLogicEntry> s_Entries = {
        // Field NPCs: the action-driven, melee and ranged logics.
        {AiLogic_Npc_ActionDrive::c_Id, AiLogicMap::Npc, AiLogicSetting::Always, &MakeNpc<AiLogic_Npc_ActionDrive>,
         nullptr},
        {AiLogic_FieldNpc_CommonMelee::c_Id, AiLogicMap::Npc, AiLogicSetting::Always,
         &MakeNpc<AiLogic_FieldNpc_CommonMelee>, nullptr},
        {AiLogic_FieldNpc_CommonRange::c_Id, AiLogicMap::Npc, AiLogicSetting::Always,
         &MakeNpc<AiLogic_FieldNpc_CommonRange>, nullptr},
        // Mirror user: a user that no player controls fights by itself.
        {AiLogic_UserMirror_General::c_Id, AiLogicMap::User, AiLogicSetting::Always, nullptr,
         &MakeUser<AiLogic_UserMirror_General>},
        // Client user, user-self general, auto-fight, user-self ranged and
        // drop-out auto-pick logics (the drop-out one belongs last).
        {10000, AiLogicMap::User, AiLogicSetting::ClientOnly, nullptr, &MakeUser<AiLogic_User_Client>},
        {10001, AiLogicMap::User, AiLogicSetting::Always, nullptr, &MakeUser<AiLogic_UserSelf_General>},
        {10002, AiLogicMap::User, AiLogicSetting::ClientOnly, nullptr, &MakeUser<AiLogic_UserSelf_Autofight>},
        {11000, AiLogicMap::User, AiLogicSetting::Always, nullptr, &MakeUser<AiLogic_UserSelfRange_General>},
        // PvP battle robots: the form of processes other than the client,
        // and the client's form.
        {AiLogic_PvpUser_Server::c_Id, AiLogicMap::User, AiLogicSetting::ServerOnly, nullptr,
         &MakeUser<AiLogic_PvpUser_Server>},
        {AiLogicPvpUserClient::c_Id, AiLogicMap::User, AiLogicSetting::ClientOnly, nullptr,
         &MakeUser<AiLogicPvpUserClient>},
        {1001, AiLogicMap::AlwaysClientNpc, AiLogicSetting::Always, &MakeNpc<AiLogic_DropOut_AutoPick>, nullptr},
    };
    return s_Entries;
}

AiLogicManager::AiLogicManager(const std::vector<AiLogicEntry>& entries, bool isClient)
{
    for (const AiLogicEntry& entry : entries) {
        if (Applies(entry.Setting, isClient))
            Register(entry);
    }
}

void AiLogicManager::Register(const AiLogicEntry& entry)
{
    bool added = false;
    switch (entry.Map) {
    case AiLogicMap::Npc:
        added = Add(m_NpcStateLogics, entry, entry.MakeNpc);
        break;
    case AiLogicMap::User:
        added = Add(m_UserStateLogics, entry, entry.MakeUser);
        break;
    case AiLogicMap::AlwaysClientNpc:
        added = Add(m_AlwaysClientNpcStateLogics, entry, entry.MakeNpc);
        break;
    case AiLogicMap::AlwaysClientUser:
        added = Add(m_AlwaysClientUserStateLogics, entry, entry.MakeUser);
        break;
    }
    // Only successes are noted, so RegistrationOrder matches the contents of the maps.
    if (added)
        m_Order.emplace_back(entry.Map, entry.Id);
}
