/*
 * Lists the players applying to the corps and sends the decisions about them. Showing the tab asks
 * the lobby, and HandleClaimer turns the answer into row objects made from a template, each filled
 * by its own Init. The row buttons only publish requests; a row goes away when the matching result
 * event reports success. applyList holds the rows on display and must stay in step with the
 * objects: whoever destroys a row also removes its pointer. Two flags keep the check boxes from
 * sending a choice the player did not make.
 */
#include "frontend/corps/NewCorpsApplyManager.h"

#include <algorithm>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/corps/CorpsWindowKit.h"
#include "frontend/toolkitui/ErrorTipHelper.h"

namespace {

Ui::UIButton* ButtonAt(Engine::GameObject& row, const char* path)
{
    Engine::Transform* found = row.GetTransform().Find(path);
    return found ? found->GetGameObject().GetComponent<Ui::UIButton>() : nullptr;
}

}

// Fills one row and then sets up its buttons. The claimer must be stored first, since
// SetJurisdiction takes the applicant's guid from it and the window later finds the row by that
// guid.
void NewCorpsApplyListManager::Init(const CorpsClaimerInfo& info, std::uint64_t corpsGuid)
{
    claimerInfo = info;
    Engine::GameObject& row = GetGameObject();
    CorpsWindowKit::SetTextAt(row, "nameLabel", Ui::Markup::Escape(info.Nickname));
    CorpsWindowKit::SetTextAt(row, "levelLabel", std::to_string(info.Level));
    // An unknown hero id leaves the profession label with the template's text.
    if (const Data_PlayerConfig* hero = PlayerConfigProvider::Instance().GetPlayerConfigById(info.HeroId))
        CorpsWindowKit::SetTextAt(row, "professionLabel", hero->m_Name);
    CorpsWindowKit::SetTextAt(row, "fightLabel", std::to_string(info.FightScore));
    CorpsWindowKit::SetTextAt(row, "vipLabel", std::to_string(info.Vip));
    SetJurisdiction(corpsGuid);
}

// Shows the two buttons and binds them only if the player's title may agree to applicants; without
// a role or a rights row they are hidden. Refusing depends on the same right as accepting.
void NewCorpsApplyListManager::SetJurisdiction(std::uint64_t corpsGuid)
{
    Engine::GameObject& row = GetGameObject();
    Ui::UIButton* agree = ButtonAt(row, "agreeButton");
    Ui::UIButton* refuse = ButtonAt(row, "disagreeButton");
    const CorpsMemberConfig* rights = CorpsWindowKit::TitleRights();
    const bool may = rights && rights->m_AgreeClaimer;
    // Copied so the click handlers hold plain ids and do not reach back into the row.
    const std::uint64_t applicant = claimerInfo.Guid;
    if (agree) {
        agree->GetGameObject().SetActive(may);
        // Cleared before adding, so that a second call for the same row does not make one click
        // send two requests, and a lost right leaves no handler behind.
        agree->onClick.Clear();
        if (may)
            agree->onClick.Add([applicant, corpsGuid] {
                LogicSystem::PublishLogicEvent(LogicTopics::GeAgreeCorpsClaimer, applicant, corpsGuid);
            });
    }
    if (refuse) {
        refuse->GetGameObject().SetActive(may);
        refuse->onClick.Clear();
        if (may)
            refuse->onClick.Add([applicant, corpsGuid] {
                LogicSystem::PublishLogicEvent(LogicTopics::GeRefuseCorpsClaimer, applicant, corpsGuid);
            });
    }
}

std::span<const WidgetPath> NewCorpsApplyManager::WidgetPaths() const
{
    using W = NewCorpsApplyManager;
    using N = WidgetNeed;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::noneApply>("NoneApply", N::Optional),
        Widget<&W::autoCheckBox>("AutoCheckBox", N::Optional),
        Widget<&W::handCheckBox>("HandCheckBox", N::Optional),
        Widget<&W::disagreeAllButton>("DisagreeAll", N::Optional),
        Widget<&W::grid>("Scroll/Grid", N::Required),
    };
    return s_Widgets;
}

// Subscribes to the four answers and binds the widgets once; the data is asked for in OnShow.
void NewCorpsApplyManager::OnInit()
{
    Subscribe(GfxTopics::GeSyncCorpsClaimerInfo,
              [this](const CorpsInfo& info, bool automatic) { HandleClaimer(info, automatic); });
    Subscribe(GfxTopics::GeAgreeCorpsClaimerResult,
              [this](std::int32_t result, std::uint64_t guid) { HandleAgreeClaimer(result, guid); });
    Subscribe(GfxTopics::GeRefuseCorpsClaimerResult,
              [this](std::int32_t result, std::uint64_t guid) { HandleRefuseClaimer(result, guid); });
    Subscribe(GfxTopics::GeRefuseCorpsAllClaimerResult, [this](std::int32_t result) { HandleRefuseAll(result); });
    if (Ui::UIButton* button = disagreeAllButton.Resolve(*this))
        button->onClick.Add([this] {
            Guarded("DisagreeAll", [] { LogicSystem::PublishLogicEvent(LogicTopics::GeRefuseCorpsAllClaimer); });
        });
    // Only a box that turns on reports. When the player moves from one box to the other, the one
    // turning off stays silent and a single choice goes out.
    if (Ui::UIToggle* box = autoCheckBox.Resolve(*this))
        box->onChange.Add([this, box] {
            if (box->Value())
                Guarded("AutoCheckBox", [this] { AutoChanged(true); });
        });
    if (Ui::UIToggle* box = handCheckBox.Resolve(*this))
        box->onChange.Add([this, box] {
            if (box->Value())
                Guarded("HandCheckBox", [this] { AutoChanged(false); });
        });
    // Hidden until an answer proves the list empty, so the notice does not show while the answer
    // is still on its way.
    CorpsWindowKit::SetShown(noneApply.Resolve(*this), false);
}

void NewCorpsApplyManager::OnShow()
{
    // The title may have changed since the last showing.
    ApplyRights();
    LogicSystem::PublishLogicEvent(LogicTopics::GeQueryCorpsClaimerInfo);
}

void NewCorpsApplyManager::OnHide() { ClearApplyList(); }

// Hides or shows the widgets that act on the whole list. These follow the right to appoint
// members, not the right to agree to applicants that governs the row buttons, so a title may have
// one set without the other.
void NewCorpsApplyManager::ApplyRights()
{
    // Without a role the title cannot be judged, so the widgets stay as they are.
    if (!LobbyClient::Instance().HasCurrentRole())
        return;
    const CorpsMemberConfig* rights = CorpsWindowKit::TitleRights();
    const bool may = rights && rights->m_AppointMember;
    if (Ui::UIToggle* box = autoCheckBox.Resolve(*this))
        box->GetGameObject().SetActive(may);
    if (Ui::UIToggle* box = handCheckBox.Resolve(*this))
        box->GetGameObject().SetActive(may);
    if (Ui::UIButton* button = disagreeAllButton.Resolve(*this))
        button->GetGameObject().SetActive(may);
}

void NewCorpsApplyManager::AutoChanged(bool automatic)
{
    // Drops changes made by HandleClaimer itself and those that come before the first answer has
    // set the boxes.
    if (m_SettingBoxes || !m_BoxesBound)
        return;
    std::uint64_t corps = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { corps = role.Social().m_Corps.Guid; });
    LogicSystem::PublishLogicEvent(LogicTopics::GeCorpsAutoAcceptClaimer, corps, automatic);
}

void NewCorpsApplyManager::ClearApplyList()
{
    // The objects go first, while the pointers are still at hand; clearing the list then leaves no
    // pointer to a destroyed row.
    for (NewCorpsApplyListManager* row : applyList)
        Engine::DestroyNow(&row->GetGameObject());
    applyList.clear();
}

void NewCorpsApplyManager::HandleClaimer(const CorpsInfo& info, bool automatic)
{
    // The flag has to enclose SetValue, because the change callback it triggers ends in
    // AutoChanged, which would send the lobby's own setting back to it.
    m_SettingBoxes = true;
    if (Ui::UIToggle* box = (automatic ? autoCheckBox : handCheckBox).Resolve(*this))
        box->SetValue(true);
    m_SettingBoxes = false;
    std::uint64_t corps = 0;
    // Without a role there is no corps guid for the row buttons to send, so the rows already there
    // are kept.
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { corps = role.Social().m_Corps.Guid; }))
        return;
    // From here on a switch by the player is sent.
    m_BoxesBound = true;
    // An answer replaces the rows: two answers give one set.
    ClearApplyList();
    if (info.Confirms.empty()) {
        CorpsWindowKit::SetShown(noneApply.Resolve(*this), true);
        return;
    }
    CorpsWindowKit::SetShown(noneApply.Resolve(*this), false);
    Ui::UIGrid* rows = grid.Resolve(*this);
    if (!rows)
        return;
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_RowTemplate, true);
    // The old rows are already gone at this point, so a missing template leaves an empty list and
    // a log entry.
    if (!original) {
        LogSystem::Error("NewCorpsApplyManager: the row template {0} is missing", std::string(c_RowTemplate));
        return;
    }
    for (const CorpsClaimerInfo& claimer : info.Confirms) {
        Engine::GameObject* row = Engine::Instantiate(*original, &rows->GetTransform());
        if (!row)
            continue;
        // A template object without the row component could not be filled or found again, so it is
        // destroyed; applyList therefore holds no null entries.
        if (NewCorpsApplyListManager* item = row->GetComponent<NewCorpsApplyListManager>()) {
            item->Init(claimer, corps);
            applyList.push_back(item);
        } else {
            Engine::DestroyNow(row);
        }
    }
    // Laid out once, after all rows exist, instead of after each one.
    rows->Reposition();
}

// Removes the row of one applicant and closes the gap. An unknown guid is ignored, as happens when
// a newer answer has already replaced the rows.
void NewCorpsApplyManager::RemoveRow(std::uint64_t guid)
{
    auto found = std::ranges::find_if(
        applyList, [guid](const NewCorpsApplyListManager* row) { return row->ClaimerInfo().Guid == guid; });
    if (found == applyList.end())
        return;
    // Destroyed through the iterator before erase, which would invalidate it.
    Engine::DestroyNow(&(*found)->GetGameObject());
    applyList.erase(found);
    if (Ui::UIGrid* rows = grid.Resolve(*this))
        rows->Reposition();
}

void NewCorpsApplyManager::HandleAgreeClaimer(std::int32_t result, std::uint64_t guid)
{
    // Error 110 gets its own tip text instead of the general one. The row stays, as it does for
    // the other errors.
    if (result == c_UserInCorpsError) {
        CorpsWindowKit::Tip(Dict::Get(c_InOtherCorpsTip));
        return;
    }
    if (result != 0) {
        ErrorTipHelper::Instance().PublishErrorTip(result);
        return;
    }
    RemoveRow(guid);
}

void NewCorpsApplyManager::HandleRefuseClaimer(std::int32_t result, std::uint64_t guid)
{
    if (result != 0) {
        ErrorTipHelper::Instance().PublishErrorTip(result);
        return;
    }
    RemoveRow(guid);
}

void NewCorpsApplyManager::HandleRefuseAll(std::int32_t result)
{
    if (result != 0) {
        ErrorTipHelper::Instance().PublishErrorTip(result);
        return;
    }
    // Success covers the whole list, so the rows go at once, without a new query.
    ClearApplyList();
}
