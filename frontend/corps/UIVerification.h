#pragma once
// The typed confirmation, the window "Verification": one small dialog for
// five questions other windows put to the player.  The asking window shows
// it, (for a kick-out) hands it the member, and calls InitOpenType; the
// dialog builds its panel and, on Confirm, sends the request itself:
//
//   AddFriend           "ge_add_friend" with the typed nickname, unless
//                       CheckIsFriend refuses it (a tip tells why)
//   AddCorps            "ge_create_corps" with the typed name, an empty
//                       notice and icon 1, when the name passes the corps
//                       name rule (tip 1700 otherwise)
//   QuitCorps           "ge_quit_corps" with the role's corps
//   DissloveCorps       "ge_dissolve_corps" with the role's corps
//   KickoutCorpsMember  "ge_kickout_corps_member" with the member and the
//                       role's corps
//
// The two typed panels show the label and the input and hide the hint text
// again, so that an earlier yes-or-no question does not leave them without
// an input.  Confirm always empties the input and hides the window; Cancel
// only hides it (the typed text stays).  Subscribes "ge_ui_unsubscribe" for the life of its object (through
// the window base).  Main thread.

#include <cstdint>
#include <span>
#include <string>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIInput.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class UIVerification : public WindowBase {
public:
    static constexpr const char* c_WindowName = "Verification";
    static constexpr int c_NewCorpsIcon = 1;

    enum class OpenType : int {
        UnKnown = -1,
        AddFriend = 1,
        AddCorps = 2,
        QuitCorps = 3,
        DissloveCorps = 4,
        KickoutCorpsMember = 5,
    };

    UIVerification()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIVerification(const UIVerification& other)
        : WindowBase(other)
        , lblHint(other.lblHint)
        , uiInput(other.uiInput)
        , confirmButton(other.confirmButton)
        , cancelButton(other.cancelButton)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    void InitOpenType(OpenType type);
    void setCorpsMemberInfo(const CorpsMemberInfo& info) { m_corpsMemberInfo = info; }
    void Confirm();
    void Cancel();
    // True when the name must not be sent as a friend request; the tip
    // saying why has been shown then.
    bool CheckIsFriend(const std::string& name) const;

    OpenType PanelType() const { return m_PanelType; }

    Ui::WidgetRef<Ui::UILabel> lblHint;
    Ui::WidgetRef<Ui::UIInput> uiInput;
    Ui::WidgetRef<Ui::UIButton> confirmButton;
    Ui::WidgetRef<Ui::UIButton> cancelButton;

protected:
    void OnInit() override;

private:
    // Shown states of the panel's children; an unset entry leaves the child
    // as it is.
    struct PanelLayout;
    void BuildPanel(const PanelLayout& layout);
    // A typed question: label and input shown, the hint text hidden.
    static PanelLayout TypedPanel(int textId);
    // A yes-or-no question: only the hint text shown, with the text.
    static PanelLayout QuestionPanel(std::string hint);
    void InitFriendPanel();
    void InitAddCorpsPanel();
    void InitQuitCorpsPanel();
    void InitDissloveCorpsPanel();
    void InitKickoutMemberPanel();
    void SendCreateCorps(const std::string& name) const;
    // The role's corps guid, 0 (with a log line) when the role has none.
    std::uint64_t RoleCorps() const;

    OpenType m_PanelType = OpenType::UnKnown;
    CorpsMemberInfo m_corpsMemberInfo;
};
