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

void ClientConcurrentPoolAllocatedAction::Run()
{
    if (m_Action) {
        try {
            m_Action->DynamicInvoke(m_Args);
        } catch (const std::exception& e) {
            LogRunFailure(*m_Action, ExceptionMessage(e), ExceptionStackTrace(e));
        } catch (...) {
            LogRunFailure(*m_Action, "unknown exception", CurrentStackTrace());
        }
    }
    m_Action.reset();
    m_Args.clear();
    std::shared_ptr<ClientConcurrentPoolAllocatedAction> self = shared_from_this();
    // A pool that is gone (it lost the race to be stored) drops the record.
    if (auto pool = m_Pool.lock())
        pool->Recycle(self);
}
