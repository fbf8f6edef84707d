#pragma once
// The pop-up a click on another player's name opens: the nickname, a close
// button and four action buttons (0 only closes; 1 private chat; 2 team
// invitation; 3 corps invitation).  Nothing opens it by name: it is made
// once with the main-city windows, hides itself and shows and hides through
// its own operations.  Dialog is also the chat window's screen-tip routine.
// The nickname comes from a player and reaches the label and the tips
// escaped.  Main thread.

#include <cstdint>
#include <string>

#include "frontend/social/PlayerActionsPopup.h"

class PlayerNameClickInfoUI : public PlayerActionsPopup {
public:
    static constexpr const char* c_TemplatePath = "UI/Chat/PlayerNameClickInfoUI";

    PlayerNameClickInfoUI() = default;
    PlayerNameClickInfoUI(const PlayerNameClickInfoUI&) = default;
    ~PlayerNameClickInfoUI() override;

    static PlayerNameClickInfoUI* Instance();
    // Makes the pop-up from its template under parent, once.
    static PlayerNameClickInfoUI* Create(Engine::Transform* parent);

    void ShowMe(std::uint64_t pid, const std::string& pname) { ShowPlayer(pid, pname); }
    void TinviteTeam(const std::string& nickname, std::uint64_t guid) { InviteToTeam(nickname, guid); }

protected:
    void OnInit() override;
    // Private chat with the player.
    void OnPlayerAction() override;
};
