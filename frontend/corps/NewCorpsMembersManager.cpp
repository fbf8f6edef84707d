/*
 * Fills the member rows from lobby events and keeps them in step with later results. OnInit ties
 * three topics to their handlers; showing the tab only sends the query, and the rows are built
 * once the answer reaches HandleMemberInfo. memberList is the shared state: the appoint and expel
 * handlers find a row in it by the Guid of the record that Init stored, so Init has to run before
 * a row is listed. The entries are raw pointers to components on objects under the grid, so
 * destroying a row and dropping its entry belong together.
 */
#include "frontend/corps/NewCorpsMembersManager.h"

#include <algorithm>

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
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/corps/NewCorpsMemberOptionManager.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// Added to the number of a title to give its dictionary text: 1720 + 1 = 1721.
constexpr int c_TitleTextBase = 1720;

// A path that finds no child, or a child without a label, is passed over, so one missing text does
// not stop the rest of the row from being filled.
void SetText(Engine::GameObject& row, const char* path, const std::string& text)
{
    Engine::Transform* found = row.GetTransform().Find(path);
    if (Ui::UILabel* label = found ? found->GetGameObject().GetComponent<Ui::UILabel>() : nullptr)
        label->SetText(text);
}

// present carries what ReadRole returned, and the Guid stays 0 unless the lambda ran. Callers test
// present, not the Guid.
std::uint64_t RoleGuid(bool& present)
{
    std::uint64_t guid = 0;
    present = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { guid = role.m_Guid; });
    return guid;
}

}

// Integer division cuts down to whole units: 59 stays 59 minutes, 125 gives 125 / 60 = 2 hours,
// 3000 gives 3000 / 1440 = 2 days. Zero and negative values count as on line.
std::string NewCorpsMemberListManager::StatusText(int minutesOffline)
{
    if (minutesOffline <= 0)
        return "在线";
    if (minutesOffline < 60)
        return "离线" + std::to_string(minutesOffline) + "分钟";
    if (minutesOffline < 1440)
        return "离线" + std::to_string(minutesOffline / 60) + "小时";
    return "离线" + std::to_string(minutesOffline / 1440) + "天";
}

std::string NewCorpsMemberListManager::GetCorpsProfession(LegionTitle title)
{
    const int value = static_cast<int>(title);
    // HandleAppoint casts a plain number from the event to LegionTitle without a check, so a value
    // outside the enum can arrive here. It gives an empty text instead of an unrelated dictionary
    // entry.
    if (value < static_cast<int>(LegionTitle::Leader) || value > static_cast<int>(LegionTitle::Member))
        return std::string();
    return Dict::Get(c_TitleTextBase + value);
}

void NewCorpsMemberListManager::Init(const CorpsMemberInfo& info)
{
    // The row keeps its own copy, because the reference belongs to the answer being handled while
    // taps and later results need the record afterwards.
    memberInfo = info;
    Engine::GameObject& row = GetGameObject();
    // Escaped so that markup characters in a nickname show as written and do not style the label.
    SetText(row, "nameLabel", Ui::Markup::Escape(info.Nickname));
    SetText(row, "levelLabel", std::to_string(info.Level));
    // A HeroId without a config entry leaves the profession label as the template has it.
    if (const Data_PlayerConfig* hero = PlayerConfigProvider::Instance().GetPlayerConfigById(info.HeroId))
        SetText(row, "professionLabel", hero->m_Name);
    SetText(row, "fightLabel", std::to_string(info.FightScore));
    SetPosition(info.Title);
    SetText(row, "contributionLabel", std::to_string(info.Contribution));
    SetText(row, "statusLabel", StatusText(info.Status));
}

void NewCorpsMemberListManager::SetPosition(LegionTitle title)
{
    SetText(GetGameObject(), "postionLabel", GetCorpsProfession(title));
}

std::span<const WidgetPath> NewCorpsMembersManager::WidgetPaths() const
{
    using W = NewCorpsMembersManager;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::grid>("Grid", WidgetNeed::Required),
    };
    return s_Widgets;
}

void NewCorpsMembersManager::OnInit()
{
    Subscribe(GfxTopics::GeSyncCorpsMemberInfo, [this](const CorpsInfo& info) { HandleMemberInfo(info); });
    Subscribe(GfxTopics::GeAppointCorpsMemeberResult,
              [this](std::int32_t result, std::uint64_t guid, std::int32_t title) { HandleAppoint(result, guid, title); });
    Subscribe(GfxTopics::GeKickoutCorpsMemberResult,
              [this](std::int32_t result, std::uint64_t guid) { HandleKickout(result, guid); });
}

void NewCorpsMembersManager::OnShow() { LogicSystem::PublishLogicEvent(LogicTopics::GeQueryCorpsMemberInfo, 0); }

void NewCorpsMembersManager::OnHide() { ClearMemberList(); }

void NewCorpsMembersManager::ClearMemberList()
{
    for (NewCorpsMemberListManager* row : memberList)
        Engine::DestroyNow(&row->GetGameObject());
    // The entries dangle once the loop has run, so nothing may read the list before this clear.
    memberList.clear();
}

void NewCorpsMembersManager::Reposition()
{
    if (Ui::UIGrid* rows = grid.Resolve(*this))
        rows->Reposition();
}

void NewCorpsMembersManager::HandleMemberInfo(const CorpsInfo& info)
{
    bool present = false;
    const std::uint64_t own = RoleGuid(present);
    Ui::UIGrid* rows = grid.Resolve(*this);
    if (!present || !rows)
        return;
    // The template is fetched before the old rows are cleared, so a failure here leaves the rows
    // already on show in place.
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_RowTemplate, true);
    if (!original) {
        LogSystem::Error("NewCorpsMembersManager: the row template {0} is missing", std::string(c_RowTemplate));
        return;
    }
    // An answer replaces the rows: two answers give one set.
    ClearMemberList();
    for (const auto& [guid, member] : info.Members) {
        Engine::GameObject* row = Engine::Instantiate(*original, &rows->GetTransform());
        if (!row)
            continue;
        // The player's own row does not react to taps.
        Ui::UIButton* button = row->GetComponent<Ui::UIButton>();
        if (button && member.Guid != own)
            button->onClick.Add([this, row] { Guarded("MemberInfoClick", [&] { MemberInfoClick(*row); }); });
        // A row without this component could not be listed, and ClearMemberList would never reach
        // it, so it is destroyed at once.
        if (NewCorpsMemberListManager* item = row->GetComponent<NewCorpsMemberListManager>()) {
            item->Init(member);
            memberList.push_back(item);
        } else {
            Engine::DestroyNow(row);
        }
    }
    // One layout after the loop places all the new rows together.
    rows->Reposition();
}

void NewCorpsMembersManager::HandleAppoint(std::int32_t result, std::uint64_t guid, std::int32_t title)
{
    bool present = false;
    const std::uint64_t own = RoleGuid(present);
    if (!present)
        return;
    if (result != 0) {
        ErrorTipHelper::Instance().PublishErrorTip(result);
        return;
    }
    const auto newTitle = static_cast<LegionTitle>(title);
    // The loop runs on after a match because a hand-over touches two rows: if player 5 makes
    // member 9 the leader, row 9 gets the leader's title and row 5 the ordinary member's.
    for (NewCorpsMemberListManager* row : memberList) {
        if (row->MemberInfo().Guid == guid)
            row->SetPosition(newTitle);
        if (newTitle == LegionTitle::Leader && row->MemberInfo().Guid == own)
            row->SetPosition(LegionTitle::Member);
    }
}

void NewCorpsMembersManager::HandleKickout(std::int32_t result, std::uint64_t guid)
{
    if (result != 0) {
        ErrorTipHelper::Instance().PublishErrorTip(result);
        return;
    }
    auto found = std::ranges::find_if(memberList, [guid](const NewCorpsMemberListManager* row) {
        return row->MemberInfo().Guid == guid;
    });
    // The member may have no row here, since hiding empties the list while the subscription goes
    // on. Then only the layout runs.
    if (found != memberList.end()) {
        // The object goes first, because erase makes the iterator invalid.
        Engine::DestroyNow(&(*found)->GetGameObject());
        memberList.erase(found);
    }
    Reposition();
}

void NewCorpsMembersManager::MemberInfoClick(Engine::GameObject& row)
{
    UIManager& windows = UIManager::Instance();
    Engine::GameObject* object = windows.TryGetWindowGameObject(NewCorpsMemberOptionManager::c_WindowName);
    NewCorpsMemberOptionManager* options = object ? object->GetComponent<NewCorpsMemberOptionManager>() : nullptr;
    const NewCorpsMemberListManager* item = row.GetComponent<NewCorpsMemberListManager>();
    // The pop-up gets the member and the tap point before it is shown, as its buttons and its
    // place depend on them.
    if (options && item)
        options->Init(Ui::UICamera::LastHitPoint(), item->MemberInfo());
    windows.ShowWindowByName(NewCorpsMemberOptionManager::c_WindowName);
}
