#pragma once
// The altar window, "NewCorpsAltarUI": the corps level with its experience
// bar, the member's contribution and reputation, the altar level, the
// blessings left today and, for each of the three gods, its cost (money, or
// bound diamonds where the money cost is 0) and what it gives.  A blessing
// asks the lobby; its success counts one blessing down and refreshes the
// corps map.  Each showing subscribes and asks; the return button and
// hiding drop the subscriptions.  The property panel inside it shows the
// altar's six awards, locked or opened with their level, as the lobby
// reports them, asked each time the panel is shown.  Main thread.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class NewCorpsAltarManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "NewCorpsAltarUI";
    static constexpr int c_LeftText = 1730;
    static constexpr int c_ExpText = 1731;
    static constexpr int c_ReputationText = 1732;
    static constexpr int c_Gods = 3;

    NewCorpsAltarManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewCorpsAltarManager(const NewCorpsAltarManager& other)
        : WindowBase(other)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    void HandleRequestAltarInfo(std::int32_t done, std::int32_t limit, const std::vector<std::int32_t>& list);
    void HandleGodAsylum(std::int32_t result, std::int32_t money, std::int32_t diamond, std::int32_t boundDiamond,
                         std::int32_t reputation, std::int32_t level, std::int32_t exp, std::int32_t contribution);
    void OnGodAsylum(std::int32_t index);
    void OnReturn();

    int AsylumLeft() const { return m_AsylumLeft; }

    Ui::WidgetRef<Ui::UIButton> returnButton;
    Ui::WidgetRef<Ui::UIButton> AishenButton, ZhanshenButton, TianshenButton;
    Ui::WidgetRef<Ui::UILabel> corpsLevel, corpsExpLabel, myExpLabel, myReputation, altarLevel, todayLeft;
    Ui::WidgetRef<Ui::UIProgressBar> ExpBar;
    Ui::WidgetRef<Ui::UILabel> ExpBarLabel;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    // The god's label "Exp", "Reputation" or "Cost".
    Ui::UILabel* GodLabel(int god, const char* name);
    void ShowCorps(bool bar);

    std::optional<CorpsInfo> m_corpsInfo;
    int m_AsylumLeft = 0;
};
