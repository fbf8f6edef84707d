/*
 * Runs the ready check before a battle: it draws the team from the current role, counts waitTime
 * down and publishes the player's answer. Showing the window fills the slots first and then starts
 * the count, which OnFrame advances while m_Counting is true. Confirm, cancel and the end of the
 * count publish to the same logic topic; clearing m_Counting keeps the timer from answering after
 * a confirm or a hide. While a role is present, a prepare-state push either closes the window
 * because a member refused or redraws it.
 */
#include "frontend/social/TeamEnterConfirmManager.h"

#include <cmath>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/social/TeamWidgets.h"
#include "frontend/toolkitui/UIManager.h"

// Leaves out members, m_Counting and m_Elapsed, so a copy starts idle and collects its own slots
// in OnInit. A new widget field has to be added here by hand.
TeamEnterConfirmManager::TeamEnterConfirmManager(const TeamEnterConfirmManager& other)
    : WindowBase(other)
    , instanceName(other.instanceName)
    , memberGO1(other.memberGO1)
    , memberGO2(other.memberGO2)
    , memberGO3(other.memberGO3)
    , countDownBar(other.countDownBar)
    , countDownLabel(other.countDownLabel)
    , waitContainer(other.waitContainer)
    , prepareContainer(other.prepareContainer)
    , okButton(other.okButton)
    , cancelButton(other.cancelButton)
    , waitTime(other.waitTime)
{ }

std::span<const WidgetPath> TeamEnterConfirmManager::WidgetPaths() const
{
    using W = TeamEnterConfirmManager;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::instanceName>("InstanceName", R),  Widget<&W::memberGO1>("Members/Member1", R),
        Widget<&W::memberGO2>("Members/Member2", R),  Widget<&W::memberGO3>("Members/Member3", R),
        Widget<&W::countDownBar>("CountDown/Bar", O), Widget<&W::countDownLabel>("CountDown/Label", O),
        Widget<&W::waitContainer>("Wait", O),         Widget<&W::prepareContainer>("Prepare", O),
        Widget<&W::okButton>("Wait/OkButton", O),     Widget<&W::cancelButton>("Wait/CancelButton", O),
    };
    return s_Widgets;
}

// The negated comparison also catches NaN, so 0, -5 and NaN all become 20, and infinity is caught
// by isfinite. ShowCountDown divides by waitTime and relies on this.
void TeamEnterConfirmManager::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("waitTime", waitTime);
    // A length that is not a positive number would never run out.
    if (!(waitTime > 0.0f) || !std::isfinite(waitTime))
        waitTime = c_WaitTime;
}

void TeamEnterConfirmManager::OnInit()
{
    // RefreshUI matches members[i] to the team's member i, so this order is the display order. A
    // slot that does not resolve is left out and later ones move up: without Member2, Member3
    // becomes entry 1.
    for (Ui::WidgetRef<Engine::Transform>* slot : {&memberGO1, &memberGO2, &memberGO3})
        if (Engine::Transform* object = slot->Resolve(*this))
            members.push_back({&object->GetGameObject()});
    if (Ui::UIButton* ok = okButton.Resolve(*this))
        ok->onClick.Add([this] { Guarded("OnClickOk", [this] { OnClickOk(); }); });
    if (Ui::UIButton* cancel = cancelButton.Resolve(*this))
        cancel->onClick.Add([this] { Guarded("OnClickCancel", [this] { OnClickCancel(); }); });
    SubscribeWhileShown(GfxTopics::GeSyncGroupPrepareState, [this] { HandlePrepareState(); });
}

void TeamEnterConfirmManager::OnShow()
{
    RefreshUI();
    StartCountDown();
}

// Stops the count so that no automatic ready is sent for a window that was closed.
void TeamEnterConfirmManager::OnHide() { m_Counting = false; }

void TeamEnterConfirmManager::OnClickOk()
{
    LogicSystem::PublishLogicEvent(LogicTopics::GePrepareEnterBattle, UserPrepareState::REDEAY);
    // Without this, OnFrame would send a second ready when the time ran out. The prepare container
    // is left to RefreshUI, which shows it once the role data has the player as ready.
    m_Counting = false;
    SetContainerActive(waitContainer, false);
}

void TeamEnterConfirmManager::OnClickCancel()
{
    LogicSystem::PublishLogicEvent(LogicTopics::GePrepareEnterBattle, UserPrepareState::REFUSE);
    UIManager::Instance().HideWindowByName(c_WindowName);
}

void TeamEnterConfirmManager::SetContainerActive(Ui::WidgetRef<Engine::Transform>& container, bool active)
{
    if (Engine::Transform* object = container.Resolve(*this))
        object->GetGameObject().SetActive(active);
}

void TeamEnterConfirmManager::HandlePrepareState()
{
    // The name is copied out of the role data, so the tip and the hide can run after ReadRole has
    // returned. The first refusing member in list order wins.
    std::optional<std::string> refused;
    const bool hasRole = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        for (const GroupMemberInfo& member : role.Social().m_Group.Members) {
            if (member.PrepareStatus == UserPrepareState::REFUSE) {
                refused = member.Nick;
                return;
            }
        }
    });
    if (!hasRole)
        return;
    if (refused) {
        TeamWidgets::TipWithName(589, *refused);
        UIManager::Instance().HideWindowByName(c_WindowName);
        return;
    }
    RefreshUI();
}

// Works on a copy of the group. Without a role, or when GroupType matches no scene id, it returns
// before touching any widget, so the last drawing stays.
void TeamEnterConfirmManager::RefreshUI()
{
    std::uint64_t ownGuid = 0;
    GroupInfo group;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            ownGuid = role.m_Guid;
            group = role.Social().m_Group;
        }))
        return;
    const Data_SceneConfig* scene =
        SceneConfigProvider::Instance().GetSceneConfigById(static_cast<int>(group.GroupType));
    if (!scene)
        return;
    if (Ui::UILabel* label = instanceName.Resolve(*this))
        label->SetText("准备进入[ffaa00]" + scene->m_SceneName + "[-]");
    // All slots are hidden first, so a team that shrank from three to two leaves no old third
    // member on screen.
    for (const MemberStruct& slot : members)
        if (Engine::GameObject* object = slot.member.Get())
            object->SetActive(false);
    for (std::size_t i = 0; i < group.Members.size(); ++i) {
        const GroupMemberInfo& member = group.Members[i];
        Engine::GameObject* slot = i < members.size() ? members[i].member.Get() : nullptr;
        // With three slots a fourth member has i = 3 and is logged as member 4; the others are
        // still drawn.
        if (!slot) {
            LogSystem::Warn("TeamEnterConfirmManager: member {0} of the team has no slot and is not shown", i + 1);
            continue;
        }
        TeamWidgets::SetChildSprite(*slot, "Icon", TeamWidgets::Portrait(member.HeroId));
        TeamWidgets::SetChildActive(*slot, "Leader", member.Guid == group.CreatorGuid);
        TeamWidgets::SetChildText(*slot, "Level", std::to_string(member.Level));
        slot->SetActive(true);
        // Escaped because labels read bracketed codes as markup, as in the status texts below; a
        // nick must not change the colours.
        TeamWidgets::SetChildText(*slot, "Name", Ui::Markup::Escape(member.Nick));
        const bool own = member.Guid == ownGuid;
        TeamWidgets::SetChildActive(*slot, "MineIcon", own);
        // Any state other than the two named ones counts as not yet confirmed.
        const char* status = member.PrepareStatus == UserPrepareState::REDEAY   ? "[00ff00]已确认[-]"
                             : member.PrepareStatus == UserPrepareState::REFUSE ? "[ffff00]已取消[-]"
                                                                                : "[ff0000]未确认[-]";
        TeamWidgets::SetChildText(*slot, "Status", status);
        // Only the player's own state chooses between the buttons and the waiting display.
        if (own) {
            const bool ready = member.PrepareStatus == UserPrepareState::REDEAY;
            SetContainerActive(waitContainer, !ready);
            SetContainerActive(prepareContainer, ready);
        }
    }
}

void TeamEnterConfirmManager::StartCountDown()
{
    // Both widgets are optional, but the count needs both: if either is missing, nothing counts
    // down and no automatic ready is sent.
    m_Counting = countDownBar.Resolve(*this) && countDownLabel.Resolve(*this);
    m_Elapsed = 0.0;
    if (m_Counting)
        ShowCountDown();
}

void TeamEnterConfirmManager::ShowCountDown()
{
    // With waitTime 20 and 5.5 s elapsed, 14.5 remain: the bar shows 0.725 and the label, cut to
    // whole seconds, 14.
    const double remaining = static_cast<double>(waitTime) - m_Elapsed;
    if (Ui::UIProgressBar* bar = countDownBar.Resolve(*this))
        bar->SetValue(static_cast<float>(remaining / waitTime));
    if (Ui::UILabel* label = countDownLabel.Resolve(*this))
        label->SetText(std::to_string(static_cast<int>(remaining)) + "秒");
}

void TeamEnterConfirmManager::OnFrame()
{
    if (!m_Counting)
        return;
    // Counted in real seconds, not in steps of a frame each: stepped by frames,
    // the "seconds" shown would last 2,000 frames (33 s at 60 frames a
    // second) and the ready sent for the player would come late.
    m_Elapsed += Engine::Time::UnscaledDeltaTime();
    if (static_cast<double>(waitTime) - m_Elapsed >= 0.0) {
        ShowCountDown();
        return;
    }
    // Cleared before publishing, so the automatic ready goes out once per count.
    m_Counting = false;
    LogicSystem::PublishLogicEvent(LogicTopics::GePrepareEnterBattle, UserPrepareState::REDEAY);
}
