#pragma once
// The system's two event channels: the logic channel, whose subscribers run
// on the logic thread, and the graphics channel, whose subscribers run on
// the main thread.  The channels live as long as the bridge; a release drops
// their subscriptions.

#include "GfxLogicBridge/PublishSubscribeSystem.h"

class GfxEventChannels {
public:
    PublishSubscribeSystem& ForLogic() { return m_ForLogic; }
    PublishSubscribeSystem& ForGfx() { return m_ForGfx; }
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
    PublishSubscribeSystem m_ForLogic;
    PublishSubscribeSystem m_ForGfx;
};
