#pragma once
// What the stage windows, the trial and treasure windows and the activity
// windows ask of the shared award pop-up "TaskAward": each caller takes the
// window's object by name (showing the window first when it has none) and
// calls one operation on it.  True when the object carried the pop-up and
// the call was made.  Until the pop-up is wired the null implementation
// makes no call and answers false.  Main thread.

#include <cstdint>
#include <vector>

namespace Engine {
class GameObject;
}

class ITaskAward {
public:
    // The kind of a task award.
    static constexpr std::int32_t c_Common = 1;
    static constexpr std::int32_t c_Treasure = 2;

    virtual ~ITaskAward() = default;
    virtual bool InitTaskId(Engine::GameObject& awardWindow, std::int32_t taskId, std::int32_t completeType) = 0;
    // The task the pop-up is for; 0 when the object is not the pop-up.
    virtual std::int32_t TaskId(Engine::GameObject& awardWindow) = 0;
    // Fills and shows the reward of a finished task.
    virtual bool SetAwardProperty(Engine::GameObject& awardWindow, std::int32_t taskId) = 0;
    virtual bool SetAwardForMermanKing(Engine::GameObject& awardWindow, std::int32_t money, std::int32_t diamond,
                                       std::int32_t exp, const std::vector<std::int32_t>* itemIds,
                                       const std::vector<std::int32_t>* itemCounts, std::int32_t index) = 0;
    virtual bool SetAwardForTrial(Engine::GameObject& awardWindow, std::int32_t money, std::int32_t diamond,
                                  std::int32_t exp, const std::vector<std::int32_t>& itemIds,
                                  const std::vector<std::int32_t>& itemCounts) = 0;
    virtual bool SetAwardForActivity(Engine::GameObject& awardWindow, const std::vector<std::int32_t>& items,
                                     const std::vector<std::int32_t>& nums) = 0;

    static ITaskAward& Null();
};

class NullTaskAward : public ITaskAward {
public:
    bool InitTaskId(Engine::GameObject&, std::int32_t, std::int32_t) override { return false; }
    std::int32_t TaskId(Engine::GameObject&) override { return 0; }
    bool SetAwardProperty(Engine::GameObject&, std::int32_t) override { return false; }
    bool SetAwardForMermanKing(Engine::GameObject&, std::int32_t, std::int32_t, std::int32_t,
                               const std::vector<std::int32_t>*, const std::vector<std::int32_t>*,
                               std::int32_t) override
    {
        return false;
    }
    bool SetAwardForTrial(Engine::GameObject&, std::int32_t, std::int32_t, std::int32_t,
                          const std::vector<std::int32_t>&, const std::vector<std::int32_t>&) override
    {
        return false;
    }
    bool SetAwardForActivity(Engine::GameObject&, const std::vector<std::int32_t>&,
                             const std::vector<std::int32_t>&) override
    {
        return false;
    }
};

inline ITaskAward& ITaskAward::Null()
{
    static NullTaskAward s_Null;
    return s_Null;
}
