#pragma once
// The system's two event channels: the logic channel, whose subscribers run
// on the logic thread, and the graphics channel, whose subscribers run on
// the main thread.  The channels live as long as the bridge; a release drops
// their subscriptions.  The catalogues of their topics come with them.

#include "GfxLogicBridge/EventTopic.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"

class GfxEventChannels {
public:
    LogicEventChannel& ForLogic() { return m_ForLogic; }
    GfxEventChannel& ForGfx() { return m_ForGfx; }
    // Start-up: only the logic channel writes its log lines.
    void Init()
    {
        m_ForLogic.SetRunInLogicThread(true);
        m_ForGfx.SetRunInLogicThread(false);
    }
    void Reset()
    {
        m_ForLogic.Clear();
        m_ForGfx.Clear();
    }

private:
    LogicEventChannel m_ForLogic;
    GfxEventChannel m_ForGfx;
};
