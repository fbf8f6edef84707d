#pragma once
// What the hall's global event routing calls of the mecha battle report
// window (ReportWindow): the result it shows next.  Main thread; the null
// implementation does nothing.

namespace MerrowgateMessage {
class Msg_RC_SyncBattleResult;
}

class IReportWindow {
public:
    virtual ~IReportWindow() = default;
    virtual void SetData(const MerrowgateMessage::Msg_RC_SyncBattleResult& info) = 0;
    // Shows the report of the battle that just ended on its first tab.
    virtual void ShowDefaultTab() = 0;

    static IReportWindow& Null();
};

class NullReportWindow : public IReportWindow {
public:
    void SetData(const MerrowgateMessage::Msg_RC_SyncBattleResult&) override { }
    void ShowDefaultTab() override { }
};

inline IReportWindow& IReportWindow::Null()
{
    static NullReportWindow s_Null;
    return s_Null;
}
