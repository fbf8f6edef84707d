/*
 * Fills the week's slots from the role's login count and taken rewards, and sends the claim when
 * the current slot is tapped. Each showing runs InitLoginAward, which works out today's index and
 * the week's first date, then hands each slot its item, date and state. The claim's answer comes
 * back through HandleGetReward, which finds the slot by the index stored at that fill, so a fill
 * has to come first.
 */
#include "frontend/shops/UIActivityLoginAward.h"

#include <algorithm>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Activity/WeeklyLoginConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/shops/ShopHelpers.h"
#include "frontend/shops/UIActivityAward.h"

namespace {

// The first reward of the hero's class: 1 warrior, 2 rogue, 3 mage.
std::pair<int, int> FirstReward(const HeroRewardConfig& row, int heroId)
{
    const std::vector<int>* ids = nullptr;
    const std::vector<int>* counts = nullptr;
    switch (heroId) {
    case 1:
        ids = &row.WarriorItemIdList;
        counts = &row.WarriorItemCountList;
        break;
    case 2:
        ids = &row.RogueItemIdList;
        counts = &row.RogueItemCountList;
        break;
    case 3:
        ids = &row.MageItemIdList;
        counts = &row.MageItemCountList;
        break;
    default:
        return {0, 0};
    }
    // An item list without counts still yields its first item, with count 0; front() is never
    // called on an empty list.
    if (ids->empty())
        return {0, 0};
    return {ids->front(), counts->empty() ? 0 : counts->front()};
}

}

// ---- one day of the week ------------------------------------------------------

UIActivityLoginSlot::UIActivityLoginSlot()
{
    lblDays.SetPath("lblDays");
    goCurrentFlag.SetPath("CurrentFlag");
    goDoSignFlag.SetPath("DoSignFlag");
    goDonotSignFlag.SetPath("DonotSignFlag");
}

void UIActivityLoginSlot::ReadFields(Engine::FieldReader& fields)
{
    lblDays.Read(fields, "lblDays");
    goCurrentFlag.Read(fields, "goCurrentFlag");
    goDoSignFlag.Read(fields, "goDoSignFlag");
    goDonotSignFlag.Read(fields, "goDonotSignFlag");
}

void UIActivityLoginSlot::Init(bool haveSigned, int todayIndex, int day, int itemId, int itemNum,
                               const WelfareDate& startDate)
{
    // Kept so that the pop-up after a claim shows the same reward the slot was filled with.
    m_ItemId = itemId;
    m_ItemNum = itemNum;
    // The day is zero-based, so slot 0 shows the start date itself; a start of 30 March and day 3
    // give 2 April.
    const WelfareDate date = WelfareClock::AddDays(startDate, day);
    if (Ui::UILabel* label = lblDays.Resolve(*this))
        label->SetText(StrDictionaryProvider::Instance().Format(c_DateText, MakeArgs(date.Month, date.Day)));
    QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Login_Award, &GetGameObject(), itemId, itemNum);
    // The handler is set whatever the slot's state; SetState decides through the enabled flag
    // whether the button takes a tap.
    if (auto* button = GetGameObject().GetComponent<Ui::UIButton>())
        button->onClick.Set([this] {
            UIActivityAward::SendRequest(*this,
                                         [] { LogicSystem::PublishLogicEvent(LogicTopics::GeGetWeeklyLoginReward); });
        });
    // With today's index 2, day 1 is past, day 2 is current and day 3 is neither.
    SetState(haveSigned, day == todayIndex, day < todayIndex);
}

void UIActivityLoginSlot::SetState(bool haveSigned, bool isCurrent, bool isPass)
{
    auto* button = GetGameObject().GetComponent<Ui::UIButton>();
    // Taken outranks the other two flags: a slot already claimed shows only the signed marker and
    // its button goes off, even when it is today's.
    if (haveSigned) {
        SetActive(goDoSignFlag.Resolve(*this), true);
        SetActive(goDonotSignFlag.Resolve(*this), false);
        SetActive(goCurrentFlag.Resolve(*this), false);
        if (button)
            button->SetIsEnabled(false);
        return;
    }
    SetActive(goDoSignFlag.Resolve(*this), false);
    SetActive(goDonotSignFlag.Resolve(*this), !isPass);
    SetActive(goCurrentFlag.Resolve(*this), isCurrent);
    if (button)
        button->SetIsEnabled(isCurrent);
}

void UIActivityLoginSlot::HandleSetGetReward()
{
    UIActivityAward::ShowAward({m_ItemId}, {m_ItemNum});
    SetState(true, false, false);
}

// ---- the week -------------------------------------------------------------------

std::span<const WidgetPath> UIActivityLoginAward::WidgetPaths() const
{
    using W = UIActivityLoginAward;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::slot0>("Slot0", O, "slot0"), Widget<&W::slot1>("Slot1", O, "slot1"),
        Widget<&W::slot2>("Slot2", O, "slot2"), Widget<&W::slot3>("Slot3", O, "slot3"),
        Widget<&W::slot4>("Slot4", O, "slot4"), Widget<&W::slot5>("Slot5", O, "slot5"),
        Widget<&W::slot6>("Slot6", O, "slot6"),
    };
    return s_Widgets;
}

UIActivityLoginSlot* UIActivityLoginAward::Slot(int index)
{
    std::array<Ui::WidgetRef<UIActivityLoginSlot>*, c_WeeklyNum> slots = {&slot0, &slot1, &slot2, &slot3,
                                                                          &slot4, &slot5, &slot6};
    // Today's index is -1 when there is no login, so callers may pass it and get null.
    if (index < 0 || index >= c_WeeklyNum)
        return nullptr;
    return slots[static_cast<std::size_t>(index)]->Resolve(*this);
}

void UIActivityLoginAward::OnShow() { InitLoginAward(); }

bool UIActivityLoginAward::IsGetReward(int index)
{
    // Stays false when the role cannot be read.
    bool taken = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        const std::vector<int>& record = role.Progress().m_WeeklyLoginRewardRecord;
        taken = std::find(record.begin(), record.end(), index) != record.end();
    });
    return taken;
}

void UIActivityLoginAward::InitLoginAward()
{
    int hero = 0;
    int loginCount = 0;
    // Without a role the slots and today's index keep their last fill.
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            hero = role.m_HeroId;
            loginCount = role.Progress().m_LoginAndOnlineRewardInfo.WeeklyLoginCount;
        }))
        return;
    // A login count of 3 gives index 2; a count of 0 gives -1, which makes no slot current or
    // past.
    m_TodayIndex = loginCount - 1;
    // Index 2 on the 12th starts the week on the 10th. The clamp makes the week start today when
    // the index is -1, instead of tomorrow.
    const WelfareDate weekStart = WelfareClock::AddDays(WelfareClock::Today(), -std::max(m_TodayIndex, 0));
    for (int day = 0; day < c_WeeklyNum; ++day) {
        UIActivityLoginSlot* slot = Slot(day);
        if (!slot)
            continue;
        // The table counts days from 1, the slots from 0. A missing row still fills the slot, with
        // item 0 and count 0.
        const WeeklyLoginConfig* row = WeeklyLoginConfigProvider::Instance().GetDataByDay(day + 1);
        const auto [itemId, itemNum] = row ? FirstReward(*row, hero) : std::pair<int, int>{0, 0};
        slot->Init(IsGetReward(day), m_TodayIndex, day, itemId, itemNum, weekStart);
    }
}

void UIActivityLoginAward::HandleGetReward()
{
    if (UIActivityLoginSlot* slot = Slot(m_TodayIndex))
        slot->HandleSetGetReward();
}
