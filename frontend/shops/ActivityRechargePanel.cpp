/*
 * Shows the role's payment rebates as a row of tabs with one details area. Build copies the
 * records out of the role, sorts them into groups, makes a tab for each group and selects group 1.
 * A tab click does not call the panel: it publishes its group number, and the panel's subscription
 * answers by re-marking the tabs and filling the labels. Groups are numbered from 1 while the
 * stored lists are indexed from 0, so the conversion happens at the boundary between selecting and
 * showing. The close control hides the panel and, when it sits inside the recharge window, that
 * window too.
 */
#include "frontend/shops/ActivityRechargePanel.h"

#include <algorithm>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Recharge/PaymentRebateConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/shops/Recharge.h"
#include "frontend/toolkitui/UIManager.h"

ActivityItem::ActivityItem()
{
    chose.SetPath("Chose");
    m_name.SetPath("Name");
}

void ActivityItem::ReadFields(Engine::FieldReader& fields)
{
    chose.Read(fields, "chose");
    m_name.Read(fields, "m_name");
}

void ActivityItem::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnClick", &ActivityItem::OnClick);
}

void ActivityItem::InitItem(int id, const std::string& describe)
{
    // Stored before the text is looked up, because the early return below must still leave a tab
    // that selection can match by group.
    m_GroupId = id;
    std::string text = describe;
    for (const auto& row : PaymentRebateConfigProvider::Instacne().GetData())
        if (row && row->Id == id) {
            // A matching row wins even when its text is empty; the passed description is then not
            // used and the label keeps the text it already had.
            text = row->Describe;
            break;
        }
    if (text.empty())
        return;
    if (Ui::UILabel* label = m_name.Resolve(*this))
        label->SetText(Ui::Markup::Escape(text));
}

void ActivityItem::SelectTheItem(bool select)
{
    if (Ui::UISprite* mark = chose.Resolve(*this))
        mark->GetGameObject().SetActive(select);
}

void ActivityItem::OnClick()
{
    // Marks only this tab. The marks of the other tabs are cleared when the panel receives the
    // published group and goes through its whole list.
    SelectTheItem(true);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::ClickActivityRecharge, m_GroupId);
}

std::span<const WidgetPath> ActivityRechargePanel::WidgetPaths() const
{
    using W = ActivityRechargePanel;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::title>("Title", O, "title"),
        Widget<&W::time>("Time", O, "time"),
        Widget<&W::contain>("Contain", O, "contain"),
        Widget<&W::hasRecharge>("HasRecharge", O, "hasRecharge"),
        Widget<&W::grid>("Tabs/Grid", R, "grid"),
        Widget<&W::rechargeButton>("Recharge", O, "rechargeButton"),
    };
    return s_Widgets;
}

void ActivityRechargePanel::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("RechargeButton", &ActivityRechargePanel::RechargeButton);
}

void ActivityRechargePanel::OnInit()
{
    Subscribe(GfxTopics::ClickActivityRecharge, [this](std::int32_t group) { SelectTheActivity(group); });
    if (Ui::UIButton* button = rechargeButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("RechargeButton", [this] { RechargeButton(); }); });
    // Build can throw on bad records or missing assets; by then the subscription and the button
    // handler are already connected.
    Build();
}

void ActivityRechargePanel::Build()
{
    std::vector<PaymentRebateConfig> records;
    // The records are copied inside the callback, so the rest of the build works without the role.
    // If the callback does not run, the list stays empty and no tabs are made.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { records = role.Progress().m_PaymentRebate.GetAllConfig(); });
    // A group number must start at 1 and be at most one above the highest
    // seen so far; records of an earlier group may come later.
    std::vector<std::vector<PaymentRebateConfig>> groups;
    // Groups 1, 2, 1 give two lists, the first with two records. Groups 1, 3 throw at the second
    // record, since 3 is above 1 + 1. The first record must therefore have group 1.
    for (const PaymentRebateConfig& record : records) {
        if (record.Group < 1 || record.Group > static_cast<int>(groups.size()) + 1)
            throw ClientException("ActivityRechargePanel: rebate record " + std::to_string(record.Id) +
                                  " has group " + std::to_string(record.Group) + " after " +
                                  std::to_string(groups.size()) + " groups");
        // The check above limits a new group to one past the end, so a single added list is
        // enough. It receives its record at once, so no stored list is ever empty and front()
        // below is valid.
        if (static_cast<int>(groups.size()) < record.Group)
            groups.emplace_back();
        groups[static_cast<std::size_t>(record.Group - 1)].push_back(record);
    }
    // Assigned only after each record has passed the check; an exception above leaves the member
    // as it was.
    activityDataList = std::move(groups);
    Ui::UIGrid* tabGrid = grid.Resolve(*this);
    const auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_TabTemplate, true);
    // The grid and the template are required only when there is something to show, so a role
    // without rebates passes even if either is missing.
    if (!activityDataList.empty() && (!tabGrid || !original))
        throw ClientException(std::string("ActivityRechargePanel: no tab grid or no tab template ") + c_TabTemplate);
    for (const auto& group : activityDataList) {
        Engine::GameObject* tab = Engine::Instantiate(*original, &tabGrid->GetGameObject().GetTransform());
        if (!tab)
            continue;
        // List cells are named by their group, five digits.
        tab->SetName(StringFormat("{0:D5}", MakeArgs(group.front().Group)));
        if (auto* item = tab->GetComponent<ActivityItem>())
            item->InitItem(group.front().Group, group.front().Describe);
        // A tab that could not be created is skipped, so positions here may differ from those in
        // activityDataList. Match tabs by their group number, not by index.
        itemList.emplace_back(tab);
    }
    // A role without rebate activities is a normal state: showing group 1
    // would fail and log an error on every creation of the window.
    if (activityDataList.empty())
        return;
    // tabGrid cannot be null here: with at least one group, the check before the loop has thrown
    // otherwise.
    tabGrid->Reposition();
    SelectTheActivity(1);
}

void ActivityRechargePanel::SelectTheActivity(int group)
{
    // Sets or clears the mark on each live tab, so one pass both selects the new tab and deselects
    // the old one. Tabs whose object is gone are passed over.
    for (const auto& ref : itemList)
        if (Engine::GameObject* tab = ref.Get())
            if (auto* item = tab->GetComponent<ActivityItem>())
                item->SelectTheItem(item->GroupId() == group);
    if (group >= 1 && group <= static_cast<int>(activityDataList.size()))
        SetActivityInfo(group - 1);
}

// Joins only the parts with a positive amount, in a fixed order: total, diamonds, gold,
// experience, items. With Diamond 50 and Gold 0 the gold part leaves no trace, not even a comma.
std::string ActivityRechargePanel::GetGroupContain(const PaymentRebateConfig& record)
{
    const StrDictionaryProvider& texts = StrDictionaryProvider::Instance();
    std::string line;
    if (record.TotalDiamond > 0)
        line += "、" + texts.Format(c_TotalText, MakeArgs(record.TotalDiamond));
    if (record.Diamond > 0)
        line += "," + std::to_string(record.Diamond) + texts.GetDictString(c_DiamondText);
    if (record.Gold > 0)
        line += "," + std::to_string(record.Gold) + texts.GetDictString(c_GoldText);
    if (record.Exp > 0)
        line += "," + std::to_string(record.Exp) + texts.GetDictString(c_ExpText);
    // The shortest of the three lengths bounds the loop, so neither list is read past its end:
    // ItemCount 3 with two ids and three amounts gives 2. A negative ItemCount is raised to 0
    // before the cast, which would otherwise turn it into a huge unsigned number.
    const std::size_t items =
        std::min({static_cast<std::size_t>(std::max(record.ItemCount, 0)), record.ItemIdList.size(),
                  record.ItemNumList.size()});
    for (std::size_t k = 0; k < items; ++k) {
        const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(record.ItemIdList[k]);
        if (!item)
            throw ClientException("ActivityRechargePanel: rebate record " + std::to_string(record.Id) +
                                  " names item " + std::to_string(record.ItemIdList[k]) + " without a row");
        line += "," + item->m_ItemName + "*" + std::to_string(record.ItemNumList[k]);
    }
    return line;
}

void ActivityRechargePanel::SetActivityInfo(int index)
{
    if (index < 0 || index >= static_cast<int>(activityDataList.size()) || activityDataList[index].empty())
        return;
    const std::vector<PaymentRebateConfig>& records = activityDataList[static_cast<std::size_t>(index)];
    // Title and period come from the group's first record alone; the later records add only their
    // tier lines.
    const PaymentRebateConfig& first = records.front();
    const StrDictionaryProvider& texts = StrDictionaryProvider::Instance();
    if (Ui::UILabel* label = title.Resolve(*this))
        label->SetText(Ui::Markup::Escape(first.Describe));
    if (Ui::UILabel* label = time.Resolve(*this))
        label->SetText(texts.Format(c_TimeText, MakeArgs(first.StartTime, first.EndTime)));
    std::string lines;
    // Tiers are numbered by their position within the group, from 1, and not by record id.
    for (std::size_t j = 0; j < records.size(); ++j)
        lines += std::to_string(j + 1) + GetGroupContain(records[j]) + "\n";
    if (Ui::UILabel* label = contain.Resolve(*this))
        label->SetText(lines);
    if (Ui::UILabel* label = hasRecharge.Resolve(*this))
        label->SetText(texts.Format(c_HasRechargeText, MakeArgs(hasRechargeNum)));
}

void ActivityRechargePanel::RechargeButton()
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::FirstpayToRecharge);
}

void ActivityButtonEvents::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnCloseButtonClick", &ActivityButtonEvents::OnCloseButtonClick);
}

void ActivityButtonEvents::OnStart()
{
    if (auto* button = GetGameObject().GetComponent<Ui::UIButton>())
        button->onClick.Add([this] { OnCloseButtonClick(); });
}

void ActivityButtonEvents::OnCloseButtonClick()
{
    UIManager::Instance().HideWindowByName(ActivityRechargePanel::c_WindowName);
    // The search starts at the parent and climbs to the root. Finding a Recharge component on the
    // way means the panel is embedded there; as a window of its own it reaches the end and hides
    // nothing more.
    for (Engine::Transform* node = GetGameObject().GetTransform().Parent(); node; node = node->Parent())
        if (node->GetGameObject().GetComponent<Recharge>()) {
            UIManager::Instance().HideWindowByName(Recharge::c_WindowName);
            return;
        }
}
