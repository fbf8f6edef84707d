// The room client's receive path.  Frames decoded and dispatched: the frame
// codec and the handler table against libprotobuf's generated classes
// chosen by a switch on the id, on the same mix of frames, each side
// consuming what it decoded.  The drain of 1,000 queued messages: the room
// client's bounded drain (lock released while handlers run) against a drain
// that holds the lock through the whole batch.  Each prints its ratio to
// the reference (vs_reference: own time over reference time).

#include <benchmark/benchmark.h>

#include <deque>
#include <mutex>
#include <vector>

#include "Client/Network/MessageDispatch.h"
#include "Client/Network/NetworkSystem.h"
#include "Client/Network/Serialize.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "RoomMessages.pb.h"
#include "bench/Support/TimeRatio.h"

namespace {

namespace Own = MerrowgateMessage;
namespace Ref = MerrowgateReference;
using Frame = std::vector<std::uint8_t>;

// A battle-like mix: moves, impact packages, property syncs, pongs and camera pushes.
std::vector<Frame> MakeFrames(int count)
{
    // Set up before the first Encode below; both benchmark sides start from MakeFrames, so this
    // also precedes their first decode.
    Serialize::Init();
    std::vector<Frame> frames;
    for (int i = 0; i < count; ++i) {
        // The kinds rotate with i, so a count of 1000 gives 200 frames of each kind, evenly
        // interleaved rather than grouped.
        switch (i % 5) {
        case 0: {
            Own::Msg_CRC_Move m;
            m.set_role_id(1000 + i % 10);
            m.set_send_time(1700000000000 + i);
            auto& p = m.position().emplace();
            p.set_x(float(i));
            p.set_y(0.5f);
            p.set_z(-float(i));
            m.set_dir(1.5f);
            frames.push_back(*Serialize::Encode(m));
            break;
        }
        case 1: {
            Own::Msg_CRC_SendImpactToEntityPackage m;
            // Four impacts per package, so the handlers that count impacts add 4 for each of these
            // frames.
            for (int k = 0; k < 4; ++k) {
                auto& impact = m.impact_msgs().emplace_back();
                impact.set_sender_id(1000);
                impact.set_target_id(2000 + k);
                impact.set_impact_id(30000 + k);
                impact.sender_pos().emplace().set_x(float(k));
            }
            m.relation_target_id() = {2000, 2001, 2002, 2003};
            frames.push_back(*Serialize::Encode(m));
            break;
        }
        case 2: {
            Own::Msg_RC_SyncProperty m;
            m.set_role_id(1000 + i % 10);
            // Varies per frame but stays positive for the counts used here: with 1000 frames i
            // runs from 2 to 997, so hp goes from 4998 down to 4003.
            m.set_hp(5000 - i);
            m.set_np(300);
            m.set_state(8);
            frames.push_back(*Serialize::Encode(m));
            break;
        }
        case 3: {
            Own::Msg_Pong m;
            m.set_send_ping_time(1000 + i);
            m.set_send_pong_time(1700000000000 + i);
            frames.push_back(*Serialize::Encode(m));
            break;
        }
        default: {
            Own::Msg_RC_CameraYaw m;
            m.set_yaw(0.25f * float(i));
            m.set_smooth_lag(100);
            frames.push_back(*Serialize::Encode(m));
            break;
        }
        }
    }
    return frames;
}

// What both sides' handlers do with a message: read a field or two.
struct Sink {
    // Each pass sets this to zero before it starts, so the totals of two passes over the same
    // frames can be compared directly.
    std::int64_t sum = 0;
};

// The handlers as the room client's table holds them: each given its message as its own class.
MessageDispatch MakeOwnTable(Sink& sink)
{
    // The handlers capture the sink by reference, so the sink has to outlive the returned table
    // and every copy of it.
    MessageDispatch table;
    table.Register<Own::Msg_CRC_Move>([&sink](const Own::Msg_CRC_Move& m, RoomContext&) { sink.sum += m.role_id(); });
    table.Register<Own::Msg_CRC_SendImpactToEntityPackage>(
        [&sink](const Own::Msg_CRC_SendImpactToEntityPackage& m, RoomContext&) {
            sink.sum += static_cast<std::int64_t>(m.impact_msgs().size());
        });
    table.Register<Own::Msg_RC_SyncProperty>(
        [&sink](const Own::Msg_RC_SyncProperty& m, RoomContext&) { sink.sum += m.hp(); });
    table.Register<Own::Msg_Pong>([&sink](const Own::Msg_Pong& m, RoomContext&) { sink.sum += m.send_ping_time(); });
    table.Register<Own::Msg_RC_CameraYaw>(
        [&sink](const Own::Msg_RC_CameraYaw& m, RoomContext&) { sink.sum += m.smooth_lag(); });
    return table;
}

// Decodes and dispatches one frame at a time and returns the sum the handlers built up. The sink
// passed in must be the one the table's handlers captured; with another one the result would stay
// 0.
std::int64_t OwnDecodeAndDispatch(const std::vector<Frame>& frames, const MessageDispatch& table, RoomContext& room,
                                  Sink& sink)
{
    sink.sum = 0;
    for (const Frame& frame : frames) {
        // The message is owned by this iteration and freed at its end, so the cost of creating and
        // destroying it counts in the time. A frame that yields no message is passed over and adds
        // nothing.
        std::unique_ptr<IExtensible> msg = Serialize::Decode(frame);
        if (msg)
            table.Dispatch(*msg, room);
    }
    return sink.sum;
}

template <class T>
bool Parse(T& msg, const Frame& frame)
{
    // The protobuf body starts after the two id bytes, so the frame must hold at least those two;
    // a frame of exactly two bytes parses as an empty message.
    return msg.ParseFromArray(frame.data() + 2, static_cast<int>(frame.size() - 2));
}

std::int64_t RefDecodeAndDispatch(const std::vector<Frame>& frames, Sink& sink)
{
    sink.sum = 0;
    for (const Frame& frame : frames) {
        // The id is stored high byte first: bytes 0 and 94 give 94, bytes 1 and 44 give 300.
        int id = frame[0] * 256 + frame[1];
        // The case labels have to match the ids that Encode writes for the same messages. A
        // mismatch raises no error here: the frame is parsed as another class or falls to the
        // default, and shows only as a different sum.
        switch (id) {
        case 94: {
            Ref::Msg_CRC_Move m;
            if (Parse(m, frame))
                sink.sum += m.role_id();
            break;
        }
        case 100: {
            Ref::Msg_CRC_SendImpactToEntityPackage m;
            if (Parse(m, frame))
                sink.sum += m.impact_msgs_size();
            break;
        }
        case 28: {
            Ref::Msg_RC_SyncProperty m;
            if (Parse(m, frame))
                sink.sum += m.hp();
            break;
        }
        case 2: {
            Ref::Msg_Pong m;
            if (Parse(m, frame))
                sink.sum += m.send_ping_time();
            break;
        }
        case 69: {
            Ref::Msg_RC_CameraYaw m;
            if (Parse(m, frame))
                sink.sum += m.smooth_lag();
            break;
        }
        default:
            break;
        }
    }
    return sink.sum;
}

void BM_RoomFramesDecodedAndDispatched(benchmark::State& state)
{
    const std::vector<Frame> frames = MakeFrames(1000);
    Sink ownSink, refSink;
    MessageDispatch table = MakeOwnTable(ownSink);
    NetworkSystem client;
    RoomContext room{client, client.World()};
    // One untimed pass of each side must agree before anything is measured. For these 1000 frames
    // the parts are 200500 from role ids, 800 from impacts, 900100 from hp, 300100 from ping times
    // and 20000 from smooth lag, 1421500 in all.
    if (OwnDecodeAndDispatch(frames, table, room, ownSink) != RefDecodeAndDispatch(frames, refSink))
        state.SkipWithError("the two sides disagree");
    for (auto _ : state)
        benchmark::DoNotOptimize(OwnDecodeAndDispatch(frames, table, room, ownSink));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames.size()));
    // Measured apart from the loop above, with both sides run on the same frames; a value below 1
    // means the own side took less time.
    state.counters["vs_reference"] =
        TimeRatio::Median([&] { benchmark::DoNotOptimize(OwnDecodeAndDispatch(frames, table, room, ownSink)); },
                          [&] { benchmark::DoNotOptimize(RefDecodeAndDispatch(frames, refSink)); });
}
BENCHMARK(BM_RoomFramesDecodedAndDispatched)->Unit(benchmark::kMicrosecond);

void BM_RoomFramesReference(benchmark::State& state)
{
    const std::vector<Frame> frames = MakeFrames(1000);
    Sink sink;
    for (auto _ : state)
        benchmark::DoNotOptimize(RefDecodeAndDispatch(frames, sink));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames.size()));
}
BENCHMARK(BM_RoomFramesReference)->Unit(benchmark::kMicrosecond);

// The drain: 1,000 decoded messages queued, then drained to the handlers.
std::vector<std::unique_ptr<IExtensible>> Decoded(const std::vector<Frame>& frames)
{
    // Keeps the order of the frames, so both drains queue the same sequence.
    std::vector<std::unique_ptr<IExtensible>> out;
    for (const Frame& f : frames)
        out.push_back(Serialize::Decode(f));
    return out;
}

struct LockedQueue {
    std::mutex lock;
    std::deque<std::unique_ptr<IExtensible>> queue;
};

// Decoding and queueing are part of the timed work here and in ReferenceDrain alike, so the ratio
// covers more than the drain itself. The sink must be the one captured by the handlers registered
// on the client.
std::int64_t OwnDrain(NetworkSystem& client, const std::vector<Frame>& frames, Sink& sink)
{
    sink.sum = 0;
    for (auto& msg : Decoded(frames))
        client.QueueReceived(std::move(msg));
    // One call may handle only part of the queue, so it is repeated until a call reports that it
    // handled nothing.
    while (client.ProcessMsg() > 0) { }
    return sink.sum;
}

std::int64_t ReferenceDrain(LockedQueue& q, const MessageDispatch& table, RoomContext& room,
                            const std::vector<Frame>& frames, Sink& sink)
{
    sink.sum = 0;
    for (auto& msg : Decoded(frames)) {
        // Taken anew for each message and released at the end of the iteration; std::mutex is not
        // recursive, so it has to be free again before the lock below.
        std::lock_guard<std::mutex> guard(q.lock);
        q.queue.push_back(std::move(msg));
    }
    // Held until the function returns, through all handlers and the clear, so a handler that took
    // this lock itself would deadlock.
    std::lock_guard<std::mutex> guard(q.lock);
    for (auto& msg : q.queue)
        table.Dispatch(*msg, room);
    q.queue.clear();
    return sink.sum;
}

void BM_RoomDrainOf1000Messages(benchmark::State& state)
{
    const std::vector<Frame> frames = MakeFrames(1000);
    Sink ownSink, refSink;
    NetworkSystem client;
    client.Init();
    // The client's own way of registering a room handler (by the message's
    // class, with the room's context), as its handler table does; the
    // reference's table holds the same handlers.
    auto own = [&client, &ownSink]<class M>(M*) {
        client.RegisterMsgHandler<M>(
            [&ownSink](const M& m, RoomContext&) { ownSink.sum += typeid(m).hash_code() & 1; });
    };
    // The null pointers only carry the message class for template deduction and are never
    // dereferenced.
    own(static_cast<Own::Msg_CRC_Move*>(nullptr));
    own(static_cast<Own::Msg_CRC_SendImpactToEntityPackage*>(nullptr));
    own(static_cast<Own::Msg_RC_SyncProperty*>(nullptr));
    own(static_cast<Own::Msg_Pong*>(nullptr));
    own(static_cast<Own::Msg_RC_CameraYaw*>(nullptr));
    MessageDispatch refTable;
    // The same handler is registered under each class. It adds the lowest bit of the type's hash,
    // 0 or 1, which is stable within one run of the program, so both sides reach the same sum: 200
    // for each class whose hash is odd.
    for (const std::type_info* t :
         {&typeid(Own::Msg_CRC_Move), &typeid(Own::Msg_CRC_SendImpactToEntityPackage),
          &typeid(Own::Msg_RC_SyncProperty), &typeid(Own::Msg_Pong), &typeid(Own::Msg_RC_CameraYaw)})
        refTable.RegisterHandler(
            *t, [&refSink](const IExtensible& m, RoomContext&) { refSink.sum += typeid(m).hash_code() & 1; });
    RoomContext room{client, client.World()};
    LockedQueue q;
    // Both queues are empty again after this pass, so each timed pass starts from the same state.
    if (OwnDrain(client, frames, ownSink) != ReferenceDrain(q, refTable, room, frames, refSink))
        state.SkipWithError("the two sides disagree");
    for (auto _ : state)
        benchmark::DoNotOptimize(OwnDrain(client, frames, ownSink));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(frames.size()));
    state.counters["vs_reference"] =
        TimeRatio::Median([&] { benchmark::DoNotOptimize(OwnDrain(client, frames, ownSink)); },
                          [&] { benchmark::DoNotOptimize(ReferenceDrain(q, refTable, room, frames, refSink)); });
}
BENCHMARK(BM_RoomDrainOf1000Messages)->Unit(benchmark::kMicrosecond);

}  // namespace
