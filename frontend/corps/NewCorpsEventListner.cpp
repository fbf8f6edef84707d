/*
 * Turns corps pushes into queued questions or screen tips. The front of m_Invitations is the
 * invitation last asked about: BeInvited asks when it fills an empty queue, and DlgHandleBeInvited
 * moves on to the next after a refusal. The answer arrives later through a callback, so the queue
 * is the only link between a question and its reply.
 */
#include "frontend/corps/NewCorpsEventListner.h"

#include <algorithm>
#include <any>

#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/corps/CorpsWindowKit.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace {

constexpr int c_YesText = 4;
constexpr int c_NoText = 9;

using CorpsWindowKit::Tip;
using CorpsWindowKit::WithLineBreaks;

}

void NewCorpsEventListner::OnInit()
{
    Subscribe(GfxTopics::GeCorpsBeingInvited,
              [this](std::uint64_t corps, std::uint64_t inviter, const std::string& inviterName,
                     const std::string& corpsName) { BeInvited(corps, inviter, inviterName, corpsName); });
    Subscribe(GfxTopics::GePlayerJoinCoprsResult, [this](const std::string& name) { PlayerJoinCorpsResult(name); });
    Subscribe(GfxTopics::GePlayerLeaveCoprsResult, [this] { PlayerKickOutCorpsResult(); });
}

void NewCorpsEventListner::OnFrame()
{
    // Subscribed when first shown; from then on it listens hidden.  (Hiding
    // inside the showing itself would leave the manager counting it shown.)
    UIManager::Instance().HideWindowByName(c_WindowName);
}

void NewCorpsEventListner::BeInvited(std::uint64_t corpsGuid, std::uint64_t inviterGuid,
                                     const std::string& inviterName, const std::string& corpsName)
{
    // Only the corps is compared, so a second member inviting to the same corps is dropped while
    // the first invitation waits.
    const bool queued = std::ranges::any_of(
        m_Invitations, [corpsGuid](const Invitation& invitation) { return invitation.CorpsGuid == corpsGuid; });
    if (queued)
        return;
    m_Invitations.push_back({corpsGuid, inviterGuid, inviterName, corpsName});
    // A size of 1 means the queue was empty and no earlier invitation is pending. At 2 or more the
    // head has already been asked about, and asking again would put up a second question for it.
    if (m_Invitations.size() == 1)
        AskAboutHead();
}

void NewCorpsEventListner::AskAboutHead()
{
    const Invitation& head = m_Invitations.front();
    // The callback can outlive this window. m_Self dies with the listener, lock then yields null
    // and the answer is dropped, where a captured this would dangle.
    std::weak_ptr<NewCorpsEventListner*> self = m_Self;
    MyAction<std::int32_t> answer([self](std::int32_t button) {
        if (std::shared_ptr<NewCorpsEventListner*> listener = self.lock())
            (*listener)->Guarded("DlgHandleBeInvited", [&] { (*listener)->DlgHandleBeInvited(button); });
    });
    // The names are escaped before formatting, so markup typed into a name shows as plain text
    // while the dictionary text keeps its own.
    const std::string text = WithLineBreaks(
        Dict::Format(c_InviteText, Ui::Markup::Escape(head.InviterName), Ui::Markup::Escape(head.CorpsName)));
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeShowDialog, text, std::string(),
                                              std::any(Dict::Get(c_YesText)), std::any(Dict::Get(c_NoText)), answer,
                                              false);
}

void NewCorpsEventListner::DlgHandleBeInvited(std::int32_t button)
{
    // An answer that comes after the queue was emptied has no head to apply to.
    if (m_Invitations.empty())
        return;
    // With A and B queued, refusing A removes it and asks about B; no event is published for the
    // refusal.
    if (button == 2) {
        m_Invitations.pop_front();
        if (!m_Invitations.empty())
            AskAboutHead();
    } else if (button == 1) {
        // A copy, because clear destroys the element a reference would point to. Clearing before
        // publishing lets an invitation that arrives during the event start a new queue.
        const Invitation head = m_Invitations.front();
        m_Invitations.clear();
        LogicSystem::PublishLogicEvent(LogicTopics::GeAnswerCorpsInvite, head.CorpsGuid, head.InviterGuid, 0);
    }
}

void NewCorpsEventListner::PlayerJoinCorpsResult(const std::string& corpsName)
{
    Tip(WithLineBreaks(Dict::Format(c_JoinedText, "\"" + Ui::Markup::Escape(corpsName) + "\"")));
}

void NewCorpsEventListner::PlayerKickOutCorpsResult() { Tip(Dict::Get(c_LeftText)); }
