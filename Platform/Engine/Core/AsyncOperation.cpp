/*
 * Keeps an operation's result and its completion handlers. Complete and Fail only record the
 * outcome, and the first one wins; waiting handlers run later, through RunCallbacks.
 */
#include "Platform/Engine/Core/AsyncOperation.h"

#include <exception>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/World.h"

namespace Engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback)
{
    if (!callback)
        return;
    if (m_Done) {
        callback(*this);
        return;
    }
    m_Callbacks.push_back(std::move(callback));
}

void AsyncOperation::Complete()
{
    if (m_Done)
        return;
    m_Progress = 1.0f;
    m_Done = true;
}

void AsyncOperation::Fail(std::string error)
{
    if (m_Done)
        return;
    // HasError tests for a non-empty text, so an empty one would make the failure read as success.
    m_Error = error.empty() ? std::string("failed") : std::move(error);
    m_Done = true;
}

void AsyncOperation::RunCallbacks()
{
    // Taken out first, so a handler that registers another does not change the list being walked;
    // the operation is done, so the new one runs at once.
    auto callbacks = std::move(m_Callbacks);
    m_Callbacks.clear();
    for (auto& callback : callbacks) {
        try {
            callback(*this);
        } catch (const std::exception& e) {
            Console::LogError(std::string("Exception in an operation's completion handler: ") + e.what());
        }
    }
}

void AsyncOperation::Enqueue(std::shared_ptr<AsyncOperation> operation)
{
    Detail::World::Instance().AddOperation(std::move(operation));
}

}
