#pragma once
// The lobby's text frames and their handler table.  A frame is
// "id|json" or "id|json|base64(body)"; the id selects the table entry that
// names the body's message class and the handler, which runs on the logic
// thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Client/Lobby/JsonMessage.h"
#include "Common/Foundation/Delegate.h"

using JsonMessageHandlerDelegate = MyAction<const JsonMessage&>;

class JsonMessageDispatcher {
public:
    // Ids 0 to 356 have an entry; MaxNum itself has none.
    static constexpr std::int32_t TableSize = static_cast<std::int32_t>(JsonMessageID::MaxNum);
    // Deeper JSON is refused rather than parsed.
    static constexpr int MaxJsonDepth = 64;

    static JsonMessageDispatcher& Instance();

    // Creates the empty table; a second call does nothing.
    void Init();
    bool IsInitialized() const { return !m_Table.empty(); }

    // Sets the body class (or none) and the handler of an id, replacing what
    // was there.  Ignored for an id outside the table or before Init.
    void RegisterMessageHandler(std::int32_t id, const std::type_info* protoType, JsonMessageHandlerDelegate handler);
    // Whether a handler is registered for the id.
    bool HasHandler(std::int32_t id) const;
    // The registered handler as log lines name it ("Class::Method" and its
    // signature); empty without one.
    std::string HandlerText(std::int32_t id) const;

    // The frame text of a message.  A body that fails to encode, or a JSON
    // part that cannot be written, raises.
    static std::string BuildNodeMessage(const JsonMessage& msg);
    // The same, or none when the message cannot be written (a text that is
    // not UTF-8, a body that fails to encode): then the request is reported
    // failed, an error line naming it and "ge_lobby_request_failed" with its
    // id, so that whoever waits for its answer stops waiting.
    static std::optional<std::string> TryBuildNodeMessage(const JsonMessage& msg);

    // The id in front of a frame: the decimal digits before its first bar,
    // leading zeros allowed, within 32 bits; none when there are none, or
    // anything else stands there.  The one reader of a frame's id, for the
    // dispatcher and for the link's tracking of the answers it waits for.
    static std::optional<std::int32_t> FrameId(std::string_view frame);

    // The message a frame carries, as far as it decodes: nothing when the
    // frame has no id, else the id and, when they decode, the JSON part and
    // the body of the id's class.  Every failure is logged.
    std::optional<JsonMessage> DecodeJsonMessage(std::string_view frame) const;

    // Decodes a received frame and calls its id's handler; a throwing
    // handler is logged and the next frame goes on normally.
    void HandleNodeMessage(std::string_view frame) const;

    // A frame for a log line: its text when frame text is shown and the id
    // is not private, else its id and length.  The text shown has the values
    // of key, session, token, ticket and password fields masked as "***"
    // (names kept), a room key's body masked, and its JSON part and body
    // cut to their first 4,096 and 256 characters.
    std::string DescribeFrame(std::string_view frame) const;

    // Whether log lines show a frame's text (never for login and role
    // frames, which carry account names and device identities).
    void SetLogFrameText(bool show) { m_LogFrameText = show; }

private:
    struct Entry {
        const std::type_info* m_ProtoType = nullptr;
        JsonMessageHandlerDelegate m_Handler;
    };

    std::string Describe(std::int32_t id, std::string_view frame) const;
    const Entry* EntryOf(std::int32_t id) const;

    std::vector<Entry> m_Table;
    bool m_LogFrameText = false;
};
