#include "Common/Foundation/ClientConcurrentPoolAllocatedAction.h"

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogSystem.h"

void ClientConcurrentPoolAllocatedAction::Init(std::shared_ptr<const IDelegate> action, ObjectArray args)
{
    m_Action = std::move(action);
    m_Args = std::move(args);
}

namespace {
void LogRunFailure(const IDelegate& action, const std::string& message, const std::string& stackTrace)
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

void ClientConcurrentPoolAllocatedAction::Run(std::shared_ptr<ClientConcurrentPoolAllocatedAction> record, Pool& pool)
{
    if (!record)
        return;
    if (const IDelegate* action = record->m_Action.get()) {
        try {
            action->DynamicInvoke(record->m_Args);
        } catch (const std::exception& e) {
            LogRunFailure(*action, ExceptionMessage(e), ExceptionStackTrace(e));
        } catch (...) {
            LogRunFailure(*action, "unknown exception", CurrentStackTrace());
        }
    }
    // An idle record keeps nothing of its call: the delegate and the
    // arguments go now, on this thread.  A small array's buffer stays, so
    // that the next Init frees it on the posting thread, the one whose
    // allocator most likely made it; freeing it here would hand every post's
    // buffer to another thread's heap, which costs more than the post.
    record->m_Action.reset();
    if (record->m_Args.capacity() <= kKeptArgsCapacity)
        record->m_Args.clear();
    else
        record->m_Args = ObjectArray();
    pool.Recycle(std::move(record));
}
