/*
 * Fills the tabs of a battle report from the result message. InitTrans looks up the widgets by
 * path and returns the paths it could not bind; InitByData then writes the message's figures into
 * them and can run again for a later result. A widget that was not found stays null and is skipped
 * by the ReportShow and ReportText helpers, so one gap in a layout does not stop the rest. Both
 * tabs use a CurrenySelector as a scratch list, cleared and refilled for each player whose rewards
 * are shown.
 */
#include "frontend/hallui/ReportTabs.h"

#include "Common/DataTable/Item/ItemConfig.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/MechaBattleState.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/RichText.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/UIStrBuilder.h"

namespace {

void ReportShow(Engine::GameObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

// Acts on the whole object, so a count label placed under an icon is hidden and shown together
// with it.
void ReportShow(Engine::Component* widget, bool shown)
{
    if (widget)
        widget->GetGameObject().SetActive(shown);
}

void ReportText(Ui::Text* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

// A player's rewards; none when the room sent none.
const MerrowgateMessage::Msg_BattleRewards& RewardsOf(const MerrowgateMessage::Msg_UserStatisticInfo& user)
{
    // Static, so the reference handed back stays valid after the call.
    static const MerrowgateMessage::Msg_BattleRewards s_None;
    return user.rewards() ? *user.rewards() : s_None;
}

}

// ---- CurrenySelector

void CurrenySelector::ClearCurrenyList()
{
    RewardsInfoList.clear();
    RewardsCountList.clear();
}

// Appends the currency rewards and skips unknown ids and other categories. The two lists grow
// together, so index k names an item in one and its count in the other. Nothing is merged: a
// currency found in two calls takes two entries. ClearCurrenyList has to come before a new
// player's first call.
void CurrenySelector::CountRewards(const std::vector<MerrowgateMessage::Msg_RewardInfo>& rewards)
{
    for (const MerrowgateMessage::Msg_RewardInfo& reward : rewards) {
        const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(reward.item_id());
        if (!row || row->m_ItemCategory != ItemCategory::kcurrency)
            continue;
        RewardsInfoList.push_back(row);
        RewardsCountList.push_back(reward.item_count());
    }
}

// ---- ReportTabUI

template <class T>
T* ReportTabUI::Bind(Engine::Transform& root, const std::string& path, std::vector<std::string>& missing)
{
    // A path lands in missing both when there is no such node and when the node lacks the
    // component. Binding carries on, so one pass collects all the gaps.
    Engine::Transform* node = root.Find(path);
    T* widget = node ? node->GetGameObject().GetComponent<T>() : nullptr;
    if (!widget)
        missing.push_back(path);
    return widget;
}

Engine::GameObject* ReportTabUI::BindObject(Engine::Transform& root, const std::string& path,
                                            std::vector<std::string>& missing)
{
    Engine::Transform* node = path.empty() ? &root : root.Find(path);
    if (!node) {
        missing.push_back(path);
        return nullptr;
    }
    return &node->GetGameObject();
}

const MerrowgateMessage::Msg_UserStatisticInfo* ReportTabUI::SelfEntry() const { return SelfEntryOf(*data); }

const MerrowgateMessage::Msg_UserStatisticInfo*
ReportTabUI::SelfEntryOf(const MerrowgateMessage::Msg_RC_SyncBattleResult& result)
{
    const auto& users = result.user_statistics();
    // With ten entries, indexes 0 to 9 are accepted, while -1 and 10 give null. The result points
    // into the message and must not outlive it.
    const std::int32_t index = result.self_index();
    if (index < 0 || static_cast<std::size_t>(index) >= users.size())
        return nullptr;
    return &users[static_cast<std::size_t>(index)];
}

// ---- CorpsTabUI

void CorpsTabUI::TeamReward::Bind(Engine::Transform& slot, const std::string& prefix, std::vector<std::string>& missing)
{
    key = ReportTabUI::Bind<Ui::Image>(slot, prefix + "Key", missing);
    count = ReportTabUI::Bind<Ui::Text>(slot, prefix + "Key/count", missing);
    noReward = BindObject(slot, prefix + "None", missing);
}

void CorpsTabUI::TeamReward::SetInfo(const ItemConfig* info, std::int32_t itemCount)
{
    // An item with a count of zero is treated as no reward. Both objects are switched each time,
    // so a slot can go from empty to filled and back.
    const bool shown = info && itemCount != 0;
    ReportShow(noReward, !shown);
    ReportShow(key, shown);
    if (shown)
        ReportText(count, UIStrBuilder::GetNumStr(itemCount));
}

// Paths are built by joining: for prefix "Mine/Report/1" and k = 0 the reward's count is sought at
// "Mine/Report/1/Key0/Key/count". Rows are numbered from 1, reward slots from 0.
void CorpsTabUI::TeamReportInfo::Bind(Engine::Transform& base, const std::string& prefix,
                                      std::vector<std::string>& missing)
{
    root = BindObject(base, prefix, missing);
    killNum = ReportTabUI::Bind<Ui::Text>(base, prefix + "/Kill", missing);
    userName = ReportTabUI::Bind<Ui::Text>(base, prefix + "/Name", missing);
    hurt = ReportTabUI::Bind<Ui::Text>(base, prefix + "/Hurt", missing);
    tower = ReportTabUI::Bind<Ui::Text>(base, prefix + "/Tower", missing);
    money = ReportTabUI::Bind<Ui::Text>(base, prefix + "/Money", missing);
    for (int k = 0; k < max_rewards; ++k)
        rewards[k].Bind(base, prefix + "/Key" + std::to_string(k) + "/", missing);
}

void CorpsTabUI::TeamReportInfo::SetInfo(const MerrowgateMessage::Msg_UserStatisticInfo* userInfo,
                                         CurrenySelector& selector)
{
    // A row without a player is only hidden; its old texts remain until a player is set again.
    ReportShow(root, userInfo != nullptr);
    if (!userInfo)
        return;
    ReportText(killNum, UIStrBuilder::GetNumStr(userInfo->kill_mecha_count()));
    // Another player's name: its markup prints as typed.
    ReportText(userName, Ui::RichText::Escape(userInfo->nick_name().value_or(std::string())));
    ReportText(hurt, std::to_string(userInfo->damage_count()));
    ReportText(tower, UIStrBuilder::GetNumStr(userInfo->hold_tower_count()));
    ReportText(money, UIStrBuilder::GetMoneyStr(RewardsOf(*userInfo).money()));
    // The selector is shared between rows, so the previous player's rewards must go first. Damage
    // rewards fill the leading slots and tower rewards follow; entries past max_rewards are not
    // shown, and slots left over are set to empty.
    selector.ClearCurrenyList();
    selector.CountRewards(RewardsOf(*userInfo).damage_rewards());
    selector.CountRewards(RewardsOf(*userInfo).hold_tower_rewards());
    for (std::size_t k = 0; k < max_rewards; ++k) {
        if (k < selector.RewardsInfoList.size())
            rewards[k].SetInfo(selector.RewardsInfoList[k], selector.RewardsCountList[k]);
        else
            rewards[k].SetInfo(nullptr, 0);
    }
}

std::vector<std::string> CorpsTabUI::InitTrans(Engine::Transform& baseTrans)
{
    std::vector<std::string> missing;
    for (int i = 0; i < Max_TeamInfo_Count; ++i) {
        ourTeam[i].Bind(baseTrans, "Mine/Report/" + std::to_string(i + 1), missing);
        otherTeam[i].Bind(baseTrans, "Other/Report/" + std::to_string(i + 1), missing);
    }
    return missing;
}

// Insertion sort by ascending rank: 3, 1, 2 becomes 1, 3, 2 and then 1, 2, 3. The strict
// comparison keeps players of equal rank in the order they came, and the lists are short enough
// for it.
void CorpsTabUI::SortList(std::vector<const MerrowgateMessage::Msg_UserStatisticInfo*>& users)
{
    for (std::size_t i = 1; i < users.size(); ++i)
        for (std::size_t j = i; j > 0 && users[j]->rank() < users[j - 1]->rank(); --j)
            std::swap(users[j], users[j - 1]);
}

// Sorting comes first, so if there are more users than rows, those with the highest rank numbers
// are left out. Rows beyond the users are hidden.
void CorpsTabUI::SetReportByUserInfo(std::vector<const MerrowgateMessage::Msg_UserStatisticInfo*>& users,
                                     TeamReportInfo (&rows)[Max_TeamInfo_Count])
{
    SortList(users);
    for (std::size_t i = 0; i < Max_TeamInfo_Count; ++i)
        rows[i].SetInfo(i < users.size() ? users[i] : nullptr, m_Selector);
}

void CorpsTabUI::InitByData()
{
    if (!data)
        return;
    // Emptied first, or a second call would list players twice. The lists hold pointers into data,
    // so they have to be refilled when the result is replaced.
    ourUser.clear();
    otherUser.clear();
    // The world's camp of the player, as the main thread holds it (the world
    // itself belongs to the logic thread).
    const std::int32_t myCamp = MechaBattleState::Instance().Current().MyCampId;
    for (const MerrowgateMessage::Msg_UserStatisticInfo& user : data->user_statistics())
        (user.camp_id() == myCamp ? ourUser : otherUser).push_back(&user);
    SetReportByUserInfo(ourUser, ourTeam);
    SetReportByUserInfo(otherUser, otherTeam);
}

// ---- PilotTabUI

void PilotTabUI::Detail::Bind(Engine::Transform& detail, std::vector<std::string>& missing)
{
    Score = ReportTabUI::Bind<Ui::Text>(detail, "Detail/Score/Score", missing);
    ScoreUp = ReportTabUI::Bind<Ui::Text>(detail, "Detail/Score/Up", missing);
    ScoreDown = ReportTabUI::Bind<Ui::Text>(detail, "Detail/Score/Down", missing);
    KillNum = ReportTabUI::Bind<Ui::Text>(detail, "Detail/Kill/kill", missing);
    Hurt = ReportTabUI::Bind<Ui::Text>(detail, "Detail/Hurt/Hurt", missing);
    Tower = ReportTabUI::Bind<Ui::Text>(detail, "Detail/Tower/Tower", missing);
    Cast = ReportTabUI::Bind<Ui::Text>(detail, "Detail/Cost/Cost", missing);
}

void PilotTabUI::Detail::SetCast(std::int32_t money) { ReportText(Cast, std::to_string(money)); }

void PilotTabUI::Detail::SetScore(std::int32_t score)
{
    // Zero counts as up. Just one of the two labels is visible and only that one gets the new
    // text.
    const bool down = score < 0;
    ReportShow(ScoreUp, !down);
    ReportShow(ScoreDown, down);
    ReportText(down ? ScoreDown : ScoreUp, UIStrBuilder::GetNumStr(score));
}

void PilotTabUI::Detail::SetInfo(const MerrowgateMessage::Msg_UserStatisticInfo& userInfo)
{
    ReportText(KillNum, UIStrBuilder::GetNumStr(userInfo.kill_mecha_count()));
    ReportText(Hurt, UIStrBuilder::GetNumStr(userInfo.damage_count()));
    ReportText(Tower, UIStrBuilder::GetNumStr(userInfo.hold_tower_count()));
}

void PilotTabUI::Reward::Bind(Engine::Transform& reward, const std::string& prefix, std::vector<std::string>& missing)
{
    Silver = ReportTabUI::Bind<Ui::Text>(reward, prefix + "/Silver/count", missing);
    Exp = ReportTabUI::Bind<Ui::Text>(reward, prefix + "/Exp/count", missing);
    for (int i = 0; i < Max_Items; ++i) {
        const std::string icon = prefix + "/Item" + std::to_string(i + 1);
        Icons[i] = ReportTabUI::Bind<Ui::Image>(reward, icon, missing);
        Items[i] = ReportTabUI::Bind<Ui::Text>(reward, icon + "/count", missing);
    }
}

void PilotTabUI::Reward::SetMoney(std::int32_t n) { ReportText(Silver, std::to_string(n)); }
void PilotTabUI::Reward::SetExp(std::int32_t n) { ReportText(Exp, std::to_string(n)); }

// Unlike the corps tab's reward slot, this one shows an item even when its count is zero. An index
// outside the slots is ignored.
void PilotTabUI::Reward::SetInfo(int index, const ItemConfig* item, std::int32_t itemCount)
{
    if (index < 0 || index >= Max_Items)
        return;
    // Shown again for an item: a later result may hold an item where an
    // earlier one had none, and an icon left hidden would hide that reward.
    ReportShow(Icons[index], item != nullptr);
    if (item)
        ReportText(Items[index], UIStrBuilder::GetNumStr(itemCount));
}

std::vector<std::string> PilotTabUI::InitTrans(Engine::Transform& baseTrans)
{
    std::vector<std::string> missing;
    _detail.Bind(baseTrans, missing);
    _reward.Bind(baseTrans, "Reward", missing);
    _reward.isVip = false;
    _vipReward.Bind(baseTrans, "VipReward", missing);
    _vipReward.isVip = true;
    return missing;
}

void PilotTabUI::InitByData()
{
    if (!data)
        return;
    // A result without pilot data leaves the cost and score texts as they were.
    if (data->pilot()) {
        _detail.SetCast(data->pilot()->maintenance_costs());
        _detail.SetScore(data->pilot()->dan_integral());
    }
    // SelfEntry dereferences data, so it relies on the null check above. Without an own entry the
    // reward panels keep their contents.
    const MerrowgateMessage::Msg_UserStatisticInfo* self = SelfEntry();
    if (!self)
        return;
    _detail.SetInfo(*self);
    for (Reward* reward : {&_reward, &_vipReward}) {
        reward->SetMoney(RewardsOf(*self).money());
        reward->SetExp(RewardsOf(*self).exp());
    }
    m_Selector.ClearCurrenyList();
    m_Selector.CountRewards(RewardsOf(*self).damage_rewards());
    m_Selector.CountRewards(RewardsOf(*self).hold_tower_rewards());
    // Both panels receive the same items and counts. With two currencies picked, slots 0 and 1 are
    // filled and the later ones get null, which hides icons left from an earlier result.
    for (std::size_t k = 0; k < Max_Ex_Rewards; ++k) {
        const bool picked = k < m_Selector.RewardsInfoList.size();
        for (Reward* reward : {&_reward, &_vipReward})
            reward->SetInfo(static_cast<int>(k), picked ? m_Selector.RewardsInfoList[k] : nullptr,
                            picked ? m_Selector.RewardsCountList[k] : 0);
    }
}
