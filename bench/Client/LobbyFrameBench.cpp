// The lobby client's receive path: text frames "id|json|base64(body)"
// decoded and dispatched.  Own side: JsonMessageDispatcher's DecodeJsonMessage
// and HandleNodeMessage (strict base64, the codec, the handler table) to
// handlers that read a field.  Reference: nlohmann-json, a plain base64
// decoder and libprotobuf's generated classes chosen by a switch on the id,
// reading the same fields.  Both sides take the same frames (a full role's
// role-enter result, base-info pushes, add-item results and JSON-only mail
// lists) and consume what they decode.  Prints the ratio to the reference
// (vs_reference: own time over reference time); the mix also prints its
// limit, the reference decoding into messages and a body kept from frame to
// frame (vs_reference_reused, and reused_vs_reference: what keeping them
// saves the reference).

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Client/Lobby/JsonMessageDispatcher.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/Foundation/LogSystem.h"
#include "LobbyResultsA.pb.h"
#include "LobbyResultsB.pb.h"
#include "bench/Support/TimeRatio.h"

namespace {

namespace Own = MerrowgateMessage;
namespace Ref = MerrowgateReference;

// Encodes one list of lobby frames with the client's own messages, then decodes it along several
// paths and compares their times. Each path clears a Sink and adds a few decoded fields per frame
// to it, which keeps the decoding from being optimised away and gives a sum that must match
// between paths before their times mean anything. The dispatcher path adds through handlers that
// hold a reference to the Sink, while the reference paths add directly in a switch. The order in
// which MakeFrames lays out the kinds is shared with FramesOfKind, so the two have to change
// together.
constexpr std::int32_t RoleEnterResultId = static_cast<std::int32_t>(JsonMessageID::RoleEnterResult);
constexpr std::int32_t SyncUserBaseInfoId = static_cast<std::int32_t>(JsonMessageID::SyncUserBaseInfo);
constexpr std::int32_t AddItemResultId = static_cast<std::int32_t>(JsonMessageID::AddItemResult);
constexpr std::int32_t MailListId = static_cast<std::int32_t>(JsonMessageID::GetMailList);

// A role as a lobby sends it after a few weeks of play.
std::unique_ptr<Own::Msg_LC_RoleEnterResult> FullRole()
{
    // The nested messages, lists and byte records give the decoder many small objects to build.
    // The values are fixed or derived from the loop index, so each run encodes the same role.
    auto role = std::make_unique<Own::Msg_LC_RoleEnterResult>();
    role->m_NewbieFlag().emplace(std::vector<std::uint8_t>(32, 0x5A));
    role->m_NewbieActionFlag().emplace(std::vector<std::uint8_t>(8, 0xF0));
    role->set_m_Guid(0x0123456789ABCDEFull);
    // The literal is split because 7 is a hexadecimal digit and would otherwise be read as part of
    // the \xAD escape. The three escaped bytes are one UTF-8 character, so the name also carries
    // text outside ASCII.
    role->set_m_Nickname("Pilot\xE4\xB8\xAD"
                         "7");
    role->set_m_HeroId(2);
    role->set_m_Level(34);
    role->set_m_Exp(123456);
    role->set_m_Money(98765);
    role->set_m_Gold(420);
    role->set_m_Vip(3);
    role->set_m_Stamina(88);
    role->set_m_BagLevel(4);
    role->set_m_CitySceneId(1001);
    auto& position = role->m_Position().emplace();
    position.set_m_X(12.5f);
    position.set_m_Z(-40.25f);
    position.set_m_FaceDir(1.5f);
    role->set_m_FightingScore(15234.5f);
    for (int i = 0; i < 60; ++i) {
        auto& item = role->m_BagItems().emplace_back();
        item.set_Guid(1000000 + i);
        item.set_ItemId(20000 + i * 7);
        item.set_Level(1 + i % 10);
        item.set_Num(1 + i % 5);
        // 15 of the 60 items carry one attribute, with types that cycle through 0, 4 and 2, so
        // items both with and without the nested list are decoded.
        if (i % 4 == 0)
            item.RandAttrList().emplace_back().set_Type(i % 6);
    }
    for (int i = 0; i < 20; ++i) {
        auto& skill = role->m_SkillInfo().emplace_back();
        skill.set_ID(300 + i);
        skill.set_Level(1 + i % 8);
        auto& slot = skill.SlotPos().emplace();
        slot.set_m_SkillPos(i % 5);
        slot.set_m_SubPos(1);
    }
    auto& battle = role->m_BattleRobots().emplace();
    battle.set_m_SlotCount(5);
    for (int i = 0; i < 5; ++i) {
        auto& robot = battle.m_Robots().emplace_back();
        robot.set_RobotGuid(500 + i);
        robot.set_RobotId(40 + i);
        robot.set_SlotPosition(i);
        robot.set_Level(5);
        for (int e = 0; e < 4; ++e) {
            auto& equip = robot.Equips().emplace_back();
            // The step of 10 per robot keeps the guids of its four parts apart from the next
            // robot's: robot 0 has 9000 to 9003, robot 4 has 9040 to 9043.
            equip.set_Guid(9000 + i * 10 + e);
            equip.set_ItemId(61000 + e);
            equip.set_Position(e);
        }
    }
    auto& depot = role->m_DepotRobots().emplace();
    for (int i = 0; i < 8; ++i) {
        auto& robot = depot.m_Robots().emplace_back();
        robot.set_RobotGuid(600 + i);
        robot.set_RobotId(50 + i);
        // Depot robots carry -1 where the battle robots above use slots 0 to 4, so a negative
        // number is encoded too.
        robot.set_SlotPosition(-1);
    }
    for (int i = 0; i < 40; ++i) {
        auto& mission = role->m_Missions().emplace_back();
        mission.set_m_MissionId(7000 + i);
        mission.set_m_MissionState(i % 3);
        mission.set_m_Progress(std::to_string(i % 7) + "/10");
    }
    for (int i = 0; i < 30; ++i) {
        auto& achievement = role->m_Achievements().emplace_back();
        achievement.set_m_AchievementId(800 + i);
        achievement.set_m_AchievementState(1 + i % 3);
        achievement.set_m_Progress("3/5");
    }
    for (int i = 0; i < 30; ++i) {
        auto& friendInfo = role->m_Friends().emplace_back();
        friendInfo.set_Guid(0x10000 + i);
        friendInfo.set_Nickname("Friend" + std::to_string(i));
        friendInfo.set_HeroId(1 + i % 3);
        friendInfo.set_Level(10 + i);
        friendInfo.set_FightingScore(4000 + i * 13);
    }
    for (int i = 0; i < 6; ++i) {
        auto& partner = role->m_Partners().emplace_back();
        partner.set_m_Id(10 + i);
        partner.set_m_AdditionLevel(2);
        partner.set_m_SkillStage(1);
    }
    for (int i = 0; i < 25; ++i) {
        auto& scene = role->m_SceneData().emplace_back();
        scene.set_m_SceneId(2001 + i);
        scene.set_m_Grade(1 + i % 3);
    }
    role->set_m_CorpsPopularity(150);
    auto& corps = role->m_CorpsInfo().emplace();
    corps.set_m_CorpsId(77);
    corps.set_m_CorpsName("Iron Wolves");
    corps.set_m_CorpsLevel(3);
    // The reward records are required: a lobby sends each, empty or not.
    auto& grow = role->m_GrowReward().emplace();
    grow.VipRewardRecord().emplace(std::vector<std::uint8_t>(4, 0x11));
    grow.GrowFundRewardRecord().emplace(std::vector<std::uint8_t>(2, 0x03));
    auto& login = role->m_LoginAndOnlineReward().emplace();
    login.set_MonthSignInCount(12);
    login.WeeklyLoginRewardRecord().emplace(std::vector<std::uint8_t>(1, 0x7F));
    // emplace with no argument makes the record present with zero bytes, which is not the same as
    // leaving it unset. The generated parser returns false when a required field is absent, and
    // the reference would then add nothing for the role's body.
    login.DailyFoodRewardRecord().emplace();
    auto& recharge = role->m_RechargeData().emplace();
    recharge.set_TotalRecharge(60);
    recharge.TodayRechargeRewardRecord().emplace();
    recharge.TotalRechargeRewardRecord().emplace(std::vector<std::uint8_t>(2, 0x01));
    recharge.RechargeRecord().emplace(std::vector<std::uint8_t>(3, 0x0F));
    return role;
}

// Takes ownership of the body and encodes both parts with the client's own builder. A null body
// stands for a message that has only JSON.
std::string Frame(std::int32_t id, nlohmann::json json, std::unique_ptr<IExtensible> body)
{
    JsonMessage msg(id);
    msg.m_JsonData = std::move(json);
    msg.m_ProtoData = std::move(body);
    return JsonMessageDispatcher::BuildNodeMessage(msg);
}

// One role entry, then pushes and results as a session brings them.
std::vector<std::string> MakeFrames(int count)
{
    std::vector<std::string> frames;
    // The role is frame 0 whatever the count, so even a count of 0 or 1 gives this one frame.
    frames.push_back(Frame(RoleEnterResultId, {{"m_Result", 0}, {"m_Guid", 0x0123456789ABCDEFull}}, FullRole()));
    for (int i = 1; i < count; ++i) {
        // The index alone decides the kind. With a count of 100, i runs from 1 to 99 and gives 33
        // frames of each kind, in the repeating order item, mail list, base info.
        switch (i % 3) {
        case 0: {
            auto base = std::make_unique<Own::Msg_LC_SyncUserBaseInfo>();
            // The amounts vary with the index so that the frames differ: frame 3 carries money
            // 98768 and stamina 83.
            base->set_m_Money(98765 + i);
            base->set_m_Gold(420);
            base->set_m_Stamina(80 + i % 20);
            base->set_m_Exp(123456 + i);
            base->set_m_Level(34);
            base->set_m_Vip(3);
            frames.push_back(Frame(SyncUserBaseInfoId, {{"m_Guid", 0x0123456789ABCDEFull}}, std::move(base)));
            break;
        }
        case 1: {
            auto item = std::make_unique<Own::Msg_LC_AddItemResult>();
            item->set_m_ItemGuid(2000000 + i);
            item->set_m_ItemId(20000 + i % 50);
            item->set_m_ItemCount(1 + i % 3);
            item->set_m_Result(0);
            item->m_RandAttrs().emplace_back().set_Type(2);
            frames.push_back(Frame(AddItemResultId, {{"m_Guid", 0x0123456789ABCDEFull}}, std::move(item)));
            break;
        }
        default: {
            // Made an array explicitly, so that push_back appends each mail as an element. The
            // inner m_Items is built with json::array for a like reason: nlohmann reads a braced
            // list of string and value pairs as an object.
            nlohmann::json mails = nlohmann::json::array();
            for (int m = 0; m < 3; ++m)
                mails.push_back({{"m_MailGuid", 5000 + m},
                                 {"m_AlreadyRead", m == 0},
                                 {"m_Title", "Reward"},
                                 {"m_Text", "Your weekly reward is here."},
                                 {"m_Sender", "System"},
                                 {"m_SendTime", "2026/12/20 10:00"},
                                 {"m_Money", 100},
                                 {"m_Items", nlohmann::json::array({{{"m_ItemId", 20001}, {"m_ItemNum", 1}}})}});
            frames.push_back(Frame(MailListId, {{"m_Mails", mails}}, nullptr));
            break;
        }
        }
    }
    return frames;
}

struct Sink {
    std::int64_t sum = 0;
};

// What the handlers of both sides read.
std::int64_t Guid(const nlohmann::json& json)
{
    // Only the low byte is used, so the guid 0x0123456789ABCDEF adds 0xEF, or 239. JSON without
    // the key adds 0, and so does a value that is not an object, since find then returns end().
    auto it = json.find("m_Guid");
    return it != json.end() ? it->get<std::int64_t>() & 0xFF : 0;
}

// The handlers capture the sink by reference and travel with the returned dispatcher, so the sink
// must outlive it. The benchmarks declare their sinks first for that reason.
JsonMessageDispatcher MakeOwnDispatcher(Sink& sink)
{
    JsonMessageDispatcher dispatcher;
    dispatcher.Init();
    // The type registered here and the type in the handler's static_cast have to stay the same,
    // because the cast itself checks nothing. For the full role this handler adds 239 + 34 + 60 =
    // 333: guid byte, level and number of bag items.
    dispatcher.RegisterMessageHandler(
        RoleEnterResultId, &typeid(Own::Msg_LC_RoleEnterResult), [&sink](const JsonMessage& msg) {
            const auto* role = static_cast<const Own::Msg_LC_RoleEnterResult*>(msg.m_ProtoData.get());
            sink.sum += Guid(msg.m_JsonData) + (role ? role->m_Level() + std::int64_t(role->m_BagItems().size()) : 0);
        });
    dispatcher.RegisterMessageHandler(
        SyncUserBaseInfoId, &typeid(Own::Msg_LC_SyncUserBaseInfo), [&sink](const JsonMessage& msg) {
            const auto* base = static_cast<const Own::Msg_LC_SyncUserBaseInfo*>(msg.m_ProtoData.get());
            sink.sum += Guid(msg.m_JsonData) + (base ? base->m_Money() : 0);
        });
    dispatcher.RegisterMessageHandler(
        AddItemResultId, &typeid(Own::Msg_LC_AddItemResult), [&sink](const JsonMessage& msg) {
            const auto* item = static_cast<const Own::Msg_LC_AddItemResult*>(msg.m_ProtoData.get());
            sink.sum += Guid(msg.m_JsonData) + (item ? item->m_ItemId() : 0);
        });
    // Registered with a null type because a mail list has no body. The handler adds the number of
    // mails, 3 for each frame built above.
    dispatcher.RegisterMessageHandler(MailListId, nullptr, [&sink](const JsonMessage& msg) {
        auto it = msg.m_JsonData.find("m_Mails");
        sink.sum += it != msg.m_JsonData.end() ? std::int64_t(it->size()) : 0;
    });
    return dispatcher;
}

// The sink passed here must be the one the dispatcher's handlers captured. With another one, the
// sum returned would stay 0 while the handlers added elsewhere.
std::int64_t OwnDecodeAndDispatch(const std::vector<std::string>& frames, const JsonMessageDispatcher& dispatcher,
                                  Sink& sink)
{
    sink.sum = 0;
    for (const std::string& frame : frames)
        dispatcher.HandleNodeMessage(frame);
    return sink.sum;
}

// A plain base64 decoder: a table, no checks beyond the alphabet.
void PlainBase64Into(std::string_view text, std::vector<std::uint8_t>& out)
{
    // Built once, on first use. Characters outside the alphabet map to -1, and this includes the
    // padding sign, so decoding ends there.
    static const std::array<std::int8_t, 256> table = [] {
        std::array<std::int8_t, 256> t{};
        t.fill(-1);
        const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            t[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
        return t;
    }();
    // clear keeps the vector's capacity, which is what lets a kept buffer be filled again without
    // a new allocation.
    out.clear();
    std::uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        std::int8_t v = table[static_cast<unsigned char>(c)];
        if (v < 0)
            break;
        // Six bits enter per character and a byte leaves once eight are waiting. For "TW" the
        // values 19 and 22 give 1238 with 12 bits waiting, and 1238 >> 4 is 77, the letter M, with
        // four bits left over. Older bits are not masked off: the cast to one byte drops them, and
        // unsigned shifts push them out at the top.
        bits = (bits << 6) | std::uint32_t(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(std::uint8_t(bits >> count));
        }
    }
}

std::vector<std::uint8_t> PlainBase64(std::string_view text)
{
    std::vector<std::uint8_t> out;
    // Padded base64 turns four characters into at most three bytes, so 8 characters reserve 6 and
    // the loop above does not have to grow the vector.
    out.reserve(text.size() / 4 * 3);
    PlainBase64Into(text, out);
    return out;
}

// A frame is "id|json" or "id|json|base64 body"; a last bar inside the JSON
// (a closing brace after it) is not the body's.
struct FrameParts {
    // The two views point into the frame's text and own nothing, so they are valid only as long as
    // that string is.
    std::int32_t id = -1;
    std::string_view json;
    std::string_view body;
    bool hasBody = false;
};

bool SplitFrame(std::string_view text, FrameParts& out)
{
    const std::size_t idEnd = text.find('|');
    if (idEnd == std::string_view::npos)
        return false;
    out.id = -1;
    // The result of from_chars is not examined. Where no number can be read it leaves the target
    // as it was, so the id stays -1.
    std::from_chars(text.data(), text.data() + idEnd, out.id);
    const std::string_view rest = text.substr(idEnd + 1);
    std::size_t bodyBar = rest.rfind('|');
    // In 7|{"a":1}|QUJD no brace follows the last bar, so QUJD is the body. In 7|{"a":"x|y"} a
    // brace follows it, so the bar belongs to the JSON and there is no body. This works because
    // base64 text cannot contain a brace.
    if (bodyBar != std::string_view::npos && rest.find('}', bodyBar) != std::string_view::npos)
        bodyBar = std::string_view::npos;
    // With no body, bodyBar is npos and substr takes the whole rest as JSON. A frame that ends in
    // a bar counts as having a body, of length zero.
    out.json = rest.substr(0, bodyBar);
    out.hasBody = bodyBar != std::string_view::npos;
    out.body = out.hasBody ? rest.substr(bodyBar + 1) : std::string_view{};
    return true;
}

template <class T>
bool Parse(T& msg, const std::vector<std::uint8_t>& body)
{
    // False means the bytes were malformed or a required field was absent, and callers then add 0
    // for the body. A frame with no body arrives here as an empty vector and is parsed as an empty
    // message.
    return msg.ParseFromArray(body.data(), static_cast<int>(body.size()));
}

std::int64_t RefDecodeAndDispatch(const std::vector<std::string>& frames, Sink& sink)
{
    sink.sum = 0;
    for (const std::string& frame : frames) {
        FrameParts parts;
        // A frame without a single bar is skipped and adds nothing to the sum.
        if (!SplitFrame(frame, parts))
            continue;
        const std::int32_t id = parts.id;
        // The last argument turns exceptions off, so bad JSON gives a discarded value in which the
        // later lookups find no key.
        nlohmann::json json = nlohmann::json::parse(parts.json, nullptr, false);
        // The body buffer, and the message in each case below, are made anew for every frame. That
        // cost is what the variant with kept messages leaves out.
        std::vector<std::uint8_t> body;
        if (parts.hasBody)
            body = PlainBase64(parts.body);
        switch (id) {
        case RoleEnterResultId: {
            Ref::Msg_LC_RoleEnterResult m;
            // Has to read the same fields as the dispatcher's role handler, or the sums compared
            // before timing would differ. The same holds for the cases below.
            sink.sum += Guid(json) + (Parse(m, body) ? m.m_level() + m.m_bagitems_size() : 0);
            break;
        }
        case SyncUserBaseInfoId: {
            Ref::Msg_LC_SyncUserBaseInfo m;
            sink.sum += Guid(json) + (Parse(m, body) ? m.m_money() : 0);
            break;
        }
        case AddItemResultId: {
            Ref::Msg_LC_AddItemResult m;
            sink.sum += Guid(json) + (Parse(m, body) ? m.m_itemid() : 0);
            break;
        }
        case MailListId: {
            auto it = json.find("m_Mails");
            sink.sum += it != json.end() ? std::int64_t(it->size()) : 0;
            break;
        }
        default:
            break;
        }
    }
    return sink.sum;
}

// The limit beside the reference: the same decoding into message objects
// kept from frame to frame (ParseFromArray clears what it parses into) and
// a body buffer kept too, so that no frame allocates a message or a body.
struct ReusedMessages {
    Ref::Msg_LC_RoleEnterResult role;
    Ref::Msg_LC_SyncUserBaseInfo base;
    Ref::Msg_LC_AddItemResult item;
    std::vector<std::uint8_t> body;
};

// Differs from the function above only in where the messages and the body live. The JSON is still
// parsed into a new value per frame, so the difference in time shows the saving on messages and
// bodies alone.
std::int64_t RefDecodeAndDispatchReused(const std::vector<std::string>& frames, Sink& sink, ReusedMessages& kept)
{
    sink.sum = 0;
    for (const std::string& frame : frames) {
        FrameParts parts;
        if (!SplitFrame(frame, parts))
            continue;
        const std::int32_t id = parts.id;
        nlohmann::json json = nlohmann::json::parse(parts.json, nullptr, false);
        // Needed because the buffer outlives the frame: one without a body would otherwise be
        // parsed with the bytes of the frame before.
        kept.body.clear();
        if (parts.hasBody)
            PlainBase64Into(parts.body, kept.body);
        switch (id) {
        case RoleEnterResultId:
            sink.sum +=
                Guid(json) + (Parse(kept.role, kept.body) ? kept.role.m_level() + kept.role.m_bagitems_size() : 0);
            break;
        case SyncUserBaseInfoId:
            sink.sum += Guid(json) + (Parse(kept.base, kept.body) ? kept.base.m_money() : 0);
            break;
        case AddItemResultId:
            sink.sum += Guid(json) + (Parse(kept.item, kept.body) ? kept.item.m_itemid() : 0);
            break;
        case MailListId: {
            auto it = json.find("m_Mails");
            sink.sum += it != json.end() ? std::int64_t(it->size()) : 0;
            break;
        }
        default:
            break;
        }
    }
    return sink.sum;
}

void BM_LobbyFramesDecodedAndDispatched(benchmark::State& state)
{
    // 100 frames are the role plus 33 of each other kind, and one iteration handles them all.
    const std::vector<std::string> frames = MakeFrames(100);
    Sink ownSink, refSink;
    // Declared after ownSink and so destroyed before it, which keeps the reference in the handlers
    // valid for the dispatcher's whole life.
    const JsonMessageDispatcher dispatcher = MakeOwnDispatcher(ownSink);
    // Both sums should come to 3,937,951: 333 from the role, 3,268,815 from the base infos,
    // 668,704 from the items and 99 from the mails. An error set here also makes the timed loop
    // below run zero times.
    if (OwnDecodeAndDispatch(frames, dispatcher, ownSink) != RefDecodeAndDispatch(frames, refSink))
        state.SkipWithError("the two sides disagree");
    for (auto _ : state)
        benchmark::DoNotOptimize(OwnDecodeAndDispatch(frames, dispatcher, ownSink));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames.size()));
    // Taken after the timed loop, so it does not enter the reported time. A value below 1 means
    // the client's own path is faster than the reference.
    state.counters["vs_reference"] =
        TimeRatio::Median([&] { benchmark::DoNotOptimize(OwnDecodeAndDispatch(frames, dispatcher, ownSink)); },
                          [&] { benchmark::DoNotOptimize(RefDecodeAndDispatch(frames, refSink)); });
    ReusedMessages kept;
    // Besides comparing the sums, this first pass fills the kept messages and the body buffer, so
    // the measurements below start with memory already in place.
    if (RefDecodeAndDispatchReused(frames, refSink, kept) != RefDecodeAndDispatch(frames, refSink)) {
        state.SkipWithError("the reference decoding into kept messages disagrees");
        return;
    }
    state.counters["vs_reference_reused"] =
        TimeRatio::Median([&] { benchmark::DoNotOptimize(OwnDecodeAndDispatch(frames, dispatcher, ownSink)); },
                          [&] { benchmark::DoNotOptimize(RefDecodeAndDispatchReused(frames, refSink, kept)); });
    state.counters["reused_vs_reference"] =
        TimeRatio::Median([&] { benchmark::DoNotOptimize(RefDecodeAndDispatchReused(frames, refSink, kept)); },
                          [&] { benchmark::DoNotOptimize(RefDecodeAndDispatch(frames, refSink)); });
}
BENCHMARK(BM_LobbyFramesDecodedAndDispatched)->Unit(benchmark::kMicrosecond);

// The same mix in the client as it runs: a log that writes every line
// somewhere, so each frame's Debug description is built.
void BM_LobbyFramesDecodedAndDispatchedWithALogThatWrites(benchmark::State& state)
{
    // The callback discards its text, so what is added to the time is the making of the log lines
    // and not their output.
    LogSystem::SetOnOutput(LogSystemOutputDelegation([](Log_Type, std::string) {}));
    const std::vector<std::string> frames = MakeFrames(100);
    Sink ownSink, refSink;
    const JsonMessageDispatcher dispatcher = MakeOwnDispatcher(ownSink);
    if (OwnDecodeAndDispatch(frames, dispatcher, ownSink) != RefDecodeAndDispatch(frames, refSink))
        state.SkipWithError("the two sides disagree");
    for (auto _ : state)
        benchmark::DoNotOptimize(OwnDecodeAndDispatch(frames, dispatcher, ownSink));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames.size()));
    state.counters["vs_reference"] =
        TimeRatio::Median([&] { benchmark::DoNotOptimize(OwnDecodeAndDispatch(frames, dispatcher, ownSink)); },
                          [&] { benchmark::DoNotOptimize(RefDecodeAndDispatch(frames, refSink)); });
    // The output callback is process-wide, so it is removed again before other benchmarks run.
    // Nothing above returns early, so this line is reached after a mismatch too.
    LogSystem::SetOnOutput({});
}
BENCHMARK(BM_LobbyFramesDecodedAndDispatchedWithALogThatWrites)->Unit(benchmark::kMicrosecond);

// Gives the reference's absolute time for the mix, as a plain figure beside the ratios. It makes
// no comparison of sums, since the benchmarks above do that on the same frames.
void BM_LobbyFramesReference(benchmark::State& state)
{
    const std::vector<std::string> frames = MakeFrames(100);
    Sink sink;
    for (auto _ : state)
        benchmark::DoNotOptimize(RefDecodeAndDispatch(frames, sink));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames.size()));
}
BENCHMARK(BM_LobbyFramesReference)->Unit(benchmark::kMicrosecond);

// One kind of frame at a time, to show where the time of the mix goes.
std::vector<std::string> FramesOfKind(int kind)
{
    const std::vector<std::string> all = MakeFrames(100);
    // A negative kind selects frame 0, which MakeFrames reserves for the role.
    if (kind < 0)
        return {all[0]};  // the role-enter result
    std::vector<std::string> frames;
    // Starts at 1 because 0 % 3 is 0 and would put the role among the base infos. The remainder
    // has to match the switch in MakeFrames, and each kind from 0 to 2 gives 33 frames.
    for (std::size_t i = 1; i < all.size(); ++i)
        if (int(i % 3) == kind)
            frames.push_back(all[i]);
    return frames;
}

// Kind -1 is the role-enter result alone (the largest frame the lobby
// sends), 0 the base-info pushes, 1 the add-item results, 2 the JSON-only
// mail lists.
void BM_LobbyFramesOfOneKind(benchmark::State& state)
{
    const std::vector<std::string> frames = FramesOfKind(int(state.range(0)));
    Sink ownSink, refSink;
    const JsonMessageDispatcher dispatcher = MakeOwnDispatcher(ownSink);
    if (OwnDecodeAndDispatch(frames, dispatcher, ownSink) != RefDecodeAndDispatch(frames, refSink))
        state.SkipWithError("the two sides disagree");
    for (auto _ : state)
        benchmark::DoNotOptimize(OwnDecodeAndDispatch(frames, dispatcher, ownSink));
    // One iteration covers a single frame for kind -1 and 33 for the others, so items per second
    // can be compared between kinds while time per iteration cannot.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames.size()));
    state.counters["vs_reference"] =
        TimeRatio::Median([&] { benchmark::DoNotOptimize(OwnDecodeAndDispatch(frames, dispatcher, ownSink)); },
                          [&] { benchmark::DoNotOptimize(RefDecodeAndDispatch(frames, refSink)); });
}
BENCHMARK(BM_LobbyFramesOfOneKind)->DenseRange(-1, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
