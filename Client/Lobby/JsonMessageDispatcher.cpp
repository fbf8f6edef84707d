#include "Client/Lobby/JsonMessageDispatcher.h"

#include <algorithm>
#include <charconv>

#include "Client/Lobby/Base64.h"
#include "Client/Lobby/ProtoNetEncoding.h"
#include "Common/Foundation/AsciiCase.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/LogLevel.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"

namespace {

constexpr char Separator = '|';

// Frames whose text must never reach the log.
bool IsPrivateFrame(std::int32_t id)
{
    switch (static_cast<JsonMessageID>(id)) {
    case JsonMessageID::VersionVerify:
    case JsonMessageID::DirectLogin:
    case JsonMessageID::AccountLoginResult:
    case JsonMessageID::QueryQueueingCount:
    case JsonMessageID::AccountLogout:
    case JsonMessageID::RoleList:
    case JsonMessageID::RoleListResult:
    case JsonMessageID::CreateNickname:
    case JsonMessageID::CreateNicknameResult:
    case JsonMessageID::CreateRole:
    case JsonMessageID::CreateRoleResult:
    case JsonMessageID::RoleEnter:
    case JsonMessageID::RoleEnterResult:
    case JsonMessageID::DeleteRole:
        return true;
    default:
        return false;
    }
}

// Frames whose body carries a room key (the key itself, or the match key a
// cleared stage names): in a logged frame the body is masked.
bool CarriesRoomKey(std::int32_t id)
{
    switch (static_cast<JsonMessageID>(id)) {
    case JsonMessageID::StartGameResult:
    case JsonMessageID::ReplyEnterBattleRoom:
    case JsonMessageID::StageClear:
        return true;
    default:
        return false;
    }
}

constexpr std::string_view Masked = "***";
// A logged frame shows at most this much of its JSON part and of its body.
constexpr std::size_t LoggedJsonChars = 4096;
constexpr std::size_t LoggedBodyChars = 256;

// JSON keys whose values are keys or session values, in any letter case:
// a name that ends in "key", or that holds "session", "token", "ticket" or
// "password".
bool IsSecretKeyName(std::string_view name)
{
    std::string lower = AsciiCase::ToLower(name);
    if (lower.ends_with("key"))
        return true;
    for (std::string_view word : {"session", "token", "ticket", "password"})
        if (lower.find(word) != std::string::npos)
            return true;
    return false;
}

bool HoldsSecret(const nlohmann::ordered_json& value)
{
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it)
            if (IsSecretKeyName(it.key()) || HoldsSecret(it.value()))
                return true;
    } else if (value.is_array()) {
        for (const auto& element : value)
            if (HoldsSecret(element))
                return true;
    }
    return false;
}

void MaskSecrets(nlohmann::ordered_json& value)
{
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (IsSecretKeyName(it.key()))
                it.value() = Masked;
            else
                MaskSecrets(it.value());
        }
    } else if (value.is_array()) {
        for (auto& element : value)
            MaskSecrets(element);
    }
}

// The deepest nesting of arrays and objects in a JSON text, brackets inside
// strings not counted.  On any prefix the parser accepts this is the depth
// it reaches, so a text within the limit by this count needs no parse that
// watches its depth.
int NestingDepth(std::string_view text)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// How many opening brackets the text holds, in strings or not: at least
// its nesting depth.  A plain count, which the compiler vectorises, where
// NestingDepth follows every string.
std::size_t OpeningBrackets(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text)
        count += std::size_t(c == '[') + std::size_t(c == '{');
    return count;
}

// A JSON text parsed without exceptions (a failure is a discarded value);
// tooDeep when it nests beyond the dispatcher's limit.  Almost every frame
// holds fewer brackets than the limit, and so needs no depth of its own.
template <class Json>
Json ParseWithinDepth(std::string_view text, bool& tooDeep)
{
    tooDeep = false;
    if (OpeningBrackets(text) <= std::size_t(JsonMessageDispatcher::MaxJsonDepth) ||
        NestingDepth(text) <= JsonMessageDispatcher::MaxJsonDepth)
        return Json::parse(text.begin(), text.end(), nullptr, false);
    typename Json::parser_callback_t limitDepth = [&tooDeep](int depth, typename Json::parse_event_t, Json&) {
        if (depth > JsonMessageDispatcher::MaxJsonDepth)
            tooDeep = true;
        return !tooDeep;
    };
    return Json::parse(text.begin(), text.end(), limitDepth, false);
}

// At most limit bytes of the text, cut before a character that would not
// fit whole, and how many bytes were left out.
std::string Capped(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit)
        return std::string(text);
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return StringFormat("{0}... {1} more bytes", text.substr(0, cut), text.size() - cut);
}

// The JSON part as a log line shows it: secret values masked, the field
// names kept; a part that does not parse is left out, since no field of it
// can be told apart.
std::string LoggedJson(std::string_view json)
{
    bool tooDeep = false;
    nlohmann::ordered_json data = ParseWithinDepth<nlohmann::ordered_json>(json, tooDeep);
    if (tooDeep || data.is_discarded())
        return StringFormat("<JSON part of {0} bytes that does not parse>", json.size());
    if (!HoldsSecret(data))
        return Capped(json, LoggedJsonChars);
    MaskSecrets(data);
    return Capped(data.dump(), LoggedJsonChars);
}

// The decimal id: digits only, within 32 bits.
std::optional<std::int32_t> ParseId(std::string_view text)
{
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int32_t id = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return id;
}

// The JSON part of a message: an object, or null.
nlohmann::json ParseJsonPart(std::string_view text)
{
    bool tooDeep = false;
    nlohmann::json data = ParseWithinDepth<nlohmann::json>(text, tooDeep);
    if (tooDeep)
        throw ArgumentException(
            StringFormat("JSON part nests deeper than {0} levels", JsonMessageDispatcher::MaxJsonDepth));
    if (data.is_discarded())
        throw ArgumentException(StringFormat("JSON part of {0} bytes does not parse", text.size()));
    if (!data.is_object() && !data.is_null())
        throw ArgumentException(StringFormat("JSON part holds a value of type {0}, not an object", data.type_name()));
    return data;
}

// Where the body begins: the last bar, when only base64 follows it.  A JSON
// object ends with "}", which base64 never holds, so a bar inside a JSON
// string is never taken for the body's.
std::size_t BodySeparator(std::string_view rest)
{
    // A frame without a body ends with its JSON object's brace: no search.
    if (!rest.empty() && rest.back() == '}')
        return std::string_view::npos;
    std::size_t bar = rest.rfind(Separator);
    if (bar == std::string_view::npos)
        return bar;
    return Base64::IsBase64Text(rest.substr(bar + 1)) ? bar : std::string_view::npos;
}

}  // namespace

JsonMessageDispatcher& JsonMessageDispatcher::Instance()
{
    static JsonMessageDispatcher s_Instance;
    return s_Instance;
}

void JsonMessageDispatcher::Init()
{
    if (IsInitialized())
        return;
    m_Table.resize(TableSize);
}

void JsonMessageDispatcher::RegisterMessageHandler(std::int32_t id, const std::type_info* protoType,
                                                   JsonMessageHandlerDelegate handler)
{
    if (!IsInitialized() || id < 0 || id >= TableSize)
        return;
    m_Table[id] = Entry{protoType, std::move(handler)};
}

const JsonMessageDispatcher::Entry* JsonMessageDispatcher::EntryOf(std::int32_t id) const
{
    return id >= 0 && id < static_cast<std::int32_t>(m_Table.size()) ? &m_Table[id] : nullptr;
}

bool JsonMessageDispatcher::HasHandler(std::int32_t id) const
{
    const Entry* entry = EntryOf(id);
    return entry != nullptr && !entry->m_Handler.IsEmpty();
}

std::string JsonMessageDispatcher::HandlerText(std::int32_t id) const
{
    const Entry* entry = EntryOf(id);
    if (entry == nullptr || entry->m_Handler.IsEmpty())
        return {};
    return entry->m_Handler.MethodText();
}

std::string JsonMessageDispatcher::BuildNodeMessage(const JsonMessage& msg)
{
    std::string frame = std::to_string(msg.m_ID);
    frame.push_back(Separator);
    frame += msg.m_JsonData.dump();
    if (msg.m_ProtoData) {
        frame.push_back(Separator);
        frame += Base64::Encode(ProtoNetEncoding::Encode(*msg.m_ProtoData));
    }
    return frame;
}

std::optional<std::string> JsonMessageDispatcher::TryBuildNodeMessage(const JsonMessage& msg)
{
    try {
        return BuildNodeMessage(msg);
    } catch (const std::exception& e) {
        LogSystem::Error("Lobby request {0} ({1}) not sent: it cannot be written: {2}", msg.m_ID,
                         std::string(JsonMessageIDName(static_cast<JsonMessageID>(msg.m_ID))), ExceptionMessage(e));
        GfxSystem::PublishGfxEvent(GfxTopics::GeLobbyRequestFailed, msg.m_ID);
        return std::nullopt;
    }
}

std::string JsonMessageDispatcher::Describe(std::int32_t id, std::string_view frame) const
{
    if (!m_LogFrameText || IsPrivateFrame(id))
        return StringFormat("id({0}) len({1})", id, frame.size());
    std::size_t idEnd = frame.find(Separator);
    if (idEnd == std::string_view::npos)
        return LoggedJson(frame);
    std::string text(frame.substr(0, idEnd + 1));
    std::string_view rest = frame.substr(idEnd + 1);
    std::size_t bodyBar = BodySeparator(rest);
    text += LoggedJson(rest.substr(0, bodyBar));
    if (bodyBar != std::string_view::npos) {
        text.push_back(Separator);
        std::string_view body = rest.substr(bodyBar + 1);
        text += CarriesRoomKey(id) ? std::string(Masked) : Capped(body, LoggedBodyChars);
    }
    return text;
}

std::optional<std::int32_t> JsonMessageDispatcher::FrameId(std::string_view frame)
{
    const std::size_t idEnd = frame.find(Separator);
    if (idEnd == std::string_view::npos)
        return std::nullopt;
    return ParseId(frame.substr(0, idEnd));
}

std::string JsonMessageDispatcher::DescribeFrame(std::string_view frame) const
{
    return Describe(FrameId(frame).value_or(-1), frame);
}

std::optional<JsonMessage> JsonMessageDispatcher::DecodeJsonMessage(std::string_view frame) const
{
    std::size_t idEnd = frame.find(Separator);
    if (idEnd == std::string_view::npos || idEnd == 0) {
        LogSystem::Warn("DecodeJsonMessage: frame of {0} bytes has no message id, dropped", frame.size());
        return std::nullopt;
    }
    std::optional<std::int32_t> id = FrameId(frame);
    if (!id) {
        LogSystem::Warn("DecodeJsonMessage: frame of {0} bytes has no decimal message id, dropped", frame.size());
        return std::nullopt;
    }
    JsonMessage msg;
    msg.m_ID = *id;
    std::string_view rest = frame.substr(idEnd + 1);
    std::size_t bodyBar = BodySeparator(rest);
    bool decodingBody = false;
    try {
        msg.m_JsonData = ParseJsonPart(rest.substr(0, bodyBar));
        const Entry* entry = EntryOf(*id);
        if (bodyBar == std::string_view::npos || !entry || !entry->m_ProtoType)
            return msg;
        std::string_view text = rest.substr(bodyBar + 1);
        decodingBody = true;
        std::optional<std::vector<std::uint8_t>> body = Base64::Decode(text);
        if (!body)
            throw ArgumentException(StringFormat("body of {0} characters is not base64", text.size()));
        try {
            msg.m_ProtoData = ProtoNetEncoding::Decode(*entry->m_ProtoType, *body,
                                                       IsPrivateFrame(*id) || CarriesRoomKey(*id)
                                                           ? ProtoNetEncoding::BodyLog::Withhold
                                                           : ProtoNetEncoding::BodyLog::CappedDump);
        } catch (const std::exception&) {
            // The codec's own line has the cause, the type and the body's
            // first bytes: a second line for the same failure says nothing more.
            msg.m_BodyUndecoded = true;
        }
    } catch (const std::exception& e) {
        msg.m_BodyUndecoded = decodingBody;
        // A bad frame is the lobby's fault, not this client's: its cause is
        // enough, and the trace (the binary's own paths) only in a debug run.
        if (GlobalVariables::Instance().IsDebug())
            LogSystem::Error("[Exception] DecodeJsonMessage:{0} throw:{1}\n{2}", Describe(*id, frame),
                             ExceptionMessage(e), ExceptionStackTrace(e));
        else
            LogSystem::Error("[Exception] DecodeJsonMessage:{0} throw:{1}", Describe(*id, frame), ExceptionMessage(e));
    }
    return msg;
}

void JsonMessageDispatcher::HandleNodeMessage(std::string_view frame) const
{
    // The description costs more than many a frame's decoding: it is built
    // only when the Debug line is written.
    if (LogLevel::DebugWritten())
        LogSystem::Debug("DecodeJsonMessage:{0}", Describe(FrameId(frame).value_or(-1), frame));

    std::optional<JsonMessage> msg = DecodeJsonMessage(frame);
    if (!msg)
        return;
    const Entry* entry = EntryOf(msg->m_ID);
    if (!entry) {
        LogSystem::Warn("HandleNodeMessage: id {0} is outside the message table, dropped", msg->m_ID);
        return;
    }
    if (!entry->m_Handler) {
        LogSystem::Debug("HandleNodeMessage: id {0} has no handler, dropped", msg->m_ID);
        return;
    }
    try {
        entry->m_Handler(*msg);
    } catch (const std::exception& e) {
        LogSystem::Error("[Exception] HandleNodeMessage:{0} throw:{1}\n{2}", msg->m_ID, ExceptionMessage(e),
                         ExceptionStackTrace(e));
    } catch (...) {
        LogSystem::Error("[Exception] HandleNodeMessage:{0} throw:{1}\n{2}", msg->m_ID, "unknown exception", "");
    }
}
