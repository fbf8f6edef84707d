#include "Common/Foundation/ClientConcurrentActionProcessor.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <typeindex>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/LogSystem.h"

namespace {
template <class T>
void Prefetch(const T& object)
{
    const char* start = reinterpret_cast<const char*>(&object);
    __builtin_prefetch(start);
    __builtin_prefetch(start + sizeof(T) - 1);
}
}

ClientConcurrentActionProcessor::ActionPool& ClientConcurrentActionProcessor::RecordPool()
{
    if (ActionPool* pool = m_RecordPool.load(std::memory_order_acquire))
        return *pool;
    // The first post with arguments.  Of threads that race here one pool is
    // stored; the others drop theirs before making a record in it.
    auto fresh = std::make_shared<ActionPool>();
    ActionPool* stored = nullptr;
    if (!m_RecordPool.compare_exchange_strong(stored, fresh.get(), std::memory_order_acq_rel,
                                              std::memory_order_acquire))
        return *stored;
    m_RecordPoolOwner = fresh;
    m_ActionPools.AddData(fresh);
    return *fresh;
}

void ClientConcurrentActionProcessor::QueueActionWithDelegation(std::shared_ptr<const IDelegate> action,
                                                                ObjectArray args)
{
    if (!action) {
        // Nothing could ever run it; say so where the caller can be found.
        LogSystem::Error("QueueActionWithDelegation null delegate, call dropped\n{0}", CurrentStackTrace(1));
        return;
    }
    std::shared_ptr<ClientConcurrentPoolAllocatedAction> record;
    try {
        record = RecordPool().Alloc();
    } catch (const std::bad_alloc&) {
        record.reset();
    }
    if (record) {
        record->Init(std::move(action), std::move(args));
        m_Actions.Enqueue(PostedAction(std::move(record)));
        return;
    }
    LogSystem::Warn("QueueActionWithDelegation {0} use lambda expression, maybe out of memory.", action->MethodText());
    m_Actions.Enqueue(PostedAction(MyAction<>([action, args = std::move(args)] { action->DynamicInvoke(args); })));
}

void ClientConcurrentActionProcessor::QueueCall(PostedCall& call)
{
    std::shared_ptr<ClientConcurrentPoolAllocatedAction> record;
    try {
        record = RecordPool().Alloc();
    } catch (const std::bad_alloc&) {
        record.reset();
    }
    if (record) {
        if (record->Init(call, m_TextBuffers)) {
            m_Actions.Enqueue(PostedAction(std::move(record)));
            return;
        }
        Release(std::move(record));
    }
    QueueActionWithDelegation(call.AsDelegate(), call.BoxedArguments());
}

void ClientConcurrentActionProcessor::QueueAction(MyAction<> action)
{
    m_Actions.Enqueue(PostedAction(std::move(action)));
}

ClientConcurrentActionProcessor::PostedAction::Record ClientConcurrentActionProcessor::PostedAction::Run()
{
    if (m_Kind == Kind::Record) {
        Record record = std::move(m_Record);
        Reset();
        record->Run();
        return record;
    }
    if (m_Kind == Kind::Action && !m_Action.IsEmpty())
        m_Action();
    return nullptr;
}

void ClientConcurrentActionProcessor::Release(PostedAction::Record record)
{
    if (record)
        ClientConcurrentPoolAllocatedAction::Release(std::move(record), *m_RecordPool.load(std::memory_order_acquire),
                                                     m_TextBuffers);
}

std::int32_t ClientConcurrentActionProcessor::CurActionNum() const { return m_Actions.Count(); }

void ClientConcurrentActionProcessor::HandleActions(std::int32_t maxCount)
{
    // The record of the call made last is released only once the next
    // action is taken, just before that one runs, and at the latest when
    // this call returns: no action ever runs beside an earlier call's
    // delegate or arguments.  Calls in a row are mostly of one shared
    // delegate, whose count the posters keep raising: dropping the last
    // call's reference right before the next call reads the delegate makes
    // that read find the line at hand, where dropping it after the call had
    // to bring the line over a second time.
    PostedAction::Record done;
    for (std::int32_t i = 0; i < maxCount; ++i) {
        // An empty queue ends the call; the queue tells that without the
        // count, which would cost a look at the posters' end per action.
        PostedAction posted;
        if (!m_Actions.TryDequeue(posted))
            break;
        // While this action runs, what the next ones read comes into this
        // thread's cache, where their posters wrote it last: the next slot,
        // and behind a call the next record's arguments (its record came
        // one call ago) and the record after it.  Behind a ready-made action
        // the look goes no further than the next slot, which has mostly
        // been published by then.
        if (const PostedAction* next = m_Actions.PeekOldest()) {
            if (const ClientConcurrentPoolAllocatedAction* record = next->RecordOrNull()) {
                if (posted.RecordOrNull()) {
                    record->PrefetchCall();
                    if (const PostedAction* after = m_Actions.PeekOldest(1)) {
                        if (const ClientConcurrentPoolAllocatedAction* later = after->RecordOrNull())
                            Prefetch(*later);
                    }
                } else {
                    Prefetch(*record);
                }
            }
        }
        Release(std::move(done));
        try {
            done = posted.Run();
        } catch (const std::exception& e) {
            Boundary::LogCaught(e, "ClientConcurrentActionProcessor.HandleActions throw exception:{0}\n{1}");
            return;
        } catch (...) {
            LogSystem::Error("ClientConcurrentActionProcessor.HandleActions throw exception:{0}\n{1}",
                             "unknown exception", CurrentStackTrace());
            return;
        }
    }
    Release(std::move(done));
}

namespace {
std::shared_ptr<ClientConcurrentPoolAllocatedAction::Pool> AsActionPool(const std::type_index& type,
                                                                        const std::shared_ptr<void>& data)
{
    // The processor stores pools of action records only.
    if (type != std::type_index(typeid(ClientConcurrentPoolAllocatedAction::Pool)))
        return nullptr;
    return std::static_pointer_cast<ClientConcurrentPoolAllocatedAction::Pool>(data);
}
}

void ClientConcurrentActionProcessor::ClearPool(std::int32_t clearOnSize)
{
    m_ActionPools.Visit(
        ClientConcurrentTypedDataCollection::Visitor([clearOnSize](std::type_index type, std::shared_ptr<void> data) {
            auto pool = AsActionPool(type, data);
            if (pool && pool->Count() > clearOnSize)
                pool->Clear();
        }));
    // The records' spare text buffers are cut down to clearOnSize, not
    // emptied: a battle keeps about that many long texts waiting between two
    // frames, and emptying them would make every one of them again.
    m_TextBuffers.TrimTo(std::size_t(std::max(clearOnSize, 0)));
}

std::int32_t ClientConcurrentActionProcessor::SpareTextCount() const { return m_TextBuffers.Count(); }

void ClientConcurrentActionProcessor::DebugPoolCount(const MyAction<std::string>& output)
{
    m_ActionPools.Visit(
        ClientConcurrentTypedDataCollection::Visitor([&output](std::type_index type, std::shared_ptr<void> data) {
            auto pool = AsActionPool(type, data);
            if (!pool)
                return;
            output(StringFormat("ActionPool {0} buffered {1} objects", detail::DemangledName(typeid(ActionPool)),
                                pool->Count()));
        }));
}
