#pragma once
// The mecha battle report: the room's battle result in tabs, the camp
// report (tab 0) and the pilot report (tab 1).  A new result opens the
// window on tab 0; each tab fills itself from the result the first time it
// is selected after that.  The hall routing reaches it through
// IReportWindow.  Main thread only.

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "frontend/Interfaces/IReportWindow.h"
#include "frontend/hallui/ReportTabs.h"
#include "frontend/hallui/UIWindow.h"

class ReportWindow : public UIWindow, public IReportWindow {
public:
    static constexpr int c_TabCount = 2;

    ReportWindow();
    ReportWindow(const ReportWindow& other);
    std::span<const WidgetPath> WidgetPaths() const override;

    // IReportWindow: keeps a copy of the result and shows it from tab 0.
    void SetData(const MerrowgateMessage::Msg_RC_SyncBattleResult& info) override;
    // IReportWindow: opens on tab 0 the result last given; without one,
    // one log line and nothing opens.
    void ShowDefaultTab() override;
    // Shows the tab's content, filling it the first time.
    void SelectTab(int index);

    CorpsTabUI& corpsTab() { return m_Corps; }
    PilotTabUI& pilotTab() { return m_Pilot; }
    int CurrentTab() const { return m_Current; }

protected:
    void OnInitMenu() override;
    void OnClosed() override;

private:
    ReportTabUI& Tab(int index);

    Ui::WidgetRef<Ui::RectTransform> m_CorpsContent;
    Ui::WidgetRef<Ui::RectTransform> m_PilotContent;
    Ui::WidgetRef<Ui::Button> m_CorpsToggle;
    Ui::WidgetRef<Ui::Button> m_PilotToggle;
    Ui::WidgetRef<Ui::Button> m_CloseBtn;

    CorpsTabUI m_Corps;
    PilotTabUI m_Pilot;
    std::optional<MerrowgateMessage::Msg_RC_SyncBattleResult> m_Data;
    int m_Current = -1;
};
