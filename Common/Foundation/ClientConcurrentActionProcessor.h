#pragma once
// The queue behind every worker thread's action queue and the main thread's
// graphic actions: any thread posts, one owning thread runs the posted
// actions in posting order, a bounded number at a time.
//
// What a post costs in C++.  QueueAction moves the caller's MyAction into a
// slot of the queue.  A MyAction of one callable keeps it in place, so making
// it allocates only what its std::function does: nothing for a function
// pointer or a lambda of at most two pointers of trivially copied captures,
// once otherwise (a lambda that captures a shared_ptr or a string).
// A call posted with arguments travels in a pooled record that the slot
// names directly, so in the steady state neither a record nor a closure is
// allocated for it; the argument array is the caller's allocation (a small
// one is freed when its record is next posted with, mostly by the thread
// that made it, not by the owner), and the typed QueueActionWithDelegation
// of IActionQueue copies the delegate into a new shared object each time
// (callers that post often pass one shared copy).  A call posted through
// QueueCall is placed in the record itself, its values as they are and its
// texts in the record's strings (a long text in a buffer lent from the
// processor's spares), so such a post allocates nothing once the pool and the
// spares have grown to the stream's needs.  Records are made in blocks (see
// ClientConcurrentObjectPool), so a pool regrown after a trim allocates once
// per block.  Slots come in blocks of 256, which the queue allocates as it goes.

#include <atomic>
#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "Common/Foundation/ClientConcurrentPoolAllocatedAction.h"
#include "Common/Foundation/ClientConcurrentQueue.h"
#include "Common/Foundation/ClientConcurrentTypedDataCollection.h"
#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/IActionQueue.h"

class ClientConcurrentActionProcessor : public IActionQueue {
public:
    using IActionQueue::QueueActionWithDelegation;

    // Any thread.  A null delegate is refused with an error line: no call of it could ever run.
    void QueueActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args) override;
    void QueueAction(MyAction<> action) override;
    // Any thread.  The call goes in a pooled record's own room, its texts in
    // the record's strings; one too large for the room goes boxed.
    void QueueCall(PostedCall& call) override;
    // Posted actions not yet taken (a momentary value).
    virtual std::int32_t CurActionNum() const;

    // The owning thread only.  Runs at most maxCount posted actions; a
    // failing action is logged and ends the call, the rest wait.
    void HandleActions(std::int32_t maxCount);
    // Empties every pool holding more than clearOnSize idle records, and
    // frees the records' spare text buffers beyond clearOnSize.
    void ClearPool(std::int32_t clearOnSize);
    // Spare text buffers kept for the records' long texts (a momentary value).
    std::int32_t SpareTextCount() const;
    // Reports each pool's idle count through output.
    void DebugPoolCount(const MyAction<std::string>& output);

private:
    using ActionPool = ClientConcurrentPoolAllocatedAction::Pool;

    // One posted action: a ready-made one, or a pooled record whose Run is
    // the action (binding Run into a MyAction would allocate twice a post).
    // Only one of the two is ever there, so they share their bytes, and the
    // kind and a record lie in the first 24: posting and taking a record
    // touch one cache line of the slot, where a delegate spans two.
    class PostedAction {
    public:
        using Record = std::shared_ptr<ClientConcurrentPoolAllocatedAction>;

        PostedAction() noexcept { }
        explicit PostedAction(MyAction<> action) noexcept
            : m_Kind(Kind::Action)
        {
            ::new (static_cast<void*>(&m_Action)) MyAction<>(std::move(action));
        }
        explicit PostedAction(Record record) noexcept
            : m_Kind(Kind::Record)
        {
            ::new (static_cast<void*>(&m_Record)) Record(std::move(record));
        }
        PostedAction(PostedAction&& other) noexcept { MoveFrom(other); }
        PostedAction& operator=(PostedAction&& other) noexcept
        {
            if (this != &other) {
                Reset();
                MoveFrom(other);
            }
            return *this;
        }
        PostedAction(const PostedAction&) = delete;
        PostedAction& operator=(const PostedAction&) = delete;
        ~PostedAction() { Reset(); }

        // The record, or null for a ready-made action (or none).
        const ClientConcurrentPoolAllocatedAction* RecordOrNull() const
        {
            return m_Kind == Kind::Record ? m_Record.get() : nullptr;
        }
        // Runs the action, or the record's call, and hands the record back
        // to be released (null for a ready-made action).  A ready-made
        // action's exception reaches the caller.
        Record Run();

    private:
        enum class Kind : std::uint8_t { None, Action, Record };

        void MoveFrom(PostedAction& other) noexcept
        {
            m_Kind = other.m_Kind;
            if (m_Kind == Kind::Action) {
                ::new (static_cast<void*>(&m_Action)) MyAction<>(std::move(other.m_Action));
                other.m_Action.~MyAction<>();
                other.m_Kind = Kind::None;
            } else if (m_Kind == Kind::Record) {
                ::new (static_cast<void*>(&m_Record)) Record(std::move(other.m_Record));
                // A moved-from shared pointer owns nothing: its end needs no destructor call.
                other.m_Kind = Kind::None;
            }
        }
        void Reset() noexcept
        {
            if (m_Kind == Kind::Action)
                m_Action.~MyAction<>();
            else if (m_Kind == Kind::Record)
                m_Record.~Record();
            m_Kind = Kind::None;
        }

        Kind m_Kind = Kind::None;
        union {
            MyAction<> m_Action;
            Record m_Record;
        };
    };

    // The record pool, made and stored in m_ActionPools at the first post
    // with arguments and from then on read without a look-up.
    ActionPool& RecordPool();
    // Releases a record whose call was made into the pool (which exists, since the record does).
    void Release(PostedAction::Record record);

    ClientConcurrentTypedDataCollection m_ActionPools;
    std::atomic<ActionPool*> m_RecordPool{nullptr};
    // Written once, by the thread whose pool was stored; keeps the pool that
    // m_RecordPool names even if storing it in m_ActionPools failed.
    std::shared_ptr<ActionPool> m_RecordPoolOwner;
    // The buffers of long texts, lent to records while their calls wait.
    PostedTextBuffers m_TextBuffers;
    // After the pools: queued actions still hold records when the processor goes.
    ClientConcurrentQueue<PostedAction, ClientQueueTakers::One> m_Actions;
};

// The queue of each worker thread and of the graphics side.
class ClientAsyncActionProcessor : public ClientConcurrentActionProcessor { };

// The world's queue of delayed actions.
class ClientDelayActionProcessor : public ClientConcurrentActionProcessor { };
