// The codec against libprotobuf's own generated code for the same schema
// (its copy lives in the package MerrowgateReference): encode and decode of
// the hot room messages and of a large lobby result, with the heap
// allocations per message; each own row prints its ratio to libprotobuf
// measured in the same run.
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "ClientProtoBuf/MerrowgateMessages.h"
#include "LobbyResultsA.pb.h"
#include "ProtobufSerializer/ProtobufSerializer.h"
#include "RoomMessages.pb.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"

namespace {

namespace Own = MerrowgateMessage;
namespace Ref = MerrowgateReference;

// Counts the heap allocations between its construction and its destruction, and writes the counter
// when it goes out of scope. The benchmarks give it a block of its own around the timed loop, so
// setup and the later ratio runs are not counted.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state)
        : m_State(state)
        , m_Start(BenchSupport::AllocationCount())
    { }
    ~AllocationCounter()
    {
        // kAvgIterations makes the library divide by the iteration count: 2000 allocations over
        // 1000 iterations print as 2. The right side is evaluated first, so the counter entry
        // created on the left is not in the total.
        m_State.counters["allocs"] =
            benchmark::Counter(double(BenchSupport::AllocationCount() - m_Start), benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& m_State;
    std::uint64_t m_Start;
};

// The same values in both worlds.
void Fill(Own::Msg_CRC_Move& m)
{
    // Too large for 32 bits, so the message also exercises a 64-bit field.
    m.set_send_time(1700000123456);
    m.set_role_id(1017);
    // The position is absent until emplace creates it; p refers to the object inside the message.
    auto& p = m.position().emplace();
    p.set_x(123.25f);
    p.set_y(0.5f);
    p.set_z(-87.75f);
    m.set_dir(1.5707964f);
}
// Must set the same values as the overload above. SameBody compares the two encodings byte for
// byte and the program aborts if they differ; the same holds for the other pairs.
void Fill(Ref::Msg_CRC_Move& m)
{
    m.set_send_time(1700000123456);
    m.set_role_id(1017);
    auto* p = m.mutable_position();
    p->set_x(123.25f);
    p->set_y(0.5f);
    p->set_z(-87.75f);
    m.set_dir(1.5707964f);
}

void Fill(Own::Msg_CRC_SendImpactToEntityPackage& m)
{
    for (int i = 0; i < 20; ++i) {
        // The reference is used only within its own pass and is dropped before the next
        // emplace_back.
        auto& impact = m.impact_msgs().emplace_back();
        impact.set_sender_id(1017);
        impact.set_target_id(2000 + i % 7);
        impact.set_impact_id(30001 + i);
        impact.set_skill_id(120);
        // Every third impact (i = 0, 3, ... 18) gets -1, so negative numbers are encoded as well
        // as positive ones.
        impact.set_duration(i % 3 ? 1500 : -1);
        auto& p = impact.sender_pos().emplace();
        p.set_x(10.5f + float(i));
        p.set_y(0.0f);
        p.set_z(-3.25f);
        impact.set_sender_dir(0.75f);
    }
    // A repeated field of plain numbers, 2000 to 2006, beside the repeated messages above.
    for (int i = 0; i < 7; ++i)
        m.relation_target_id().push_back(2000 + i);
}
void Fill(Ref::Msg_CRC_SendImpactToEntityPackage& m)
{
    for (int i = 0; i < 20; ++i) {
        auto* impact = m.add_impact_msgs();
        impact->set_sender_id(1017);
        impact->set_target_id(2000 + i % 7);
        impact->set_impact_id(30001 + i);
        impact->set_skill_id(120);
        impact->set_duration(i % 3 ? 1500 : -1);
        auto* p = impact->mutable_sender_pos();
        p->set_x(10.5f + float(i));
        p->set_y(0.0f);
        p->set_z(-3.25f);
        impact->set_sender_dir(0.75f);
    }
    for (int i = 0; i < 7; ++i)
        m.add_relation_target_id(2000 + i);
}

void Fill(Own::Msg_RC_SyncPropertyPackage& m)
{
    for (int i = 0; i < 50; ++i) {
        auto& p = m.properties().emplace_back();
        p.set_role_id(1000 + i);
        p.set_hp(15000 - i * 97);
        p.set_np(i * 3);
        // Zero is set explicitly rather than skipped: for a field that tracks presence, set to
        // zero and not set are different on the wire. Both overloads must do the same.
        p.set_state(i % 5 == 0 ? 8 : 0);
    }
}
void Fill(Ref::Msg_RC_SyncPropertyPackage& m)
{
    for (int i = 0; i < 50; ++i) {
        auto* p = m.add_properties();
        p->set_role_id(1000 + i);
        p->set_hp(15000 - i * 97);
        p->set_np(i * 3);
        p->set_state(i % 5 == 0 ? 8 : 0);
    }
}

// A large lobby result: the member list of a full corps.
std::string Nick(int i) { return "Pilot\xE5\x90\x8D" + std::to_string(100000 + i); }
void Fill(Own::Msg_LC_RequestCorpsMemberInfoResult& m)
{
    m.set_m_CorpsGuid(9000000000123ull);
    for (int i = 0; i < 100; ++i) {
        auto& member = m.m_Members().emplace_back();
        member.set_m_Guid(9000000000000ull + std::uint64_t(i));
        member.set_m_HeroId(1 + i % 4);
        // Each nickname is 14 bytes: five letters, one three-byte UTF-8 character and six digits,
        // so the decoders have text to copy for each member.
        member.set_m_Nickname(Nick(i));
        member.set_m_Level(30 + i % 40);
        // Scores run from 120000 to 210189, so the members don't repeat one value.
        member.set_m_FightScore(120000 + i * 911);
        member.set_m_Title(i == 0 ? 1 : 3);
        member.set_m_Contribution(i * 37);
        member.set_m_Status(i % 2);
    }
    m.set_m_UiType(0);
}
// libprotobuf's generated accessors are in lower case, so the fields of the two overloads pair up
// by name without regard to case.
void Fill(Ref::Msg_LC_RequestCorpsMemberInfoResult& m)
{
    m.set_m_corpsguid(9000000000123ull);
    for (int i = 0; i < 100; ++i) {
        auto* member = m.add_m_members();
        member->set_m_guid(9000000000000ull + std::uint64_t(i));
        member->set_m_heroid(1 + i % 4);
        member->set_m_nickname(Nick(i));
        member->set_m_level(30 + i % 40);
        member->set_m_fightscore(120000 + i * 911);
        member->set_m_title(i == 0 ? 1 : 3);
        member->set_m_contribution(i * 37);
        member->set_m_status(i % 2);
    }
    m.set_m_uitype(0);
}

// Built on first use, so it is ready even for the checks that run while the file's globals are
// being initialised. Those checks make the first call, which keeps its construction out of the
// timed loops.
const ProtobufSerializer& Codec()
{
    static const ProtobufSerializer codec;
    return codec;
}

// The writer belongs to the caller and is reused from call to call. It is cleared first so that it
// holds exactly one message afterwards, whose size OwnEncode reads.
template <class OwnT>
void EncodeOnce(const OwnT& message, ProtoWriter& writer)
{
    writer.Clear();
    Codec().Encode(message, writer);
    benchmark::DoNotOptimize(writer.Data().data());
}

// Replaces the contents of a string the caller reuses, which puts it on the same footing as the
// reused writer of EncodeOnce.
template <class RefT>
void RefEncodeOnce(const RefT& message, std::string& out)
{
    message.SerializeToString(&out);
    benchmark::DoNotOptimize(out.data());
}

// The returned object is freed at the end of the call, so both its allocation and its release are
// part of the time.
template <class OwnT>
void DecodeOnce(std::span<const std::uint8_t> bytes)
{
    std::unique_ptr<OwnT> decoded = Codec().Decode<OwnT>(bytes);
    benchmark::DoNotOptimize(decoded.get());
}

// Merge adds to what the object already holds, so a new, empty one is made for each call; merging
// into it then gives the same result as a decode.
template <class OwnT>
void DecodeInPlaceOnce(std::span<const std::uint8_t> bytes)
{
    OwnT decoded;
    Codec().Merge(decoded, bytes);
    benchmark::DoNotOptimize(&decoded);
}

// Hands back whether the parse succeeded, so that RefDecode can report a refused body. The message
// is built and destroyed inside the call, like the own ones.
template <class RefT>
bool RefDecodeOnce(const std::string& body)
{
    RefT decoded;
    const bool parsed = decoded.ParseFromArray(body.data(), int(body.size()));
    benchmark::DoNotOptimize(&decoded);
    return parsed;
}

// The decode benchmarks take their input from here, so both decoders read the same bytes.
template <class RefT>
std::string RefBody()
{
    RefT message;
    Fill(message);
    return message.SerializeAsString();
}

// Each own row prints its ratio to libprotobuf's row of the same work
// (vs_libprotobuf: own time over libprotobuf's), measured in the same run in
// alternating batches, after the allocations are counted.
template <class OwnT, class RefT>
void OwnEncode(benchmark::State& state)
{
    OwnT message;
    Fill(message);
    ProtoWriter writer;
    {
        // The block ends the count before the reference message is built and the ratio is
        // measured.
        AllocationCounter count(state);
        for (auto _ : state)
            EncodeOnce(message, writer);
    }
    // The writer still holds the last message, and as the iterations encode the same one, its size
    // stands for them all.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(writer.Size()));
    RefT reference;
    Fill(reference);
    std::string out;
    // Below 1 the own encoder is faster: 0.8 means four fifths of libprotobuf's time.
    state.counters["vs_libprotobuf"] =
        TimeRatio::Median([&] { EncodeOnce(message, writer); }, [&] { RefEncodeOnce(reference, out); });
}

template <class T>
void RefEncode(benchmark::State& state)
{
    T message;
    Fill(message);
    std::string out;
    {
        AllocationCounter count(state);
        for (auto _ : state)
            RefEncodeOnce(message, out);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(out.size()));
}

// Decoding into a new heap object, as the connections receive messages.
template <class OwnT, class RefT>
void OwnDecode(benchmark::State& state)
{
    std::string body = RefBody<RefT>();
    // A view into body without a copy, so body must outlive it and stay unchanged.
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    {
        AllocationCounter count(state);
        for (auto _ : state)
            DecodeOnce<OwnT>(bytes);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(body.size()));
    // The own side allocates its message on the heap while the libprotobuf side uses the stack, so
    // this ratio includes that allocation.
    state.counters["vs_libprotobuf"] =
        TimeRatio::Median([&] { DecodeOnce<OwnT>(bytes); }, [&] { RefDecodeOnce<RefT>(body); });
}

// Decoding into an object on the stack, as libprotobuf is usually used.
template <class OwnT, class RefT>
void OwnDecodeInPlace(benchmark::State& state)
{
    std::string body = RefBody<RefT>();
    std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    {
        AllocationCounter count(state);
        for (auto _ : state)
            DecodeInPlaceOnce<OwnT>(bytes);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(body.size()));
    // Here both sides decode into a stack object, so comparing this with the Decode row shows what
    // the heap object costs.
    state.counters["vs_libprotobuf"] =
        TimeRatio::Median([&] { DecodeInPlaceOnce<OwnT>(bytes); }, [&] { RefDecodeOnce<RefT>(body); });
}

template <class RefT>
void RefDecode(benchmark::State& state)
{
    std::string body = RefBody<RefT>();
    {
        AllocationCounter count(state);
        // The result is checked because a refused body would stop the parse early and give a time
        // that means nothing.
        for (auto _ : state)
            if (!RefDecodeOnce<RefT>(body))
                state.SkipWithError("libprotobuf refused the body");
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(body.size()));
}

// Both sides must produce the same body, or the comparison means nothing.
template <class OwnT, class RefT>
bool SameBody()
{
    OwnT own;
    Fill(own);
    ProtoWriter writer;
    Codec().Encode(own, writer);
    std::string ref = RefBody<RefT>();
    return std::string(reinterpret_cast<const char*>(writer.Data().data()), writer.Size()) == ref;
}

// Registers five rows for a message and a constant whose initialiser runs SameBody before main, so
// a mismatch stops the program before a row is measured. For Msg_CRC_Move the first row is
// "Encode/Msg_CRC_Move/own" and the constant Msg_CRC_MoveSameBody. The type must have the same
// name in both namespaces.
#define CODEC_BENCHMARKS(Type)                                                                                         \
    BENCHMARK(OwnEncode<Own::Type, Ref::Type>)->Name("Encode/" #Type "/own");                                          \
    BENCHMARK(RefEncode<Ref::Type>)->Name("Encode/" #Type "/libprotobuf");                                             \
    BENCHMARK(OwnDecode<Own::Type, Ref::Type>)->Name("Decode/" #Type "/own");                                          \
    BENCHMARK(OwnDecodeInPlace<Own::Type, Ref::Type>)->Name("DecodeInPlace/" #Type "/own");                            \
    BENCHMARK(RefDecode<Ref::Type>)->Name("Decode/" #Type "/libprotobuf");                                             \
    const bool Type##SameBody = [] {                                                                                   \
        if (!SameBody<Own::Type, Ref::Type>())                                                                         \
            std::abort();                                                                                              \
        return true;                                                                                                   \
    }();

// To add a message, write a Fill for each namespace above the templates that call it, then list it
// here. The overloads live outside the messages' own namespaces, so a template finds only those
// declared before it.
CODEC_BENCHMARKS(Msg_CRC_Move)
CODEC_BENCHMARKS(Msg_CRC_SendImpactToEntityPackage)
CODEC_BENCHMARKS(Msg_RC_SyncPropertyPackage)
CODEC_BENCHMARKS(Msg_LC_RequestCorpsMemberInfoResult)

}
