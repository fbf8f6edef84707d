#pragma once
// One pooled call: a delegate with its argument array, or a call placed in
// the record's own room (a PostedCall with its values and texts), run once
// on the owning thread and then returned to the pool that made it.  The record's
// runner is the processor that owns that pool and passes it, so the record
// keeps no link of its own to the pool (locking a weak one on every run
// would cost two atomic operations).

#include <cstddef>
#include <memory>

#include "Common/Foundation/ClientConcurrentObjectPool.h"
#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ObjectArray.h"
#include "Common/Foundation/PostedCall.h"

class ClientConcurrentPoolAllocatedAction final
    : public IClientConcurrentPoolAllocatedObject<ClientConcurrentPoolAllocatedAction>,
      public std::enable_shared_from_this<ClientConcurrentPoolAllocatedAction> {
public:
    using Pool = ClientConcurrentObjectPool<ClientConcurrentPoolAllocatedAction>;

    ClientConcurrentPoolAllocatedAction() = default;
    ClientConcurrentPoolAllocatedAction(const ClientConcurrentPoolAllocatedAction&) = delete;
    ClientConcurrentPoolAllocatedAction& operator=(const ClientConcurrentPoolAllocatedAction&) = delete;
    ~ClientConcurrentPoolAllocatedAction() override { EndPlacedCall(nullptr); }

    void Init(std::shared_ptr<const IDelegate> action, ObjectArray args);
    // Places call in the record's room, a long text in a buffer from spares;
    // false (the record left idle) when it does not fit.
    bool Init(PostedCall& call, PostedTextBuffers& spares);
    // Makes the call; a failure is logged here and goes no further.
    void Run() const;
    // Brings what Run reads beyond the record itself (the arguments) into
    // this thread's cache.  The record must be in its queue, published.
    void PrefetchCall() const;
    // Ends a record whose call was made: it drops the delegate and the
    // arguments, hands its long texts' buffers to spares (those it was
    // placed with) and goes back to pool, the one that made it, which the
    // caller keeps alive (taking the caller's reference along, so no count
    // changes hands).
    static void Release(std::shared_ptr<ClientConcurrentPoolAllocatedAction> record, Pool& pool,
                        PostedTextBuffers& spares);

    void InitPool(std::weak_ptr<Pool>) override { }
    std::shared_ptr<ClientConcurrentPoolAllocatedAction> Downcast() override { return shared_from_this(); }

private:
    // The largest argument buffer an idle record keeps (see Release).
    static constexpr std::size_t kKeptArgsCapacity = 8;
    // The room for a placed call: enough for a method bound with a dozen
    // numbers, or with three texts and an argument array.
    static constexpr std::size_t kCallRoom = 160;
    static constexpr std::size_t kKeptTexts = 3;

    // Ends the placed call; its texts' buffers go to spares, or are freed
    // without them.  An idle record's texts are in their strings' own room.
    void EndPlacedCall(PostedTextBuffers* spares) noexcept;

    std::shared_ptr<const IDelegate> m_Action;
    ObjectArray m_Args;
    PostedCall* m_Call = nullptr;
    std::string m_Texts[kKeptTexts];
    alignas(std::max_align_t) unsigned char m_CallRoom[kCallRoom];
};
