#pragma once
// An operation that the frame loop advances once per frame until it is done
// (bundle loads, scene loads).  Operations begin in the frame after they are
// made, so a caller can always wait for one, and they finish in a
// deterministic frame.  A failed operation is done, with an error text.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

namespace Detail {
class World;
}

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    bool IsDone() const { return m_Done; }
    float Progress() const { return m_Progress; }
    bool HasError() const { return !m_Error.empty(); }
    const std::string& Error() const { return m_Error; }
    // Called once when the operation is done (at once when it already is).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    // Hands an operation to the frame loop.
    template <class T, class... Args>
    static std::shared_ptr<T> Launch(Args&&... args)
    {
        auto operation = std::make_shared<T>(std::forward<Args>(args)...);
        Enqueue(operation);
        return operation;
    }

protected:
    AsyncOperation() = default;
    // One frame's work.
    virtual void Step() = 0;
    void SetProgress(float progress) { m_Progress = progress; }
    void Complete();
    void Fail(std::string error);

private:
    friend class Detail::World;
    static void Enqueue(std::shared_ptr<AsyncOperation> operation);
    void RunCallbacks();

    bool m_Done = false;
    float m_Progress = 0.0f;
    std::string m_Error;
    std::vector<std::function<void(AsyncOperation&)>> m_Callbacks;
};

}
