#pragma once
// What the two player pop-ups share (the one a click on a player's name
// opens and the friend row's): the nickname, a close button and four
// action buttons (0 only closes; 1 the pop-up's own action; 2 team
// invitation; 3 corps invitation).  Made hidden, shown and hidden through
// its own operations; the nickname reaches the label and the tips escaped.
// Main thread.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/windows/WindowBase.h"

class PlayerActionsPopup : public WindowBase {
public:
    static constexpr int c_ButtonCount = 4;
    static constexpr int c_TipInvited = 560;
    static constexpr int c_TipNotLeader = 574;
    static constexpr int c_TipAlreadyMember = 575;
    static constexpr int c_TipInvitedNewTeam = 577;

    PlayerActionsPopup()
        : WindowBase(WindowFamily::Toolkit)
    { }
    PlayerActionsPopup(const PlayerActionsPopup&) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    // A centred screen tip: the dictionary text of strID formatted with
    // name (which the caller has escaped when it comes from a player).
    static void Dialog(int strID, const std::string& name);
    // The team checks with tips 574, 575 (nothing sent), 560 and 577, then
    // the invitation.
    static void InviteToTeam(const std::string& nickname, std::uint64_t guid);

    void OnButtonClick(Engine::GameObject* go);
    void CloseMe();

    std::uint64_t CurrPlayerID() const { return m_CurrPlayerID; }
    const std::string& CurrPlayerName() const { return m_CurrPlayerName; }

    Ui::WidgetRef<Ui::UILabel> PnameLabel;
    Ui::WidgetRef<Engine::Transform> CloseButton;
    Ui::WidgetRef<Engine::Transform> Button0;
    Ui::WidgetRef<Engine::Transform> Button1;
    Ui::WidgetRef<Engine::Transform> Button2;
    Ui::WidgetRef<Engine::Transform> Button3;

protected:
    // Binds the buttons and hides the pop-up.
    void OnInit() override;
    // Shows the pop-up for the player.
    void ShowPlayer(std::uint64_t pid, const std::string& pname);
    // Button 1.
    virtual void OnPlayerAction() = 0;

    std::uint64_t m_CurrPlayerID = 0;
    std::string m_CurrPlayerName;

private:
    std::array<Engine::Transform*, c_ButtonCount> Buttons();
};
