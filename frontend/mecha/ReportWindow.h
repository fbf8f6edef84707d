#pragma once
// The report of the last mecha battle, back in the hall: a win or fail
// banner and three tabs (the camp report, the pilot information and the
// rewards) filled from the room's battle result.  The result waits in a
// static copy from the end of the battle until it is shown, across window
// rebuilds; a new result makes every tab stale, so each tab fills from the
// newest result once, the first time it is selected after it.  The badge
// window leads to the report; nothing awards badges yet, so the hall never
// opens it.  Hall windows on the engine's UI, layer Default; main thread
// only.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Layer/Toggle.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/ReportTabs.h"
#include "frontend/hallui/UIWindow.h"

// The rewards tab: nothing of its own to fill.
class RewardTabUI : public ReportTabUI {
public:
    std::vector<std::string> InitTrans(Engine::Transform&) override { return {}; }
    void InitByData() override { }
};

// One tab: its header toggle with the underline and caption, its content
// area and the content.
class ReprotTabUI {
public:
    static constexpr Engine::Color selectColor{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Engine::Color unSelectColor{1.0f, 0.45f, 0.0f, 1.0f};

    // Binds the header's toggle (whose changes select the tab), "Line" and
    // "Text".
    void Init(Engine::GameObject& header);
    void SetTabContext(Engine::GameObject* area, std::unique_ptr<ReportTabUI> content);
    // Switches the header on; a header already on selects again.
    void SetOn();
    void OnSelect(bool select);

    Ui::Toggle* tabBtn() const { return m_TabBtn.Get(); }
    Engine::GameObject* tabLine() const { return m_TabLine.Get(); }
    Ui::Text* tabText() const { return m_TabText.Get(); }
    Engine::GameObject* tabContext() const { return m_TabContext.Get(); }
    ReportTabUI* tabUI() const { return m_TabUI.get(); }
    // How many times the content was filled (tests).
    int Fills() const { return m_Fills; }

private:
    Engine::ObjectRef<Ui::Toggle> m_TabBtn;
    Engine::ObjectRef<Engine::GameObject> m_TabLine;
    Engine::ObjectRef<Ui::Text> m_TabText;
    Engine::ObjectRef<Engine::GameObject> m_TabContext;
    std::unique_ptr<ReportTabUI> m_TabUI;
    // The result the content was filled from.
    std::uint64_t m_FilledFrom = 0;
    int m_Fills = 0;
};

class ReportWindow : public UIWindow {
public:
    static constexpr int Tab_Index_Team = 0;
    static constexpr int Tab_Index_Info = 1;
    static constexpr int Tab_Index_Reward = 2;
    static constexpr int Tab_Count = 3;

    std::span<const WidgetPath> WidgetPaths() const override;

    // Keeps the result for the next report; myCampId is the player's camp in
    // the battle it ends.
    static void SetData(const MerrowgateMessage::Msg_RC_SyncBattleResult& info, std::int32_t myCampId);
    static const MerrowgateMessage::Msg_RC_SyncBattleResult* Data();
    // The newest result's number (0 before the first).
    static std::uint64_t DataVersion() { return s_Version; }
    static void ClearData();
    // The content of a tab: the camp report, the pilot information, the
    // rewards; null for any other number.
    static std::unique_ptr<ReportTabUI> GetReportUIByIndex(int tab);

    // Opens with the banner of the kept result on that tab; without a result
    // one log line and nothing opens.
    void Show(int tab);
    void ShowDefaultTab() { Show(Tab_Index_Info); }
    void ClickBackToMain() { Close(); }
    void ExitReportUI();

    ReprotTabUI& reportTab(int tab) { return m_Tabs.at(static_cast<std::size_t>(tab)); }
    Engine::GameObject* winPanel() { return ObjectOf(m_Win.Resolve(*this)); }
    Engine::GameObject* failPanel() { return ObjectOf(m_Fail.Resolve(*this)); }
    Ui::Button* exitBtn() { return m_Exit.Resolve(*this); }

protected:
    void OnInitMenu() override;

private:
    static Engine::GameObject* ObjectOf(Ui::RectTransform* rect) { return rect ? &rect->GetGameObject() : nullptr; }

    Ui::WidgetRef<Ui::RectTransform> m_Win;
    Ui::WidgetRef<Ui::RectTransform> m_Fail;
    Ui::WidgetRef<Ui::Toggle> m_Tab1;
    Ui::WidgetRef<Ui::Toggle> m_Tab2;
    Ui::WidgetRef<Ui::Toggle> m_Tab3;
    Ui::WidgetRef<Ui::RectTransform> m_Context1;
    Ui::WidgetRef<Ui::RectTransform> m_Context2;
    Ui::WidgetRef<Ui::RectTransform> m_Context3;
    Ui::WidgetRef<Ui::Button> m_Exit;
    std::array<ReprotTabUI, Tab_Count> m_Tabs;

    static std::optional<MerrowgateMessage::Msg_RC_SyncBattleResult> s_Data;
    static bool s_Win;
    static std::uint64_t s_Version;
};

// One badge of the badge window.
class BadgeUI {
public:
    void Init(Engine::GameObject& badge);
    void SetItemInfo(std::int32_t itemID) { _itemID = itemID; }
    void OnclickInfo() { }

    Ui::Image* icon() const { return m_Icon.Get(); }
    Ui::Text* badgeName() const { return m_BadgeName.Get(); }
    Ui::Button* info() const { return m_Info.Get(); }
    std::int32_t _itemID = 0;

private:
    Engine::ObjectRef<Ui::Image> m_Icon;
    Engine::ObjectRef<Ui::Text> m_BadgeName;
    Engine::ObjectRef<Ui::Button> m_Info;
};
