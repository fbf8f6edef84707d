#pragma once
// What the toolkit window root asks of the newbie guide (the beginner-guide
// manager and the guide runner): the started flag, the triggers of the main
// city, the reset on the server-select scene and the start of a guide list.
// Until the guide is wired the null implementation does nothing and says
// so in the log, once.  Main thread.

#include <cstdint>
#include <string_view>
#include <vector>

#include "Common/Foundation/LogSystem.h"

namespace Engine {
class GameObject;
}

// UINewbieGuideTriggerType: the main city's trigger.
inline constexpr std::int32_t c_NewbieGuideTriggerMainCity = 0;

class INewbieGuide {
public:
    virtual ~INewbieGuide() = default;
    // UIBeginnerGuideManager.IsBeginnerGuiderStarted.
    virtual void SetBeginnerGuiderStarted(bool started) = 0;
    // UIBeginnerGuideManager.TriggerNewbieGuide on the root's object.
    virtual void TriggerNewbieGuide(std::int32_t triggerType, Engine::GameObject& root) = 0;
    // The beginner-guide manager's local trigger data.
    virtual void ResetLocalTriggerData() = 0;
    // A newbie-guide manager on the root's object, started on the ids.
    virtual void DoInitGuid(Engine::GameObject& root, const std::vector<std::int32_t>& guideIds) = 0;

    static INewbieGuide& Null();
};

class NullNewbieGuide : public INewbieGuide {
public:
    void SetBeginnerGuiderStarted(bool) override { Unwired("SetBeginnerGuiderStarted"); }
    void TriggerNewbieGuide(std::int32_t, Engine::GameObject&) override { Unwired("TriggerNewbieGuide"); }
    void ResetLocalTriggerData() override { Unwired("ResetLocalTriggerData"); }
    void DoInitGuid(Engine::GameObject&, const std::vector<std::int32_t>&) override { Unwired("DoInitGuid"); }

    bool Warned() const { return m_Warned; }
    void ResetWarning() { m_Warned = false; }

private:
    void Unwired(std::string_view call)
    {
        if (m_Warned)
            return;
        m_Warned = true;
        LogSystem::Warn("QORUiRoot: INewbieGuide is not wired; {0} and the other guide calls do nothing", call);
    }
    bool m_Warned = false;
};

inline INewbieGuide& INewbieGuide::Null()
{
    static NullNewbieGuide s_Null;
    return s_Null;
}
