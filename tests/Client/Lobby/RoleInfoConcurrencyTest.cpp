#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Client/Lobby/LobbyClient.h"

namespace {

// The writer keeps one invariant in each change: money, the friend count, the
// bag's total count and the corps' member count are all equal.  A reader that
// ever sees them differ saw a change half-way.
void Change(RoleInfo& role, int step)
{
    const auto guid = static_cast<std::uint64_t>(step);
    if (step % 3 == 2 && !role.m_Friends.Empty()) {
        const std::uint64_t first = role.m_Friends.begin()->first;
        role.m_Friends.Remove(first);
        role.m_Corps.Members.Remove(first);
        role.m_Items.erase(role.m_Items.begin());
    } else {
        role.m_Friends.TryAdd(guid, FriendInfo{guid, "friend " + std::to_string(step)});
        role.m_Corps.Members.TryAdd(guid, CorpsMemberInfo{guid, "member"});
        role.m_Items.push_back(std::make_unique<ItemDataInfo>(500 + step % 7, guid, 1));
    }
    role.m_Money = static_cast<int>(role.m_Friends.Size());
    role.m_Corps.Name = "corps " + std::to_string(step);
}

TEST(RoleInfoConcurrencyTest, AWindowReadingFriendsBagAndCorpsNeverSeesAChangeHalfWay)
{
    LobbyClient& client = LobbyClient::Instance();
    client.Reset();
    constexpr int c_Steps = 3000;
    std::atomic<bool> done{false};
    std::atomic<int> reads{0};
    std::atomic<int> torn{0};

    std::thread logic([&] {
        for (int step = 0; step < c_Steps; ++step) {
            if (step % 500 == 0) {
                // A new role enters: filled first, then made current.
                auto role = std::make_unique<RoleInfo>();
                role->m_Nickname = "role " + std::to_string(step);
                client.SetCurrentRole(std::move(role));
                continue;
            }
            auto lock = client.LockForWrite();
            Change(*client.CurrentRole(), step);
        }
        done = true;
    });
    std::thread window([&] {
        while (!done || reads == 0) {
            client.ReadRole([&](const RoleInfo& role) {
                std::size_t names = 0;
                for (const auto& [guid, f] : role.m_Friends)
                    names += f.Nickname.empty() ? 0 : 1;
                int bag = 0;
                for (const auto& item : role.m_Items)
                    bag += item->ItemNum();
                const std::size_t members = role.m_Corps.Members.Size();
                const std::string corps = role.m_Corps.Name;
                if (static_cast<int>(names) != role.m_Money || bag != role.m_Money ||
                    static_cast<int>(members) != role.m_Money)
                    ++torn;
                ++reads;
            });
        }
    });
    logic.join();
    window.join();

    EXPECT_EQ(torn.load(), 0);
    EXPECT_GT(reads.load(), 0);
    client.ReadRole([](const RoleInfo& role) { EXPECT_EQ(role.m_Nickname, "role 2500"); });
    client.Reset();
}

}  // namespace
