#pragma once
// The invisible window "NewCorpsEventListner", loaded shown with each
// scene's windows: it subscribes, hides itself at its first frame, and from then on hears the
// corps pushes that may reach the player anywhere.  Invitations queue (one
// per corps) and are asked about one at a time as yes-or-no questions
// ("ge_show_dialog"); accepting the head answers it ("ge_answer_corps_invite")
// and drops the rest, refusing it asks about the next.  Being taken into a
// corps and leaving one become centred screen tips.  Names from outside are
// escaped.  Main thread.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "frontend/windows/WindowBase.h"

class NewCorpsEventListner : public WindowBase {
public:
    static constexpr const char* c_WindowName = "NewCorpsEventListner";
    static constexpr int c_InviteText = 17294;
    static constexpr int c_JoinedText = 1706;
    static constexpr int c_LeftText = 17295;

    NewCorpsEventListner()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewCorpsEventListner(const NewCorpsEventListner& other)
        : WindowBase(other)
    { }

    void BeInvited(std::uint64_t corpsGuid, std::uint64_t inviterGuid, const std::string& inviterName,
                   const std::string& corpsName);
    // button: 1 accepts the head invitation, 2 refuses it.
    void DlgHandleBeInvited(std::int32_t button);
    void PlayerJoinCorpsResult(const std::string& corpsName);
    void PlayerKickOutCorpsResult();

    std::size_t QueuedInvitations() const { return m_Invitations.size(); }

protected:
    void OnInit() override;
    void OnFrame() override;

private:
    struct Invitation {
        std::uint64_t CorpsGuid = 0;
        std::uint64_t InviterGuid = 0;
        std::string InviterName;
        std::string CorpsName;
    };
    void AskAboutHead();

    std::deque<Invitation> m_Invitations;
    // Lets a question's answer find the listener while it lives.
    std::shared_ptr<NewCorpsEventListner*> m_Self = std::make_shared<NewCorpsEventListner*>(this);
};
