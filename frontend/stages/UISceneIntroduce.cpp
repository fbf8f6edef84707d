/*
 * Presents one stage before it is played and sends the player's start or sweep from there. A
 * published event enters through InitSceneIntroduce, which stores stage and grade and repaints the
 * widgets from the stage table and the role; the button handlers later work on those stored
 * values, so they act on the stage last presented. A start raises the connection hint and a
 * countdown in m_StartWait, which the failure event, OnFrame and OnHide each can end through
 * EndStartWait. Sweeps are checked here against grade, tickets and stamina, then handed to the
 * sweep window.
 */
#include "frontend/stages/UISceneIntroduce.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Time.h"
#include "frontend/stages/WipeoutAward.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/windows/QORItemIconUtils.h"

namespace {

// Tables of member pointers let loops reach the separately named stars and labels by index. The
// asserts below tie their lengths to c_StarCount, the bound that StarSprite and ConditionLabel
// check before indexing.
constexpr Ui::WidgetRef<Ui::UISprite> UISceneIntroduce::*c_Stars[] = {
    &UISceneIntroduce::star1, &UISceneIntroduce::star2, &UISceneIntroduce::star3};
constexpr Ui::WidgetRef<Ui::UILabel> UISceneIntroduce::*c_Conditions[] = {
    &UISceneIntroduce::condition1, &UISceneIntroduce::condition2, &UISceneIntroduce::condition3};
static_assert(std::size(c_Stars) == UISceneIntroduce::c_StarCount);
static_assert(std::size(c_Conditions) == UISceneIntroduce::c_StarCount);

// "[name]" of an NPC row, or the id itself when the table lacks it.
std::string NpcName(int npcId)
{
    if (const Data_NpcConfig* npc = NpcConfigProvider::Instance().GetNpcConfigById(npcId))
        return "[" + npc->m_Name + "]";
    return std::to_string(npcId);
}

// Bounds test for the per-star lists, which may hold fewer than three entries; the sign is checked
// before the cast to an unsigned size.
template <class T>
bool Has(const std::vector<T>& list, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

}

std::span<const WidgetPath> UISceneIntroduce::WidgetPaths() const
{
    // Static because the span returned only views it. Most rows are optional, so code that
    // resolves a widget tests for null before use. "AwardItem" is bound twice, as a transform and
    // as an item slot.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UISceneIntroduce::lblTitle>("Title", WidgetNeed::Required, "lblTitle"),
        Widget<&UISceneIntroduce::lblFightMy>("Fight/My", WidgetNeed::Optional, "lblFightMy"),
        Widget<&UISceneIntroduce::lblFightRecommend>("Fight/Recommend", WidgetNeed::Optional, "lblFightRecommend"),
        Widget<&UISceneIntroduce::lblCostPower>("Cost/Power", WidgetNeed::Optional, "lblCostPower"),
        Widget<&UISceneIntroduce::vigorLabel>("Cost/Vigor", WidgetNeed::Optional, "vigorLabel"),
        Widget<&UISceneIntroduce::wipeOutNum>("Wipe/Num", WidgetNeed::Optional, "wipeOutNum"),
        Widget<&UISceneIntroduce::star1>("Stars/Star1", WidgetNeed::Optional, "star1"),
        Widget<&UISceneIntroduce::star2>("Stars/Star2", WidgetNeed::Optional, "star2"),
        Widget<&UISceneIntroduce::star3>("Stars/Star3", WidgetNeed::Optional, "star3"),
        Widget<&UISceneIntroduce::condition1>("Stars/Condition1", WidgetNeed::Optional, "condition1"),
        Widget<&UISceneIntroduce::condition2>("Stars/Condition2", WidgetNeed::Optional, "condition2"),
        Widget<&UISceneIntroduce::condition3>("Stars/Condition3", WidgetNeed::Optional, "condition3"),
        Widget<&UISceneIntroduce::btnChallenge>("Challenge", WidgetNeed::Required, "btnChallenge"),
        Widget<&UISceneIntroduce::btnMatch>("Match", WidgetNeed::Optional, "btnMatch"),
        Widget<&UISceneIntroduce::btnClose>("Close", WidgetNeed::Optional, "btnClose"),
        Widget<&UISceneIntroduce::btnBackground>("Background", WidgetNeed::Optional, "btnBackground"),
        Widget<&UISceneIntroduce::uiSceneAward>("Award", WidgetNeed::Optional, "uiSceneAward"),
        Widget<&UISceneIntroduce::lblAwardItem>("AwardItem", WidgetNeed::Optional, "lblAwardItem"),
        Widget<&UISceneIntroduce::lblAwardItemName>("AwardItem/Name", WidgetNeed::Optional, "lblAwardItemName"),
        Widget<&UISceneIntroduce::texAwardItem>("AwardItem", WidgetNeed::Optional, "texAwardItem"),
        Widget<&UISceneIntroduce::wipeBtnOnce>("Wipe/Once", WidgetNeed::Optional, "wipeBtnOnce"),
        Widget<&UISceneIntroduce::wipeBtnTen>("Wipe/Ten", WidgetNeed::Optional, "wipeBtnTen"),
    };
    return s_Widgets;
}

Ui::UISprite* UISceneIntroduce::StarSprite(int index)
{
    return index >= 0 && index < c_StarCount ? (this->*c_Stars[index]).Resolve(*this) : nullptr;
}

Ui::UILabel* UISceneIntroduce::ConditionLabel(int index)
{
    return index >= 0 && index < c_StarCount ? (this->*c_Conditions[index]).Resolve(*this) : nullptr;
}

void UISceneIntroduce::OnInit()
{
    Subscribe(GfxTopics::GeInitSceneintroduce, [this](std::int32_t sceneId, std::int32_t grade, SubSceneType subType) {
        InitSceneIntroduce(sceneId, grade, subType);
    });
    // A failure counts only while this window waits for a start. Once the wait has timed out or
    // the window was hidden, the event is ignored and no tip appears.
    Subscribe(GfxTopics::GeStartgameFailure, [this](GeneralOperationResult result) {
        if (!IsWaitingForStart())
            return;
        EndStartWait();
        ErrorTipHelper::Instance().PublishErrorTip(static_cast<std::int32_t>(result));
    });
    using Action = void (UISceneIntroduce::*)();
    const struct {
        Ui::WidgetRef<Ui::UIButton> UISceneIntroduce::*Button;
        const char* Site;
        Action Click;
    } bindings[] = {
        {&UISceneIntroduce::btnChallenge, "OnChallengeBtnClick", &UISceneIntroduce::OnChallengeBtnClick},
        {&UISceneIntroduce::btnMatch, "OnMatchBtnClick", &UISceneIntroduce::OnMatchBtnClick},
        {&UISceneIntroduce::btnClose, "OnCloseBtnClick", &UISceneIntroduce::OnCloseBtnClick},
        {&UISceneIntroduce::btnBackground, "OnBackgroundButtonClick", &UISceneIntroduce::OnBackgroundButtonClick},
        {&UISceneIntroduce::wipeBtnOnce, "OnWipeoutBtnClick", &UISceneIntroduce::OnWipeoutBtnClick},
        {&UISceneIntroduce::wipeBtnTen, "OnWipeoutTenBtnClick", &UISceneIntroduce::OnWipeoutTenBtnClick},
    };
    // Site and click are copied into the lambda because the bindings array is local and gone by
    // the time a button is pressed. Buttons that do not resolve are passed over, and each click
    // runs inside Guarded under its handler's name.
    for (const auto& binding : bindings)
        if (Ui::UIButton* button = (this->*binding.Button).Resolve(*this))
            button->onClick.Add([this, site = binding.Site, click = binding.Click] {
                Guarded(site, [this, click] { (this->*click)(); });
            });
}

void UISceneIntroduce::InitSceneIntroduce(int sceneId, int grade, SubSceneType subType)
{
    // Stored before anything is painted: SetVigor looks its row up by m_SceneId, and Sweep later
    // relies on m_Grade.
    m_SceneId = sceneId;
    m_Grade = grade;
    m_SubType = subType;
    // All stars go ash before the row lookup, so neither an unknown stage nor a star without a
    // condition keeps the look of the stage shown before.
    ClearStar();
    const Data_SceneConfig* row = SceneConfigProvider::Instance().GetSceneConfigById(sceneId);
    if (!row) {
        LogicSystem::LogicErrorLog("UISceneIntroduce: no stage row for {0}", sceneId);
        return;
    }
    std::optional<std::vector<bool>> stars;
    float fighting = 0.0f;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        stars = role.Progress().GetSceneGrade(sceneId);
        fighting = role.m_FightingScore;
    });
    SetName(row->m_SceneName);
    for (int i = 0; i < c_StarCount; ++i) {
        // No role, no record for the stage and a list that is too short all count as not earned:
        // with the list {true, false}, the third star fails Has and stays ash.
        const bool earned = stars && Has(*stars, i) && (*stars)[static_cast<std::size_t>(i)];
        SetStarCondition(ConditionLabel(i), *row, i, earned ? 1 : 0, StarSprite(i));
    }
    SetCostStatima(row->m_CostStamina);
    SetVigor();
    SetRecommendFight(row->m_RecommendFighting);
    // Converting a NaN or infinite float to int is undefined in C++, so such a score shows as 0; a
    // finite one loses its fraction, 1234.9 giving 1234.
    SetFightingScore(std::isfinite(fighting) ? static_cast<int>(fighting) : 0);
    InitWipeNum();
    if (UISceneAward* award = uiSceneAward.Resolve(*this))
        award->ShowAwardInfo(sceneId, static_cast<int>(subType), grade);
    int heroId = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { heroId = role.m_HeroId; });
    // This item comes from the row's m_DropId, apart from the completion rewards that the award
    // panel paints. SetAwardItem accepts a null item list, so the result is passed on unchecked.
    if (const Data_SceneDropOut* drop = SceneConfigProvider::Instance().GetSceneDropOutById(row->m_DropId))
        SetAwardItem(drop->GetRewardItemByHeroId(heroId), &drop->m_ItemCountList);
}

void UISceneIntroduce::SetAwardItem(const std::vector<int>* items, const std::vector<int>* counts)
{
    if (!items || !counts || items->empty() || counts->empty())
        return;
    const int id = items->front();
    // The icon is painted before the item table is consulted; an id without a table row still gets
    // its icon, but slot id and name stay as they were.
    if (Engine::Transform* cell = lblAwardItem.Resolve(*this))
        QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Scene_Award2, &cell->GetGameObject(), id,
                                                 counts->front());
    const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(id);
    if (!item)
        return;
    if (UISceneIntroduceSlot* slot = texAwardItem.Resolve(*this))
        slot->SetId(id);
    if (Ui::UILabel* label = lblAwardItemName.Resolve(*this))
        label->SetText(item->m_ItemName);
}

void UISceneIntroduce::SetName(const std::string& name)
{
    if (Ui::UILabel* label = lblTitle.Resolve(*this))
        label->SetText(name);
}

void UISceneIntroduce::SetFightingScore(int value)
{
    if (Ui::UILabel* label = lblFightMy.Resolve(*this))
        label->SetText(std::to_string(value));
}

void UISceneIntroduce::SetRecommendFight(int value)
{
    if (Ui::UILabel* label = lblFightRecommend.Resolve(*this))
        label->SetText(std::to_string(value));
}

void UISceneIntroduce::SetCostStatima(int value)
{
    if (Ui::UILabel* label = lblCostPower.Resolve(*this))
        label->SetText(std::to_string(value));
}

// Shows the same m_CostStamina as SetCostStatima, but reads it through m_SceneId, so the id must
// be set before the call.
void UISceneIntroduce::SetVigor()
{
    Ui::UILabel* label = vigorLabel.Resolve(*this);
    const Data_SceneConfig* row = SceneConfigProvider::Instance().GetSceneConfigById(m_SceneId);
    if (label && row)
        label->SetText(std::to_string(row->m_CostStamina));
}

void UISceneIntroduce::ClearStar()
{
    for (int i = 0; i < c_StarCount; ++i)
        if (Ui::UISprite* star = StarSprite(i))
            star->SetSpriteName(c_AshStar);
}

// Chooses a text by the condition's kind and fills in its arguments. False means the row has no
// such condition or lacks an argument its kind needs; text is then left untouched and
// SetStarCondition changes neither star nor label.
bool UISceneIntroduce::StarConditionText(const Data_SceneConfig& row, int index, std::string& text)
{
    if (!Has(row.m_CompletedConditions, index))
        return false;
    const int kind = row.m_CompletedConditions[static_cast<std::size_t>(index)];
    const bool hasA0 = Has(row.m_ConditionArgs0, index);
    const bool hasA1 = Has(row.m_ConditionArgs1, index);
    const int a0 = hasA0 ? row.m_ConditionArgs0[static_cast<std::size_t>(index)] : 0;
    const int a1 = hasA1 ? row.m_ConditionArgs1[static_cast<std::size_t>(index)] : 0;
    if (kind == 1) {
        text = Dict::Get(5100);
    } else if (kind >= 2 && kind <= 6) {
        if (!hasA0)
            return false;
        // Text ids run in step with the kinds: kind 2 reads 5101 and kind 6 reads 5105. Kinds 7
        // and 8 go on with 5106 and 5107, whose second argument is an NPC id turned into a name.
        text = Dict::Format(5099 + kind, a0);
    } else if (kind == 7 || kind == 8) {
        if (!hasA0 || !hasA1)
            return false;
        text = Dict::Format(5099 + kind, a0, NpcName(a1));
    } else if (kind == 9) {
        if (!hasA0)
            return false;
        text = Dict::Format(5108, NpcName(a0));
    } else {
        // An unknown kind still returns true with an empty text, so the star is painted by its
        // earned state beside a label without a condition.
        text.clear();
    }
    return true;
}

void UISceneIntroduce::SetStarCondition(Ui::UILabel* label, const Data_SceneConfig& row, int index, int completed,
                                        Ui::UISprite* star)
{
    std::string text;
    if (!StarConditionText(row, index, text))
        return;
    if (completed == 1)
        text = "[17c700][u]" + text + "[-]";
    if (star)
        star->SetSpriteName(completed == 1 ? c_BrightStar : c_AshStar);
    if (label)
        label->SetText(text);
}

void UISceneIntroduce::InitWipeNum()
{
    std::optional<int> tickets;
    // The callback fills tickets, and a failed read returns here, so the dereference below has a
    // value. A bag without the ticket item counts as 0, whereas a missing role leaves the label
    // alone.
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            auto item = role.Bag().GetItemData(ItemConfigProvider::GetSweepStageItemId(), 0);
            tickets = item ? item->ItemNum() : 0;
        }))
        return;
    // Capped at what one press can use: 37 tickets show as 10, and 4 show as 4.
    if (Ui::UILabel* label = wipeOutNum.Resolve(*this))
        label->SetText(std::to_string(std::clamp(*tickets, 0, maxSweepCount)));
}

// ---- start

void UISceneIntroduce::OnChallengeBtnClick()
{
    // -1 is the id the window starts with, before any stage was presented.
    if (m_SceneId == -1) {
        Engine::Console::LogError("sceneId is -1!!");
        return;
    }
    // A second press while the hint is up would ask the lobby for a second start.
    if (IsWaitingForStart())
        return;
    const Data_SceneConfig* row = SceneConfigProvider::Instance().GetSceneConfigById(m_SceneId);
    std::optional<int> stamina;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { stamina = role.m_CurStamina; });
    // Without a row or a role the cost cannot be compared, so neither dialog nor hint appears and
    // only the request goes out. Stamina equal to the cost is enough.
    if (row && stamina) {
        if (*stamina < row->m_CostStamina) {
            ShowStaminaDialog();
        } else {
            m_StartWait = c_StartWaitTimeout;
            GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeUiConnectHint, true, true);
        }
    }
    // The request goes out with short stamina too; the lobby answers it.
    LogicSystem::PublishLogicEvent(LogicTopics::GeSelectScene, m_SceneId);
}

void UISceneIntroduce::ShowStaminaDialog()
{
    // The dialog may be answered after this window is gone, so the callback holds an object
    // reference instead of a bare this and acts only while that still resolves.
    Engine::ObjectRef<UISceneIntroduce> self(this);
    MyAction<std::int32_t> pressed([self](std::int32_t button) {
        if (button == 1 && self.Get())
            UIManager::Instance().ShowWindowByName("TiliBuy");
    });
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeShowDialog, Dict::Get(c_StaminaShortText),
                                                       std::string(), std::any(Dict::Get(c_BuyStaminaText)),
                                                       std::any(Dict::Get(c_CancelText)), std::move(pressed), false);
}

// Clearing the timer is what makes IsWaitingForStart false again. Callers test that first, so the
// hint is taken down only if this window put it up, and only once per start.
void UISceneIntroduce::EndStartWait()
{
    m_StartWait = 0.0f;
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeUiConnectHint, false, false);
}

void UISceneIntroduce::OnFrame()
{
    if (!IsWaitingForStart())
        return;
    // Counts in unscaled time, so slowed or paused game time does not lengthen the wait.
    m_StartWait -= Engine::Time::UnscaledDeltaTime();
    if (m_StartWait <= 0.0f)
        EndStartWait();
}

void UISceneIntroduce::OnHide()
{
    if (IsWaitingForStart())
        EndStartWait();
}

void UISceneIntroduce::OnMatchBtnClick() { UIManager::Instance().ShowWindowByName("Friend"); }

void UISceneIntroduce::OnCloseBtnClick() { UIManager::Instance().HideWindowByName("SceneIntroduce"); }

// ---- sweeps

void UISceneIntroduce::OnWipeoutBtnClick() { Sweep(1); }

void UISceneIntroduce::OnWipeoutTenBtnClick() { Sweep(c_TenSweeps); }

void UISceneIntroduce::Sweep(int wanted)
{
    const Data_SceneConfig* row = SceneConfigProvider::Instance().GetSceneConfigById(m_SceneId);
    std::optional<int> stamina;
    int tickets = 0;
    // Stamina and tickets come from one read of the role. Only stamina is optional, since 0
    // tickets could mean either an empty bag or no role at all.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        stamina = role.m_CurStamina;
        auto item = role.Bag().GetItemData(ItemConfigProvider::GetSweepStageItemId(), 0);
        tickets = item ? item->ItemNum() : 0;
    });
    if (!row || !stamina) {
        LogicSystem::LogicErrorLog("UISceneIntroduce: no role or stage row to sweep {0}", m_SceneId);
        return;
    }
    // The grade is the one delivered when the stage was presented, while the tickets are read anew
    // on each press.
    if (m_Grade < 1 || tickets < 1) {
        LogicSystem::LogicLog("UISceneIntroduce: stage {0} cannot be swept (grade {1}, tickets {2})", m_SceneId,
                              m_Grade, tickets);
        return;
    }
    // Tickets lower the count, stamina does not: 10 wanted with 4 tickets at cost 6 makes 4 sweeps
    // needing 24, and with 23 stamina the whole batch is refused. The product is taken in long
    // long so that it cannot overflow int.
    const int times = std::min(wanted, tickets);
    if (static_cast<long long>(times) * row->m_CostStamina > *stamina) {
        ShowStaminaDialog();
        return;
    }
    SendWipeOut(m_SceneId, times);
}

void UISceneIntroduce::SendWipeOut(int sceneId, int times)
{
    UIManager& windows = UIManager::Instance();
    // The window is shown before its component is checked, and the request is handed over last;
    // without the object or its WipeoutAward component the sweep is logged and not sent.
    Engine::GameObject* object = windows.TryGetWindowGameObject("WipeoutAward");
    windows.ShowWindowByName("WipeoutAward");
    WipeoutAward* sweep = object ? object->GetComponent<WipeoutAward>() : nullptr;
    if (!sweep) {
        LogicSystem::LogicErrorLog("UISceneIntroduce: no sweep window to sweep {0}", sceneId);
        return;
    }
    sweep->SendWipeOut(sceneId, times);
}
