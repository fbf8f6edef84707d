#pragma once
// The pop-up a click on another player's name opens: the nickname, a close
// button and four action buttons (0 only closes; 1 private chat; 2 team
// invitation; 3 corps invitation).  Nothing opens it by name: it is made
// once with the main-city windows, hides itself and shows and hides through
// its own operations.  Dialog is also the chat window's screen-tip routine.
// The nickname comes from a player and reaches the label and the tips
// escaped.  Main thread.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/windows/WindowBase.h"

class PlayerNameClickInfoUI : public WindowBase {
public:
    static constexpr const char* c_TemplatePath = "UI/Chat/PlayerNameClickInfoUI";
    static constexpr int c_ButtonCount = 4;
    static constexpr int c_TipInvited = 560;
    static constexpr int c_TipNotLeader = 574;
    static constexpr int c_TipAlreadyMember = 575;
    static constexpr int c_TipInvitedNewTeam = 577;

    PlayerNameClickInfoUI()
        : WindowBase(WindowFamily::Toolkit)
    { }
    PlayerNameClickInfoUI(const PlayerNameClickInfoUI&) = default;
    ~PlayerNameClickInfoUI() override;

    static PlayerNameClickInfoUI* Instance();
    // Makes the pop-up from its template under parent, once.
    static PlayerNameClickInfoUI* Create(Engine::Transform* parent);

    std::span<const WidgetPath> WidgetPaths() const override;

    void ShowMe(std::uint64_t pid, const std::string& pname);
    // A centred screen tip: the dictionary text of strID formatted with
    // name (which the caller has escaped when it comes from a player).
    static void Dialog(int strID, const std::string& name);
    void OnButtonClick(Engine::GameObject* go);
    void CloseMe();
    // The team checks with tips 574, 575 (nothing sent), 560 and 577.
    void TinviteTeam(const std::string& nickname, std::uint64_t guid) { InviteToTeam(nickname, guid); }
    // The same checks and request, shared with the friend window's pop-up.
    static void InviteToTeam(const std::string& nickname, std::uint64_t guid);

    std::uint64_t CurrPlayerID() const { return m_CurrPlayerID; }
    const std::string& CurrPlayerName() const { return m_CurrPlayerName; }

    Ui::WidgetRef<Ui::UILabel> PnameLabel;
    Ui::WidgetRef<Engine::Transform> CloseButton;
    Ui::WidgetRef<Engine::Transform> Button0;
    Ui::WidgetRef<Engine::Transform> Button1;
    Ui::WidgetRef<Engine::Transform> Button2;
    Ui::WidgetRef<Engine::Transform> Button3;

protected:
    void OnInit() override;

private:
    std::array<Engine::Transform*, c_ButtonCount> Buttons();

    std::uint64_t m_CurrPlayerID = 0;
    std::string m_CurrPlayerName;
};
