#pragma once
// The player data of the lobby session: the device, the account with its
// role list, and the role in play.
//
// Threads: the logic thread is the only writer.  Every change to the current
// role, the account or the device (a result handler, a logic-channel
// subscriber, the role enter) is made while holding LockForWrite(); the
// logic thread reads without a lock.  Any other thread (the windows on the
// main thread) reads only inside ReadRole / ReadAccount, which hold the
// shared side of the same lock for the length of the callback, and copies
// out what it keeps.  docs/CONVENTIONS.md, "Player data", has the rule.

#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

#include "Client/Lobby/RoleInfo.h"

namespace MerrowgateMessage {
class Msg_LC_RoleListResult;
}

struct DeviceInfo {
    std::string m_DeviceUserId;
    std::string m_ClientVersion;
    std::string m_System;
    std::string m_Ip;
    std::string m_Channel;
};

class AccountInfo {
public:
    // For a result of 0, replaces Players by the answer's roles (guid,
    // nickname, hero id, level) in the answer's order; any other result
    // changes nothing and answers false.
    bool LoadRoleList(const MerrowgateMessage::Msg_LC_RoleListResult& msg);
    // A role made by the create answer, appended to the list.
    RoleInfo& AddPlayer(std::uint64_t guid, const std::string& nickname, int heroId, int level);
    // The role at that index of the list, or null.
    const RoleInfo* GetPlayer(int index) const;

    std::string m_Account;
    int m_LogicServerId = 0;
    // The account's roles in the order of the lobby's role list.
    std::vector<std::unique_ptr<RoleInfo>> Players;
};

class LobbyClient {
public:
    using WriteLock = std::unique_lock<std::shared_mutex>;

    static LobbyClient& Instance();
    LobbyClient(const LobbyClient&) = delete;
    LobbyClient& operator=(const LobbyClient&) = delete;

    // ---- logic thread
    // The role in play, or null before a role entered.  Logic thread only.
    RoleInfo* CurrentRole() const { return m_CurrentRole.get(); }
    AccountInfo& GetAccountInfo() { return m_AccountInfo; }
    const AccountInfo& GetAccountInfo() const { return m_AccountInfo; }
    DeviceInfo& GetDeviceInfo() { return m_DeviceInfo; }
    const DeviceInfo& GetDeviceInfo() const { return m_DeviceInfo; }

    // Held by every logic-side writer for the length of its change.
    [[nodiscard]] WriteLock LockForWrite() const { return WriteLock(m_Lock); }

    // Builds the role from the role-enter result and makes it current (under
    // the write lock; the caller must not hold it).  Returns the new role.
    RoleInfo& EnterRole(const MerrowgateMessage::Msg_LC_RoleEnterResult& msg);
    // Makes a filled role current, replacing the one before (under the write
    // lock; the caller must not hold it).
    RoleInfo& SetCurrentRole(std::unique_ptr<RoleInfo> role);
    // AccountInfo::LoadRoleList under the write lock (the caller must not hold it).
    bool LoadRoleList(const MerrowgateMessage::Msg_LC_RoleListResult& msg);
    // No role, no account, no device (quitting, and between tests).
    void Reset();

    // ---- any thread
    // Calls read(const RoleInfo&) under the shared lock when a role is in
    // play; false (and no call) when there is none.  Copy out what you keep:
    // no pointer or reference into the role outlives the callback.
    template <typename F>
    bool ReadRole(F&& read) const
    {
        std::shared_lock lock(m_Lock);
        if (!m_CurrentRole)
            return false;
        read(static_cast<const RoleInfo&>(*m_CurrentRole));
        return true;
    }
    // Calls read(const AccountInfo&, const DeviceInfo&) under the shared lock.
    template <typename F>
    void ReadAccount(F&& read) const
    {
        std::shared_lock lock(m_Lock);
        read(static_cast<const AccountInfo&>(m_AccountInfo), static_cast<const DeviceInfo&>(m_DeviceInfo));
    }
    bool HasCurrentRole() const
    {
        std::shared_lock lock(m_Lock);
        return m_CurrentRole != nullptr;
    }

private:
    LobbyClient() = default;

    mutable std::shared_mutex m_Lock;
    std::unique_ptr<RoleInfo> m_CurrentRole;
    AccountInfo m_AccountInfo;
    DeviceInfo m_DeviceInfo;
};
