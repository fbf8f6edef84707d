#pragma once
// The chat channels and the holder of the current private-chat partner,
// which the chat window, the name pop-ups and the friend window set.  The
// partner survives every window; nothing clears it but a window choosing
// another.  Main thread.

#include <cstdint>
#include <string>
#include <string_view>

// The channel of "ge_send_chat" and "ge_chat_add_msg".
enum class ChatType : std::int32_t {
    CT_NONE = 0,
    CT_WORLD = 1,
    CT_PRIVATE = 2,
    CT_TEAM = 3,
    CT_CORPS = 4,
    CT_COUNT = 5
};

// The record of one chat message; no window keeps these (the lists are rows).
enum class ChatMsgType : std::int32_t {
    CMT_NONE = 0,
    CMT_WORLD = 1,
    CMT_PRIVATE = 2,
    CMT_TEAM = 3,
    CMT_CORPS = 4,
    CMT_SYSTEM = 5,
    CMT_COUNT = 6
};

struct ChatMsgInfo {
    ChatMsgType Type = ChatMsgType::CMT_NONE;
    std::uint64_t SenderGuid = 0;
    std::uint64_t TargetGuid = 0;
    std::string Content;
};

// The chat window's channels by index: world, corps, team, private.
namespace ChatChannel {
inline constexpr int c_World = 0;
inline constexpr int c_Corps = 1;
inline constexpr int c_Team = 2;
inline constexpr int c_Private = 3;
inline constexpr int c_Count = 4;

// The channel a message type is shown in; -1 for CT_NONE (dropped) and for
// negative types.  Types of 5 and more show in the world channel.
int FromType(std::int32_t type);
// The type a channel sends.
ChatType SendType(int channel);
// The channel mark of a row: "[世界]", "[军团]", "[队伍]", "[私聊]"; above 3 the
// world's.
std::string_view Mark(int channel);
}

class ChatSystem {
public:
    static ChatSystem& Instance();

    std::uint64_t CurPrivateTarget() const { return m_CurPrivateTarget; }
    void SetCurPrivateTarget(std::uint64_t guid) { m_CurPrivateTarget = guid; }

private:
    ChatSystem() = default;
    std::uint64_t m_CurPrivateTarget = 0;
};
