#pragma once
// The mall window's switcher ("Mall"): the tab toggles over one panel each,
// the tab its opener asks for (selected 0.1 s after the window object first
// starts, once per life of the object), the corps tab shown only to a
// member of a corps, and the close control.  Main thread.

#include <array>
#include <cstdint>
#include <span>

#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIToggle.h"
#include "frontend/Interfaces/IMallPanel.h"
#include "frontend/windows/WindowBase.h"

enum class MallTypeEnum : std::int32_t { NONE = 0, PROP = 1, MYSTERY = 2, EXPERIENCE = 3, HONOR = 4, VIP = 5, MALL = 6 };

class MallButtonEvents : public WindowBase {
public:
    static constexpr const char* c_WindowName = "Mall";
    static constexpr float c_SelectDelay = 0.1f;
    static constexpr std::size_t c_TabCount = 6;

    MallButtonEvents()
        : WindowBase(WindowFamily::Toolkit)
    { }
    MallButtonEvents(const MallButtonEvents& other) = default;

    void InitPanel(std::int32_t type) { m_type = static_cast<MallTypeEnum>(type); }
    void OnCloseButtonClick();
    MallTypeEnum RequestedType() const { return m_type; }
    bool TabChosen() const { return m_TabChosen; }

    std::span<const WidgetPath> WidgetPaths() const override;

    // The tabs, one per mall, in MallTypeEnum order from PROP.
    Ui::WidgetRef<Ui::UIToggle> propToggle;
    Ui::WidgetRef<Ui::UIToggle> mysteryToggle;
    Ui::WidgetRef<Ui::UIToggle> expToggle;
    Ui::WidgetRef<Ui::UIToggle> honorToggle;
    Ui::WidgetRef<Ui::UIToggle> vipToggle;
    Ui::WidgetRef<Ui::UIToggle> corpsToggle;
    Ui::WidgetRef<Ui::UIButton> closeButton;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnFrame() override;

private:
    std::array<Ui::WidgetRef<Ui::UIToggle>*, c_TabCount> Tabs();
    void ShowPanelOf(std::size_t tab, bool shown);

    MallTypeEnum m_type = MallTypeEnum::NONE;
    float m_StartedAt = 0.0f;
    bool m_TabChosen = false;
};

// The PvP entrance's and the trial lobby's way into the mall.
class MallPanelEntry final : public IMallPanel {
public:
    static MallPanelEntry& Instance();
    bool InitPanel(Engine::GameObject& mallWindow, std::int32_t mallType) override;
};
