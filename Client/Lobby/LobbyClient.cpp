/*
 * Keeps the session's single LobbyClient and swaps its role and account data under the write lock.
 * LockForWrite records the writing thread, and RoleWriteLock::unlock erases that record as it
 * frees the mutex. EnterRole fills a role, passes it to SetCurrentRole and then locks again for
 * the attack level.
 */
#include "Client/Lobby/LobbyClient.h"

#include "Common/Foundation/LogSystem.h"

LobbyClient& LobbyClient::Instance()
{
    static LobbyClient s_Instance;
    return s_Instance;
}

void RoleWriteLock::unlock()
{
    if (!m_Client)
        return;
    // Cleared while the mutex is still held; later, it could erase the id of the next writer.
    m_Client->m_Writer.store(std::thread::id{});
    m_Client->m_Lock.unlock();
    m_Client = nullptr;
}

LobbyClient::WriteLock LobbyClient::LockForWrite() const
{
    // A thread that already holds the lock gets an empty guard whose unlock does nothing, so the
    // outer guard stays in charge.
    if (HoldsWriteLock())
        return WriteLock();
    m_Lock.lock();
    m_Writer.store(std::this_thread::get_id());
    return WriteLock(this);
}

RoleInfo& LobbyClient::EnterRole(const MerrowgateMessage::Msg_LC_RoleEnterResult& msg)
{
    // Filled before it is shared, so readers never see a half-filled role.
    auto role = std::make_unique<RoleInfo>();
    role->LoadFromRoleEnterResult(msg);
    RoleInfo& entered = SetCurrentRole(std::move(role));
    WriteLock lock = LockForWrite();
    entered.UpdateCommonAttackLevel();
    return entered;
}

RoleInfo& LobbyClient::SetCurrentRole(std::unique_ptr<RoleInfo> role)
{
    if (!role) {
        LogSystem::Error("SetCurrentRole: no role given; an empty role is made current");
        role = std::make_unique<RoleInfo>();
    }
    // Declared outside the block, so the replaced role is destroyed after the lock is released.
    std::unique_ptr<RoleInfo> old;
    {
        WriteLock lock = LockForWrite();
        old = std::move(m_CurrentRole);
        m_CurrentRole = std::move(role);
    }
    return *m_CurrentRole;
}

bool LobbyClient::LoadRoleList(const MerrowgateMessage::Msg_LC_RoleListResult& msg)
{
    WriteLock lock = LockForWrite();
    return m_AccountInfo.LoadRoleList(msg);
}

void LobbyClient::Reset()
{
    // Declared before the lock and therefore destroyed after it.
    std::unique_ptr<RoleInfo> old;
    WriteLock lock = LockForWrite();
    old = std::move(m_CurrentRole);
    m_AccountInfo = AccountInfo{};
    m_DeviceInfo = DeviceInfo{};
}

RoleInfo& AccountInfo::AddPlayer(std::uint64_t guid, const std::string& nickname, int heroId, int level)
{
    auto role = std::make_unique<RoleInfo>();
    role->m_Guid = guid;
    role->m_Nickname = nickname;
    role->m_HeroId = heroId;
    role->m_Level = level;
    Players.push_back(std::move(role));
    return *Players.back();
}

const RoleInfo* AccountInfo::GetPlayer(int index) const
{
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= Players.size())
        return nullptr;
    return Players[static_cast<std::size_t>(index)].get();
}
