// The lobby's text frames (built, decoded, refused) and the handler table's
// registration rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../../Common/Support/LogCapture.h"
#include "Client/Lobby/Base64.h"
#include "Client/Lobby/JsonMessageDispatcher.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/LogLevel.h"

namespace {

namespace Msg = MerrowgateMessage;

// Feeds hand-written frames of the form id|JSON|base64 body to a dispatcher and checks three
// results: the decoded message, the handler calls and the captured log lines. The fixture
// registers a recording handler for three ids, so most tests need just a frame and a look at ids,
// bodies or log; the LobbyDispatcher tests build their own dispatcher to control when Init runs.
// Log level, debug mode and frame-text display are separate switches, and tests that turn on
// global debug mode turn it off again.
constexpr std::int32_t NewbieFlagId = static_cast<std::int32_t>(JsonMessageID::SetNewbieFlag);
// Frame literals below write these two ids as 148 and 149.
constexpr std::int32_t SyncFlagId = static_cast<std::int32_t>(JsonMessageID::SyncNewbieFlag);

class LobbyFrames : public ::testing::Test {
protected:
    LobbyFrames()
    {
        // Init has to come before the registrations, since a handler registered earlier is
        // ignored.
        dispatcher.Init();
        dispatcher.RegisterMessageHandler(NewbieFlagId, &typeid(Msg::Msg_CL_SetNewbieFlag), Record());
        dispatcher.RegisterMessageHandler(SyncFlagId, &typeid(Msg::Msg_LC_SyncNewbieFlag), Record());
        // Id 5 has no body type, which makes it the id for JSON-only frames and for bodies that
        // must be dropped.
        dispatcher.RegisterMessageHandler(5, nullptr, Record());
    }
    // Each call appends to both lists, so ids[i] and bodies[i] describe the same message. The
    // handler holds this fixture by pointer and must not outlive it.
    JsonMessageHandlerDelegate Record()
    {
        return [this](const JsonMessage& msg) {
            ids.push_back(msg.m_ID);
            bodies.push_back(msg.m_ProtoData != nullptr);
        };
    }
    static std::unique_ptr<Msg::Msg_CL_SetNewbieFlag> NewbieFlag(int bit, int num)
    {
        // With bit 3 and num 1 the body encodes to the bytes 08 03 10 01, which is the "CAMQAQ=="
        // used throughout.
        auto body = std::make_unique<Msg::Msg_CL_SetNewbieFlag>();
        body->set_m_Bit(bit);
        body->set_m_Num(num);
        return body;
    }

    LogCapture log;
    JsonMessageDispatcher dispatcher;
    std::vector<std::int32_t> ids;
    std::vector<bool> bodies;
};

TEST_F(LobbyFrames, BuildsAndDecodesEachShapeOfFrame)
{
    struct Case {
        const char* name;
        std::int32_t id;
        nlohmann::json json;
        // A factory rather than a body, because the message takes ownership of what it is given;
        // an empty function means no body part at all.
        std::function<std::unique_ptr<IExtensible>()> body;
        std::string frame;
    };
    // The guid is 2^63 + 5, which a signed 64-bit number cannot hold. The nicknames with bars rule
    // out simple splitting: cutting at the first bar after the id breaks "a|b|CAMQ", and cutting
    // at the last breaks "ab|", whose frame has no body.
    const Case cases[] = {
        {"JSON only, a guid above 2^63",
         5,
         {{"m_Guid", 9223372036854775813ull}},
         nullptr,
         R"(5|{"m_Guid":9223372036854775813})"},
        {"JSON and a body",
         NewbieFlagId,
         {{"m_Guid", 7}},
         [] { return NewbieFlag(3, 1); },
         R"(148|{"m_Guid":7}|CAMQAQ==)"},
        {"a body of no bytes ends with the bar", SyncFlagId, nlohmann::json::object(),
         [] { return std::make_unique<Msg::Msg_LC_SyncNewbieFlag>(); }, "149|{}|"},
        {"a bar inside a JSON string",
         NewbieFlagId,
         {{"m_Nickname", "a|b|CAMQ"}},
         [] { return NewbieFlag(300, 2); },
         R"(148|{"m_Nickname":"a|b|CAMQ"}|CKwCEAI=)"},
        {"a bar ending a JSON string, no body", 5, {{"m_Nickname", "ab|"}}, nullptr, R"(5|{"m_Nickname":"ab|"})"},
        {"a null JSON part", 5, nullptr, nullptr, "5|null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonMessage msg(c.id);
        msg.m_JsonData = c.json;
        if (c.body)
            msg.m_ProtoData = c.body();
        ASSERT_EQ(JsonMessageDispatcher::BuildNodeMessage(msg), c.frame);

        std::optional<JsonMessage> back = dispatcher.DecodeJsonMessage(c.frame);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->m_ID, c.id);
        EXPECT_EQ(back->m_JsonData, c.json);
        // An empty body still counts as present: "149|{}|" yields a body object, while a frame
        // without the second bar yields none.
        ASSERT_EQ(back->m_ProtoData != nullptr, c.body != nullptr);
        if (back->m_ProtoData) {
            // Bodies are compared by encoding them again, which shows that no field was lost in
            // decoding.
            EXPECT_EQ(JsonMessageDispatcher::BuildNodeMessage(*back), c.frame);
        }
    }
    std::optional<JsonMessage> decoded = dispatcher.DecodeJsonMessage(R"(148|{"m_Guid":7}|CAMQAQ==)");
    ASSERT_TRUE(decoded);
    // Checks the field values themselves, as a round trip would also pass if encoder and decoder
    // swapped the two fields alike.
    auto* flag = dynamic_cast<Msg::Msg_CL_SetNewbieFlag*>(decoded->m_ProtoData.get());
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->m_Bit(), 3);
    EXPECT_EQ(flag->m_Num(), 1);
    // Covers the frames of the table too, so a JSON part of null is accepted without an error,
    // unlike a list.
    EXPECT_TRUE(log.Texts(Log_Type::LT_Error).empty());
}

TEST_F(LobbyFrames, ABodyForAnIdWithoutBodyTypeIsDroppedUndecoded)
{
    // "Zm9=" is not canonical base64, since its last character carries stray low bits. That no
    // error appears shows the body is not even checked for an id without a body type.
    std::optional<JsonMessage> msg = dispatcher.DecodeJsonMessage("5|{}|Zm9=");
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->m_JsonData, nlohmann::json::object());
    EXPECT_EQ(msg->m_ProtoData, nullptr);
    // Valid base64 this time, for the single byte FF, which the codec refuses when the id does
    // have a body type.
    msg = dispatcher.DecodeJsonMessage("5|{}|/w==");
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->m_ProtoData, nullptr);
    EXPECT_TRUE(log.Texts(Log_Type::LT_Error).empty());
}

TEST_F(LobbyFrames, RefusesBadFramesWithALogLine)
{
    struct Case {
        const char* name;
        std::string frame;
        bool decoded;  // the id parsed, so the message exists as far as it got
        // False when the JSON part was refused; the message then carries no body either, even if a
        // good one follows.
        bool hasJson;
        const char* logged;
    };
    // One hundred nested lists, well beyond the limit of 64 levels.
    const std::string deep = "5|" + std::string(100, '[') + std::string(100, ']');
    // The id 4294967301 is 2^32 + 5 and would turn into the registered id 5 if it were cut to 32
    // bits. In "CB==" the B leaves a low bit set that belongs to no byte, so the text is refused
    // although its characters and length are fine.
    const Case cases[] = {
        {"empty", "", false, false, "has no message id"},
        {"no bar", "148{}", false, false, "has no message id"},
        {"a bar first", "|{}", false, false, "has no message id"},
        {"letters in the id", "1x|{}", false, false, "has no decimal message id"},
        {"a negative id", "-1|{}", false, false, "has no decimal message id"},
        {"a plus sign", "+5|{}", false, false, "has no decimal message id"},
        {"a space", " 5|{}", false, false, "has no decimal message id"},
        {"an id beyond 32 bits", "4294967301|{}", false, false, "has no decimal message id"},
        {"JSON cut short", R"(5|{"m_Guid":)", true, false, "[Exception] DecodeJsonMessage:id(5) len(12) throw:"},
        {"two JSON objects", "5|{}{}", true, false, "does not parse"},
        {"JSON that is a list", "5|[1,2]", true, false, "JSON part holds a value of type array, not an object"},
        {"JSON nested too deep", deep, true, false, "nests deeper than 64 levels"},
        {"JSON with bad UTF-8", "5|{\"a\":\"\xff\"}", true, false, "does not parse"},
        {"JSON broken before a good body", R"(148|{"a":|CAMQAQ==)", true, false, "does not parse"},
        {"base64 cut short", "148|{}|CAMQAQ=", true, true, "body of 7 characters is not base64"},
        {"padding inside base64", "148|{}|CA=Q", true, true, "is not base64"},
        {"stray low bits", "148|{}|CB==", true, true, "is not base64"},
        {"a body the codec refuses", "148|{}|/w==", true, true,
         "decode message error:MerrowgateMessage.Msg_CL_SetNewbieFlag len(1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, because the counts below are exact.
        log.Clear();
        std::optional<JsonMessage> msg = dispatcher.DecodeJsonMessage(c.frame);
        ASSERT_EQ(msg.has_value(), c.decoded);
        if (msg) {
            EXPECT_EQ(msg->m_JsonData.is_object(), c.hasJson);
            EXPECT_EQ(msg->m_ProtoData, nullptr);
            // The number of error lines is checked just for frames whose id parsed; for the others
            // the reason must be logged once, at whatever level.
            EXPECT_EQ(log.Texts(Log_Type::LT_Error).size(), 1u) << "one error line, with its cause";
        }
        EXPECT_EQ(log.CountContaining(c.logged), 1u);
        // Two of the frames contain this text, and frame text is off unless SetLogFrameText turns
        // it on.
        EXPECT_EQ(log.CountContaining("CAMQ"), 0u) << "frame text logged without being asked";
    }
}

// The id in front of a frame, as both the dispatcher and the link's
// tracking read it: leading zeros are the same id.
TEST_F(LobbyFrames, AFramesIdIsItsDigitsBeforeTheFirstBarLeadingZerosAllowed)
{
    struct Case {
        const char* frame;
        std::optional<std::int32_t> id;
    };
    // Leading zeros do not count towards overflow, so a long run of them before 81 is fine, while
    // 2147483648, one above the 32-bit maximum, gives no id. Digits without a bar give none
    // either.
    const Case cases[] = {
        {"81|{}", 81},
        {"0000081|{}", 81},
        {"0000000000000000081|{}", 81},
        {"2147483647|{}", 2147483647},
        {"2147483648|{}", std::nullopt},
        {"|{}", std::nullopt},
        {"81", std::nullopt},
        {"8a|{}", std::nullopt},
        {"-81|{}", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(JsonMessageDispatcher::FrameId(c.frame), c.id);
    }
    // The padded id also finds its handler in the table, not just FrameId's answer.
    dispatcher.HandleNodeMessage(R"(0000005|{"m_Guid":1})");
    EXPECT_EQ(ids, std::vector<std::int32_t>{5});
}

// A frame that does not decode is the lobby's fault: one line with its
// cause (and a body's first bytes), and the stack trace (the binary's own
// paths) only in a debug run.
TEST_F(LobbyFrames, ADecodeFailureIsOneLineUnlessTheRunIsADebugOne)
{
    // A plain run keeps the dump on the message's own line; a debug run puts it on a line of its
    // own, hence the two patterns counted at the end.
    const std::string plainDump = "Data: FF";
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug" : "plain");
        GlobalVariables::Instance().SetIsDebug(debug);
        log.Clear();
        dispatcher.DecodeJsonMessage(R"(5|{"m_Guid":)");
        dispatcher.DecodeJsonMessage("148|{}|/w==");
        // Switched back before the assertions, since a failing ASSERT leaves the test at once and
        // the flag is global.
        GlobalVariables::Instance().SetIsDebug(false);
        const std::vector<std::string> errors = log.Texts(Log_Type::LT_Error);
        // The first frame fails in its JSON part and the second in its body, so neither failure
        // can hide the other.
        ASSERT_EQ(errors.size(), 2u) << "the JSON part's and the body's, one line each";
        for (const std::string& line : errors)
            EXPECT_EQ(line.find('\n') != std::string::npos, debug) << line;
        EXPECT_EQ(log.CountContaining("decode message error:MerrowgateMessage.Msg_CL_SetNewbieFlag len(1)"), 1u);
        EXPECT_EQ(log.CountContaining(plainDump), debug ? 0u : 1u) << "the body's bytes on the line";
        EXPECT_EQ(log.CountContaining("Data:\nFF"), debug ? 1u : 0u);
    }
}

// Nesting is counted by the parser's own depth; brackets inside strings,
// escaped quotes included, do not count.
TEST_F(LobbyFrames, TheDepthLimitCountsOnlyTheJsonStructure)
{
    // The object, levels - 1 lists inside it, then the innermost text.
    auto nested = [](int levels, const std::string& inner) {
        // The object is level one: nested(64, "1") has 63 lists inside it, and nested(64, "[]")
        // adds an empty 65th level.
        return "5|{\"a\":" + std::string(std::size_t(levels - 1), '[') + inner +
               std::string(std::size_t(levels - 1), ']') + "}";
    };
    struct Case {
        const char* name;
        std::string frame;
        bool refused;
    };
    // What counts is a value inside the 65th level. An empty list at that depth holds none and
    // passes, whereas a 1 or a further list inside it is refused.
    const Case cases[] = {
        {"64 levels with a value", nested(64, "1"), false},
        {"65 levels, the last empty", nested(64, "[]"), false},
        {"65 levels with a value", nested(65, "1"), true},
        {"66 levels", nested(65, "[]"), true},
        {"brackets in a string",
         R"(5|{"a":"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["})", false},
        {"brackets after an escaped quote", "5|{\"a\":\"\\\"" + std::string(80, '{') + "\"}", false},
        {"deep and broken", "5|" + std::string(80, '[') + "}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        std::optional<JsonMessage> msg = dispatcher.DecodeJsonMessage(c.frame);
        ASSERT_TRUE(msg);
        EXPECT_EQ(msg->m_JsonData.is_object(), !c.refused);
        // A refused frame logs exactly one exception line, also when it is both too deep and
        // broken.
        EXPECT_EQ(log.CountContaining("[Exception] DecodeJsonMessage:"), c.refused ? 1u : 0u);
        if (!c.refused) {
            // Skipping the two characters "5|" leaves the JSON part, which the table writes
            // without spaces so that it equals the compact dump.
            EXPECT_EQ(msg->m_JsonData.dump(), c.frame.substr(2));
        }
    }
}

TEST_F(LobbyFrames, FramesAreDispatchedWithNothingListeningToTheLog)
{
    // Clears the output delegate, so the frames below are handled with no log receiver.
    LogSystem::SetOnOutput({});
    dispatcher.HandleNodeMessage(R"(148|{"m_Guid":1}|CAMQAQ==)");
    dispatcher.HandleNodeMessage(R"(5|{"m_Guid":2})");
    EXPECT_EQ(ids, (std::vector<std::int32_t>{NewbieFlagId, 5}));
    // Id 148 has a body type and arrives with its body; id 5 has none.
    EXPECT_EQ(bodies, (std::vector<bool>{true, false}));
}

// The log has no level to switch Debug lines off: with a log listening each
// frame's description is written, in debug mode or not, the frame still
// dispatched and a bad frame still warned of.
TEST_F(LobbyFrames, EveryFrameHasItsDebugLineWheneverTheLogListens)
{
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug mode" : "not debug mode");
        GlobalVariables::Instance().SetIsDebug(debug);
        log.Clear();
        // The fixture's list lives across both passes, so it is emptied for each.
        ids.clear();
        dispatcher.HandleNodeMessage(R"(5|{"m_Guid":1})");
        // Without a bar there is no id: the frame reaches no handler, yet it gets its debug line
        // as well as the warning.
        dispatcher.HandleNodeMessage("7");
        EXPECT_EQ(ids, (std::vector<std::int32_t>{5}));
        EXPECT_EQ(log.CountContaining("[Debug]:DecodeJsonMessage:"), 2u) << "the bad frame's as well";
        EXPECT_EQ(log.CountContaining("has no message id"), 1u);
    }
    // Restores the global flag, which would otherwise carry over into later tests.
    GlobalVariables::Instance().SetIsDebug(false);
}

TEST_F(LobbyFrames, AHandlerStillGetsAMessageWhoseBodyFailed)
{
    // FF decodes from base64 but not as a body, so the handler is called with a null m_ProtoData.
    // Handlers therefore have to check the pointer even for ids with a body type.
    dispatcher.HandleNodeMessage("148|{}|/w==");
    dispatcher.HandleNodeMessage(R"(148|{"m_Guid":1}|CAMQAQ==)");
    EXPECT_EQ(ids, (std::vector<std::int32_t>{NewbieFlagId, NewbieFlagId}));
    EXPECT_EQ(bodies, (std::vector<bool>{false, true}));
}

TEST_F(LobbyFrames, LogsEveryFrameAndItsTextOnlyWhenAskedAndNeverForLogin)
{
    dispatcher.HandleNodeMessage(R"(5|{"m_Guid":1})");
    // By default a frame is described by id and length alone; 14 is the byte count of the whole
    // frame, its id and bar included.
    EXPECT_EQ(log.CountContaining("DecodeJsonMessage:id(5) len(14)"), 1u);
    dispatcher.SetLogFrameText(true);
    dispatcher.HandleNodeMessage(R"(5|{"m_Guid":2})");
    EXPECT_EQ(log.CountContaining(R"(DecodeJsonMessage:5|{"m_Guid":2})"), 1u);
    // Frame text is on at this point, yet id 86 is still described by id and length. The fixture
    // registers no handler for it, and the line is written all the same.
    dispatcher.HandleNodeMessage(R"(86|{"m_Account":"secret"})");
    EXPECT_EQ(log.CountContaining("secret"), 0u);
    EXPECT_EQ(log.CountContaining("DecodeJsonMessage:id(86) len(25)"), 1u);
}

// The first 256 bytes of a bad body, never more, and nothing of a private
// frame's body (login and role frames, and those that carry a room key).
TEST_F(LobbyFrames, ABadBodyIsLoggedByItsFirstBytesAndAPrivateOneNotAtAll)
{
    constexpr std::int32_t RoleEnterId = static_cast<std::int32_t>(JsonMessageID::RoleEnterResult);
    constexpr std::int32_t StartGameId = static_cast<std::int32_t>(JsonMessageID::StartGameResult);
    // Both ids borrow a body type so that their bodies reach the codec and fail there; without a
    // type the body would be dropped undecoded and nothing could be dumped.
    dispatcher.RegisterMessageHandler(RoleEnterId, &typeid(Msg::Msg_CL_SetNewbieFlag), Record());
    dispatcher.RegisterMessageHandler(StartGameId, &typeid(Msg::Msg_CL_SetNewbieFlag), Record());
    // 1 << 20 is 1048576 bytes of FE, a body the codec refuses.
    const std::string body = Base64::Encode(std::vector<std::uint8_t>(1 << 20, 0xFE));
    for (bool debug : {false, true}) {
        // Switches the display of frame text, not the global debug mode, so both passes must give
        // the same dump limits.
        dispatcher.SetLogFrameText(debug);
        SCOPED_TRACE(debug ? "frame text shown" : "frame text hidden");
        log.Clear();
        dispatcher.HandleNodeMessage("148|{}|" + body);
        std::vector<std::string> errors = log.Texts(Log_Type::LT_Error);
        ASSERT_EQ(log.CountContaining("decode message error:MerrowgateMessage.Msg_CL_SetNewbieFlag len(1048576)"), 1u);
        std::size_t logged = 0;
        std::size_t mostDumped = 0;
        for (const std::string& line : errors) {
            logged += line.size();
            // Only the dump after "Data:" counts: the stack trace before it
            // prints addresses in upper-case hex, which may hold "FE" too.
            const std::size_t data = line.find("Data:");
            std::size_t dumped = 0;
            // A line without "Data:" starts its search at its own end and so counts nothing. Each
            // step moves on by two characters, past the pair just found.
            for (std::size_t at = line.find("FE", data == std::string::npos ? line.size() : data);
                 at != std::string::npos; at = line.find("FE", at + 2))
                ++dumped;
            mostDumped = std::max(mostDumped, dumped);
        }
        EXPECT_EQ(mostDumped, 256u);
        // 1048576 bytes less the 256 dumped leaves 1048320.
        EXPECT_EQ(log.CountContaining("... 1048320 more bytes"), 1u);
        EXPECT_LT(logged, 16384u) << "a 1 MiB body made " << logged << " bytes of error lines";

        for (std::int32_t id : {RoleEnterId, StartGameId}) {
            log.Clear();
            // The base64 text stands for four FE bytes, so a leak would show either as "FE FE" in
            // a dump or as the text itself; both are looked for.
            dispatcher.HandleNodeMessage(std::to_string(id) + "|{}|/v7+/g==");
            EXPECT_EQ(log.CountContaining("decode message error:MerrowgateMessage.Msg_CL_SetNewbieFlag len(4)"), 1u);
            EXPECT_EQ(log.CountContaining("FE FE"), 0u) << id << " had its body dumped";
            EXPECT_EQ(log.CountContaining("withheld, private frame"), 1u) << id;
            EXPECT_EQ(log.CountContaining("/v7+/g"), 0u) << id << " had its body shown";
        }
    }
    // Two passes of three frames each: a failed body does not keep the message from its handler.
    EXPECT_EQ(ids.size(), 6u);
}

// In debug mode the text of a frame is shown with its keys and session
// values masked, their names kept; a room key's body is masked whole.
TEST_F(LobbyFrames, DebugFrameTextMasksKeysAndSessionValues)
{
    dispatcher.SetLogFrameText(true);
    struct Case {
        const char* frame;
        const char* shown;
        // Fragments that must not occur in the log at all, checked besides the expected line.
        std::vector<const char*> hidden;
    };
    // A masked value becomes the string "***" whatever its type, also inside nested objects and
    // lists, while "m_KeyWord" shows that a name merely starting like a masked one is left alone.
    // JSON that does not parse cannot be searched for names, so just its size is given: {"m_Key":1
    // is 10 bytes.
    const Case cases[] = {
        {R"(5|{"m_Guid":7,"m_Key":90210})", R"(5|{"m_Guid":7,"m_Key":"***"})", {"90210"}},
        {R"(5|{"SessionId":"s-1","m_Inner":{"token":"t0k"},"m_List":[{"m_RoomKey":4}]})",
         R"(5|{"SessionId":"***","m_Inner":{"token":"***"},"m_List":[{"m_RoomKey":"***"}]})",
         {"s-1", "t0k", R"("m_RoomKey":4)"}},
        {R"(5|{"m_Ticket":1,"m_Password":"pw","m_KeyWord":"sword"})",
         R"(5|{"m_Ticket":"***","m_Password":"***","m_KeyWord":"sword"})",
         {R"("pw")"}},
        {"6|{}|CAMQAQ==", "6|{}|***", {"CAMQAQ"}},
        {"244|{}|CAMQAQ==", "244|{}|***", {"CAMQAQ"}},
        {"59|{}|CAMQAQ==", "59|{}|***", {"CAMQAQ"}},
        {R"(5|{"m_Key":1)", "5|<JSON part of 10 bytes that does not parse>", {R"("m_Key":1)"}},
        // A frame without its bar is shown the same way.
        {R"({"m_Guid":3,"m_Token":"t0k"})", R"({"m_Guid":3,"m_Token":"***"})", {"t0k"}},
        {"session=s-1", "<JSON part of 11 bytes that does not parse>", {"s-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        log.Clear();
        dispatcher.HandleNodeMessage(c.frame);
        EXPECT_EQ(log.CountContaining(std::string("[Debug]:DecodeJsonMessage:") + c.shown), 1u);
        for (const char* secret : c.hidden)
            EXPECT_EQ(log.CountContaining(secret), 0u) << secret;
        // DescribeFrame returns the same text as the received frame's debug line, without the
        // prefix.
        EXPECT_EQ(dispatcher.DescribeFrame(c.frame), c.shown) << "the line of a sent frame";
    }

    // Nesting of 100000 levels is reported like broken JSON, by its size alone.
    const std::string deep = "5|" + std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(dispatcher.DescribeFrame(deep), "5|<JSON part of 200000 bytes that does not parse>");
    // The JSON part opens with 11 bytes, so the 4084 x's end at byte 4095 and the two-byte
    // character fills bytes 4096 and 4097. A cut at 4096 would split it, so the text stops at
    // 4095, leaving 2 + 10 + 2 = 14 bytes.
    const std::string longText =
        R"(5|{"m_Text":")" + std::string(4084, 'x') + "\xC3\xA9" + std::string(10, 'y') + "\"}";
    EXPECT_EQ(dispatcher.DescribeFrame(longText), R"(5|{"m_Text":")" + std::string(4084, 'x') + "... 14 more bytes")
        << "cut before the two-byte character";

    const std::string longBody(4000, 'A');
    const std::string shown = dispatcher.DescribeFrame("148|{}|" + longBody);
    // A shown body is cut at 256 base64 characters, not decoded bytes: 4000 - 256 = 3744.
    EXPECT_EQ(shown, "148|{}|" + longBody.substr(0, 256) + "... 3744 more bytes");
}

TEST(LobbyDispatcher, RegistersIdsZeroTo356AfterInitOnlyAndAReRegistrationReplaces)
{
    LogCapture log;
    JsonMessageDispatcher dispatcher;
    std::vector<std::string> calls;
    // Each handler notes its own name with the id, which shows whose registration was in force;
    // calls is held by reference and has to outlive the dispatcher's use of it.
    auto handler = [&calls](std::string name) {
        return JsonMessageHandlerDelegate(
            [&calls, name](const JsonMessage& msg) { calls.push_back(name + ":" + std::to_string(msg.m_ID)); });
    };

    dispatcher.RegisterMessageHandler(7, nullptr, handler("early"));
    dispatcher.Init();
    dispatcher.HandleNodeMessage("7|{}");
    EXPECT_TRUE(calls.empty()) << "a registration before Init is ignored";
    EXPECT_EQ(log.CountContaining("HandleNodeMessage: id 7 has no handler, dropped"), 1u);

    // Just outside the table on both sides and far beyond it; these registrations are ignored.
    for (std::int32_t id : {-1, 357, 1000})
        dispatcher.RegisterMessageHandler(id, nullptr, handler("outside"));
    for (std::int32_t id : {0, 356})
        dispatcher.RegisterMessageHandler(id, nullptr, handler("edge"));
    dispatcher.HandleNodeMessage("0|{}");
    dispatcher.HandleNodeMessage("356|{}");
    dispatcher.HandleNodeMessage("357|{}");
    dispatcher.HandleNodeMessage("1000|{}");
    EXPECT_EQ(calls, (std::vector<std::string>{"edge:0", "edge:356"}));
    // Ids 357 and 1000 get this message, unlike id 7 above, which lies inside the table but has no
    // handler.
    EXPECT_EQ(log.CountContaining("is outside the message table, dropped"), 2u);

    calls.clear();
    dispatcher.RegisterMessageHandler(148, &typeid(Msg::Msg_CL_SetNewbieFlag), handler("first"));
    // Replaces the handler and the body type together, not one of them.
    dispatcher.RegisterMessageHandler(148, nullptr, handler("second"));
    dispatcher.Init();  // a second Init keeps the table
    // Starts as true so that the check at the end fails if the handler is not called.
    bool body = true;
    dispatcher.RegisterMessageHandler(149, nullptr,
                                      [&body](const JsonMessage& msg) { body = msg.m_ProtoData != nullptr; });
    dispatcher.HandleNodeMessage("148|{}|CAMQAQ==");
    dispatcher.HandleNodeMessage("149|{}|");
    // The replacing handler ran once and the first not at all, even after the second Init.
    EXPECT_EQ(calls, (std::vector<std::string>{"second:148"}));
    EXPECT_FALSE(body) << "the replacing registration has no body type";
}

TEST(LobbyDispatcher, AThrowingHandlerIsLoggedAndTheNextFrameIsHandled)
{
    LogCapture log;
    JsonMessageDispatcher dispatcher;
    dispatcher.Init();
    int handled = 0;
    // Throws while its frame is being dispatched; the dispatcher has to catch this, or the calls
    // below would not run.
    dispatcher.RegisterMessageHandler(
        9, nullptr, [](const JsonMessage&) -> void { throw InvalidOperationException("no current role"); });
    dispatcher.RegisterMessageHandler(10, nullptr, [&handled](const JsonMessage&) { ++handled; });
    // An int is no exception object with a message, so the log can name it just as "unknown
    // exception".
    dispatcher.RegisterMessageHandler(11, nullptr, [](const JsonMessage&) -> void { throw 42; });
    dispatcher.HandleNodeMessage("9|{}");
    dispatcher.HandleNodeMessage("10|{}");
    dispatcher.HandleNodeMessage("11|{}");
    dispatcher.HandleNodeMessage("10|{}");
    EXPECT_EQ(handled, 2);
    std::vector<std::string> errors = log.Texts(Log_Type::LT_Error);
    ASSERT_EQ(errors.size(), 2u);
    // rfind with position 0 tests for a prefix, so whatever follows the newline is left open.
    EXPECT_EQ(errors[0].rfind("[Error]:[Exception] HandleNodeMessage:9 throw:no current role\n", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind("[Error]:[Exception] HandleNodeMessage:11 throw:unknown exception\n", 0), 0u);
}

TEST(LobbyBase64, EncodesAndRefusesWhatIsNotCanonical)
{
    const std::vector<std::uint8_t> bytes = {0x00, 0xFF, 0x10, 0x83, 0xFE};
    // Prefixes of zero to five bytes cover each remainder by three, and with it each form of
    // padding.
    for (std::size_t n = 0; n <= bytes.size(); ++n) {
        std::span<const std::uint8_t> part(bytes.data(), n);
        std::string text = Base64::Encode(part);
        EXPECT_EQ(text.size() % 4, 0u);
        std::optional<std::vector<std::uint8_t>> back = Base64::Decode(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(*back, std::vector<std::uint8_t>(part.begin(), part.end()));
    }
    EXPECT_EQ(Base64::Encode(std::vector<std::uint8_t>{'f', 'o', 'o', 'b', 'a'}), "Zm9vYmE=");
    // "Zh==" and "Zm9=" have stray low bits, and "Zg==Zg==" joins two valid texts: padding may
    // stand only at the very end.
    for (const char* bad : {"Zm9", "Zm9vY===", "Zm=v", "=m9v", "Zm9v\n", "Zm9vYm-=", "Zh==", "Zm9=", "Zg==Zg=="})
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

}  // namespace
