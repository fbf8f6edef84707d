#include "Common/Foundation/ClientConcurrentPoolAllocatedAction.h"

#include <utility>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogSystem.h"

void ClientConcurrentPoolAllocatedAction::Init(std::shared_ptr<const IDelegate> action, ObjectArray args)
{
    m_Action = std::move(action);
    m_Args = std::move(args);
}

bool ClientConcurrentPoolAllocatedAction::Init(PostedCall& call, PostedTextBuffers& spares)
{
    m_Call = call.PlaceIn(PostedCallRoom{m_CallRoom, kCallRoom, m_Texts, kKeptTexts, &spares});
    return m_Call != nullptr;
}

void ClientConcurrentPoolAllocatedAction::EndPlacedCall(PostedTextBuffers* spares) noexcept
{
    if (!m_Call)
        return;
    std::exchange(m_Call, nullptr)->~PostedCall();
    for (std::string& text : m_Texts) {
        if (!PostedTextBuffers::HasOwnBuffer(text))
            text.clear();
        else if (spares)
            spares->Keep(text);
        else
            std::string().swap(text);
    }
}

namespace {
template <class Action>
void LogRunFailure(const Action& action, const std::string& message, const std::string& stackTrace)
{
    if (action.HasTarget()) {
        LogSystem::Error("ClientConcurrentPoolAllocatedAction.Run throw exception {0}[{1}] {2}\n{3}",
                         action.MethodText(), action.TargetText(), message, stackTrace);
    } else {
        LogSystem::Error("ClientConcurrentPoolAllocatedAction.Run throw exception {0} {1}\n{2}", action.MethodText(),
                         message, stackTrace);
    }
}
}

void ClientConcurrentPoolAllocatedAction::Run() const
{
    if (PostedCall* call = m_Call) {
        try {
            call->Run();
        } catch (const std::exception& e) {
            LogRunFailure(*call, ExceptionMessage(e), ExceptionStackTrace(e));
        } catch (...) {
            LogRunFailure(*call, "unknown exception", CurrentStackTrace());
        }
        return;
    }
    const IDelegate* action = m_Action.get();
    if (!action)
        return;
    try {
        action->DynamicInvoke(m_Args);
    } catch (const std::exception& e) {
        LogRunFailure(*action, ExceptionMessage(e), ExceptionStackTrace(e));
    } catch (...) {
        LogRunFailure(*action, "unknown exception", CurrentStackTrace());
    }
}

void ClientConcurrentPoolAllocatedAction::PrefetchCall() const
{
    if (m_Call) {
        // The placed call's values; its texts mostly fit in their buffers' own room.
        __builtin_prefetch(m_CallRoom);
        __builtin_prefetch(m_CallRoom + 64);
        return;
    }
    if (!m_Args.empty())
        __builtin_prefetch(m_Args.data());
}

void ClientConcurrentPoolAllocatedAction::Release(std::shared_ptr<ClientConcurrentPoolAllocatedAction> record,
                                                  Pool& pool, PostedTextBuffers& spares)
{
    if (!record)
        return;
    // An idle record keeps nothing of its call: the delegate and the
    // arguments go now, on this thread.  A small array's buffer stays, so
    // that the next Init frees it on the posting thread, the one whose
    // allocator most likely made it; freeing it here would hand every post's
    // buffer to another thread's heap, which costs more than the post.
    record->EndPlacedCall(&spares);
    record->m_Action.reset();
    if (record->m_Args.capacity() <= kKeptArgsCapacity)
        record->m_Args.clear();
    else
        record->m_Args = ObjectArray();
    pool.Recycle(std::move(record));
}
