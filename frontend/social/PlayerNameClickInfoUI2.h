#pragma once
// The pop-up a friend row's operation button opens, inside the friend
// window: the nickname, a close button and four action buttons (0 only
// closes; 1 adds the player as a friend or deletes the friend, by the
// relation it was shown with; 2 team invitation; 3 corps invitation).  It
// hides itself when made and shows and hides through its own operations.
// The nickname reaches the label and the tips escaped.  Main thread.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/windows/WindowBase.h"

class PlayerNameClickInfoUI2 : public WindowBase {
public:
    static constexpr int c_ButtonCount = 4;
    static constexpr const char* c_AddFriendLabel = "加为好友";
    static constexpr const char* c_DeleteFriendLabel = "删除好友";

    PlayerNameClickInfoUI2()
        : WindowBase(WindowFamily::Toolkit)
    { }
    PlayerNameClickInfoUI2(const PlayerNameClickInfoUI2&) = default;
    ~PlayerNameClickInfoUI2() override;

    static PlayerNameClickInfoUI2* Instance();

    std::span<const WidgetPath> WidgetPaths() const override;

    // type: the relation, a FriendType as int (0 a request, else a friend
    // or a black-list entry).
    void ShowMe(std::uint64_t pid, const std::string& pname, int type);
    void OnButtonClick(Engine::GameObject* go);
    void CloseMe();

    std::uint64_t CurrPlayerID() const { return m_CurrPlayerID; }
    const std::string& CurrPlayerName() const { return m_CurrPlayerName; }
    int FType() const { return m_FType; }

    Ui::WidgetRef<Ui::UILabel> PnameLabel;
    Ui::WidgetRef<Engine::Transform> CloseButton;
    Ui::WidgetRef<Engine::Transform> Button0;
    Ui::WidgetRef<Engine::Transform> Button1;
    Ui::WidgetRef<Engine::Transform> Button2;
    Ui::WidgetRef<Engine::Transform> Button3;
    Ui::WidgetRef<Ui::UILabel> Button1Label;

protected:
    void OnInit() override;

private:
    std::array<Engine::Transform*, c_ButtonCount> Buttons();

    std::uint64_t m_CurrPlayerID = 0;
    std::string m_CurrPlayerName;
    int m_FType = 0;
};
