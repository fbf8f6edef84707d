#pragma once
// The pop-up a friend row's operation button opens, inside the friend
// window: the nickname, a close button and four action buttons (0 only
// closes; 1 adds the player as a friend or deletes the friend, by the
// relation it was shown with; 2 team invitation; 3 corps invitation).  It
// hides itself when made and shows and hides through its own operations.
// The nickname reaches the label and the tips escaped.  Main thread.

#include <cstdint>
#include <span>
#include <string>

#include "Platform/Ui/UILabel.h"
#include "frontend/social/PlayerActionsPopup.h"

class PlayerNameClickInfoUI2 : public PlayerActionsPopup {
public:
    static constexpr const char* c_AddFriendLabel = "加为好友";
    static constexpr const char* c_DeleteFriendLabel = "删除好友";

    PlayerNameClickInfoUI2() = default;
    PlayerNameClickInfoUI2(const PlayerNameClickInfoUI2&) = default;
    ~PlayerNameClickInfoUI2() override;

    static PlayerNameClickInfoUI2* Instance();

    std::span<const WidgetPath> WidgetPaths() const override;

    // type: the relation, a FriendType as int (0 a request, else a friend
    // or a black-list entry).
    void ShowMe(std::uint64_t pid, const std::string& pname, int type);

    int FType() const { return m_FType; }

    Ui::WidgetRef<Ui::UILabel> Button1Label;

protected:
    void OnInit() override;
    // Adds or deletes the friend, by the relation.
    void OnPlayerAction() override;

private:
    int m_FType = 0;
};
