/*
 * Runs a page that describes one VIP level's privileges and lets the player claim its reward. The
 * selected level ties the steps together: RefreshVipIntro sets it and writes the text and icons,
 * RefreshBtn derives the claim button's state from it, and Claim sends it. The answer comes later
 * through the reward topic, and OnActivityReward then shows a tip and, on success, calls Fill to
 * read the role again. Progress and claim marks come from the lobby's role data, the privileges
 * from the VIP config table.
 */
#include "frontend/shops/NewActivityVip.h"

#include <any>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Recharge/RechargeConfigProvider.h"
#include "Common/DataTable/Recharge/VipConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/shops/RechargeActivityPanels.h"
#include "frontend/shops/RechargePayment.h"
#include "frontend/shops/ShopFeedback.h"
#include "frontend/shops/ShopHelpers.h"
#include "frontend/social/MailAward.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/windows/QORItemIconUtils.h"

std::span<const WidgetPath> NewActivityVip::WidgetPaths() const
{
    using W = NewActivityVip;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    // Static storage, because the span handed back does not own the entries.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::CurrentVipLabel>("Vip/Level", O, "CurrentVipLabel"),
        Widget<&W::CurrentProgressVipLabel>("Progress/Current", O, "CurrentProgressVipLabel"),
        Widget<&W::NextProgressVipLabel>("Progress/Next", O, "NextProgressVipLabel"),
        Widget<&W::ProgressBar>("Progress/Bar", O, "ProgressBar"),
        Widget<&W::ProgressLabel>("Progress/Bar/Label", O, "ProgressLabel"),
        Widget<&W::NextVipLevelNeedDiamond>("Progress/Need", O, "NextVipLevelNeedDiamond"),
        Widget<&W::ClaimButton>("Privilege/Claim", O, "ClaimButton"),
        Widget<&W::privilegeVipLevelLabel>("Privilege/Level", O, "privilegeVipLevelLabel"),
        Widget<&W::VipContentLabel>("Privilege/Content", O, "VipContentLabel"),
        Widget<&W::ItemIcons>("Privilege/Icons", O, "ItemIcons"),
    };
    return s_Widgets;
}

void NewActivityVip::OnInit()
{
    if (Ui::UIButton* button = ClaimButton.Resolve(*this))
        button->onClick.Set([this] { Guarded("Claim", [this] { Claim(); }); });
    SubscribeWhileShown(
        GfxTopics::GeGetActivityReward,
        [this](std::int32_t result, std::int32_t type, std::int32_t arg) { OnActivityReward(result, type, arg); });
}

void NewActivityVip::OnShow()
{
    // The first showing introduces the level the page starts on; later
    // ones keep the player's choice.
    if (!m_Introduced) {
        m_Introduced = true;
        RefreshVipIntro(m_SelectedVipLevel);
    }
    Fill();
}

void NewActivityVip::Fill()
{
    RechargeActivityKit::FillRoleVipProgress({CurrentVipLabel.Resolve(*this), CurrentProgressVipLabel.Resolve(*this),
                                              NextProgressVipLabel.Resolve(*this), ProgressBar.Resolve(*this),
                                              ProgressLabel.Resolve(*this), NextVipLevelNeedDiamond.Resolve(*this)});
    RefreshBtn();
}

void NewActivityVip::Claim() const
{
    // The 4 is the reward type that OnActivityReward filters on, so the two must change together.
    // The button is not altered here; it waits for the answer.
    LogicSystem::PublishLogicEvent(LogicTopics::GeGetActivityReward, std::int32_t{4}, m_SelectedVipLevel);
}

// Copies what it needs in one ReadRole pass, then settles the button. At VIP 3, level 5 is hidden
// because it is not reached, while level 2 is shown, grey if its mark is set and normal if not.
void NewActivityVip::RefreshBtn()
{
    int vip = 0;
    bool hasRecord = false;
    bool tracked = false;
    bool claimed = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        const FlagBytes& record = role.Progress().m_GrowRewardInfo.VipRewardRecord;
        vip = role.m_Vip;
        hasRecord = record.has_value();
        // Marks are packed eight to a byte: level 9 falls in byte 9 / 8 = 1, so the record needs
        // at least two bytes. Negative levels are tested separately because -1 / 8 is 0 in C++ and
        // would pass the size test.
        tracked = record && m_SelectedVipLevel >= 0 && m_SelectedVipLevel / 8 < static_cast<int>(record->size());
        claimed = RechargeActivityKit::BitOf(record, m_SelectedVipLevel);
    });
    Ui::UIButton* button = ClaimButton.Resolve(*this);
    // A level the lobby's record holds no mark for (no record yet, or one too
    // short) cannot be claimed: its reward could not be booked when the
    // answer came.
    if (button && !tracked)
        button->GetGameObject().SetActive(false);
    // Without a record the level label keeps its present text too.
    if (!hasRecord)
        return;
    if (button && tracked) {
        button->GetGameObject().SetActive(vip >= m_SelectedVipLevel);
        if (vip >= m_SelectedVipLevel) {
            if (claimed)
                RechargeActivityKit::Grey(button);
            else
                RechargeActivityKit::Ungrey(button);
        }
    }
    SetText(privilegeVipLevelLabel.Resolve(*this),
            Texts().Format(RechargeActivityKit::c_VipLevelText, MakeArgs(m_SelectedVipLevel)));
}

Engine::GameObject* NewActivityVip::Icon(int index)
{
    Engine::Transform* icons = ItemIcons.Resolve(*this);
    // RefreshVipIntro passes item positions that may exceed the icons, so a position past the last
    // child gives null.
    if (!icons || index < 0 || index >= icons->ChildCount())
        return nullptr;
    return &icons->GetChild(index)->GetGameObject();
}

void NewActivityVip::RefreshVipIntro(int level)
{
    // Set before the lookup, so the level counts as selected even when the config has no row for
    // it; the text and icons then stay as they were.
    m_SelectedVipLevel = level;
    if (const VipConfig* row = VipConfigProvider::Instance().VipConfigMgr().GetDataById(level)) {
        int hero = 0;
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { hero = role.m_HeroId; });
        // The item list depends on the hero id. A value outside 1 to 3, including the 0 kept when
        // no role is read, gives no item lines or icons, though the other privileges are still
        // listed.
        const std::vector<int>* ids = hero == 1   ? &row->m_WarriorItemIdList
                                      : hero == 2 ? &row->m_RogueItemIdList
                                      : hero == 3 ? &row->m_MageItemIdList
                                                  : nullptr;
        std::string content;
        int number = 0;
        auto line = [&](const std::string& phrase) { content += std::to_string(++number) + "、" + phrase + "\n"; };
        // Hidden first because the level shown before may have used more icons than this one will.
        for (int i = 0; i < c_IconCount; ++i)
            if (Engine::GameObject* icon = Icon(i))
                icon->SetActive(false);
        if (ids) {
            const std::vector<int>& counts = row->GetRewardItemCountList();
            for (std::size_t i = 0; i < ids->size(); ++i) {
                // An id without an item row gets no line, and since icons go by list position, its
                // icon stays hidden.
                const ItemConfig* item = ItemConfigProvider::Instance().GetDataById((*ids)[i]);
                if (!item)
                    continue;
                const int count = i < counts.size() ? counts[i] : 0;
                line(Texts().Format(c_ItemLineText, MakeArgs(item->m_ItemName, count)));
                // The page has three icons; further items only have a line.
                if (Engine::GameObject* icon = Icon(static_cast<int>(i))) {
                    QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Vip_Award, icon, (*ids)[i], count);
                    if (auto* award = icon->GetComponent<MailAward>())
                        award->InitInfo((*ids)[i]);
                    icon->SetActive(true);
                }
            }
        }
        if (row->m_Stamina >= 1)
            line(Texts().Format(c_StaminaText, MakeArgs(row->m_Stamina)));
        if (row->m_BuyGold >= 1)
            line(Texts().Format(c_GoldText, MakeArgs(row->m_BuyGold)));
        // Scene ids and times are parallel lists, so the walk ends with the shorter one: three ids
        // and two times give at most two lines.
        for (std::size_t i = 0; i < row->m_RelationSceneIdList.size() && i < row->m_RelationSceneTimeList.size(); ++i) {
            const int times = row->m_RelationSceneTimeList[i];
            const Data_SceneConfig* scene =
                SceneConfigProvider::Instance().GetSceneConfigById(row->m_RelationSceneIdList[i]);
            if (times >= 1 && scene)
                line(Texts().Format(c_SceneText, MakeArgs(scene->m_SceneName, times)));
        }
        if (row->m_EliteTime >= 1)
            line(Texts().Format(c_EliteText, MakeArgs(row->m_EliteTime)));
        if (row->m_IsOpenVipSweep)
            line(Texts().GetDictString(c_SweepText));
        if (row->m_isOpenVipTenSweep)
            line(Texts().GetDictString(c_TenSweepText));
        line(Texts().GetDictString(c_LastLineText));
        SetText(VipContentLabel.Resolve(*this), content);
    }
    RefreshBtn();
}

void NewActivityVip::OnActivityReward(std::int32_t result, std::int32_t type, std::int32_t arg)
{
    (void)arg;
    // Other reward types can answer on this topic; without the test their results would raise tips
    // here.
    if (type != 4)
        return;
    if (result != 0) {
        RechargeActivityKit::Tip(RechargeActivityKit::c_ClaimFailedText);
        return;
    }
    RechargeActivityKit::Tip(RechargeActivityKit::c_ClaimedText);
    // Reads the role again, so a reward now marked in the record turns the button grey.
    Fill();
}
