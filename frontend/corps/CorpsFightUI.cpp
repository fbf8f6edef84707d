/*
 * Runs the corps battle window: it asks for the battle state, stores the answer and turns it into
 * panels, labels and buttons. OnShow only sets a flag, the next OnFrame publishes the request, and
 * the reply arrives in HandleRequestCorpsBattleInfo, which picks the main or the versus panel from
 * a state table. OnFrame then counts the remaining time down until CheckRemainTime hides the timer
 * and enables the start button. Sign-up and room list also work by a published request and a later
 * reply. Where a widget reference resolves to nothing, that step is skipped.
 */
#include "frontend/corps/CorpsFightUI.h"

#include <cmath>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Corps/CorpsBattleConfigProvider.h"
#include "Common/DataTable/Corps/CorpsIconConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace {

void SetActive(Ui::WidgetRef<Engine::Transform>& ref, WindowBase& window, bool active)
{
    if (Engine::Transform* node = ref.Resolve(window))
        node->GetGameObject().SetActive(active);
}

// Reads the node's own flag, not that of its parents, and counts a missing node as inactive.
bool IsActive(Ui::WidgetRef<Engine::Transform>& ref, WindowBase& window)
{
    Engine::Transform* node = ref.Resolve(window);
    return node && node->GetGameObject().ActiveSelf();
}

// One row per battle state, indexed by the state number: Versus picks the panel, Text is the Dict
// id of that panel's state line, and ButtonOn is for the start button in the versus panel or the
// sign-up button in the main one. State 1 gives {5202, false, true}: main panel, text 5202,
// sign-up enabled.
struct StateRow {
    int Text;
    bool Versus;
    bool ButtonOn;
};

// The battle states 0 to 5.
constexpr StateRow c_States[] = {
    {5201, false, false}, {5202, false, true}, {5203, false, false},
    {5206, false, false}, {5204, true, false}, {5205, true, true},
};

// Puts the text between an opening colour tag and the closing mark, so that the colour does not
// run on past it.
std::string Coloured(const char* colour, int text) { return colour + Dict::Get(text) + "[-]"; }

}

// Sets the paths that WidgetPaths leaves out: the numbered slots and rooms, the two sides and the
// side panels.
CorpsFightUI::CorpsFightUI()
    : WindowBase(WindowFamily::Toolkit)
{
    for (int i = 0; i < c_RewardSlots; ++i) {
        joinRewards[static_cast<std::size_t>(i)].SetPath("MainPanel/JoinRewards/Slot" + std::to_string(i));
        winRewards[static_cast<std::size_t>(i)].SetPath("MainPanel/WinRewards/Slot" + std::to_string(i));
    }
    for (int i = 0; i < c_Rooms; ++i) {
        const std::string room = "RoomPanel/Rooms/Room" + std::to_string(i);
        rooms[static_cast<std::size_t>(i)].SetPath(room);
        roomCapacity[static_cast<std::size_t>(i)].SetPath(room + "/Capacity");
    }
    // The pairs hold pointers to the two sides, so one loop writes into the members themselves;
    // mine gets VsPanel/Mine/Name, enemy VsPanel/Enemy/Name.
    for (auto [side, path] : {std::pair{&mine, "VsPanel/Mine/"}, std::pair{&enemy, "VsPanel/Enemy/"}}) {
        side->Name.SetPath(std::string(path) + "Name");
        side->FightScore.SetPath(std::string(path) + "FightScore");
        side->SeasonScore.SetPath(std::string(path) + "SeasonScore");
        side->Rank.SetPath(std::string(path) + "Rank");
        side->Icon.SetPath(std::string(path) + "Icon");
    }
    BindPanelPaths();
}

// Copies the widget references but none of the battle data, the pending request flag or the ids of
// the tween handlers, which belong to the source window's own callbacks. A widget reference added
// to the class has to be added here too, or a copy does not take it over.
CorpsFightUI::CorpsFightUI(const CorpsFightUI& other)
    : WindowBase(other)
    , mainPanel(other.mainPanel)
    , vsPanel(other.vsPanel)
    , seasonScoreLabel(other.seasonScoreLabel)
    , rankNumLabel(other.rankNumLabel)
    , mainStateLabel(other.mainStateLabel)
    , vsStateLabel(other.vsStateLabel)
    , signUpButton(other.signUpButton)
    , startButton(other.startButton)
    , roomButton(other.roomButton)
    , closeRoomButton(other.closeRoomButton)
    , closeButton(other.closeButton)
    , timerLabel(other.timerLabel)
    , roomPanel(other.roomPanel)
    , joinRewards(other.joinRewards)
    , winRewards(other.winRewards)
    , rooms(other.rooms)
    , roomCapacity(other.roomCapacity)
    , mine(other.mine)
    , enemy(other.enemy)
    , Buttons(other.Buttons)
    , rankingInfo(other.rankingInfo)
    , RankingInfoPos(other.RankingInfoPos)
    , RankTable(other.RankTable)
    , awardRankingInfo(other.awardRankingInfo)
    , AwardRankingInfoPos(other.AwardRankingInfoPos)
    , AwardTable(other.AwardTable)
    , m_AwardRankItemList(other.m_AwardRankItemList)
    , LastFightInfoGo(other.LastFightInfoGo)
    , lastLeftCorpsName(other.lastLeftCorpsName)
    , lastRightCorpsName(other.lastRightCorpsName)
    , LastBattleLeftCorpsScoreLable(other.LastBattleLeftCorpsScoreLable)
    , LastBattleRightCorpsScoreLabel(other.LastBattleRightCorpsScoreLabel)
    , lastLeftTotal(other.lastLeftTotal)
    , lastRightTotal(other.lastRightTotal)
    , lastLeftResult(other.lastLeftResult)
    , lastRightResult(other.lastRightResult)
{ }

std::span<const WidgetPath> CorpsFightUI::WidgetPaths() const
{
    using W = CorpsFightUI;
    // Static, because the returned span only points at the array, which must outlive the call.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::mainPanel>("MainPanel", WidgetNeed::Required),
        Widget<&W::vsPanel>("VsPanel", WidgetNeed::Required),
        Widget<&W::seasonScoreLabel>("MainPanel/SeasonScore", WidgetNeed::Required),
        Widget<&W::rankNumLabel>("MainPanel/RankNum", WidgetNeed::Required),
        Widget<&W::mainStateLabel>("MainPanel/State", WidgetNeed::Required),
        Widget<&W::signUpButton>("MainPanel/SignUp", WidgetNeed::Required),
        Widget<&W::roomButton>("MainPanel/Rooms", WidgetNeed::Optional),
        Widget<&W::vsStateLabel>("VsPanel/State", WidgetNeed::Required),
        Widget<&W::startButton>("VsPanel/Start", WidgetNeed::Required),
        Widget<&W::timerLabel>("VsPanel/Timer", WidgetNeed::Required),
        Widget<&W::roomPanel>("RoomPanel", WidgetNeed::Required),
        Widget<&W::closeRoomButton>("RoomPanel/Close", WidgetNeed::Optional),
        Widget<&W::closeButton>("Close", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void CorpsFightUI::OnInit()
{
    if (Ui::UIButton* button = signUpButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnSingUpClick", [this] { OnSingUpClick(); }); });
    if (Ui::UIButton* button = roomButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnSelectBattleRoom", [this] { OnSelectBattleRoom(); }); });
    if (Ui::UIButton* button = closeRoomButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("CloseBattleRoom", [this] { CloseBattleRoom(); }); });
    if (Ui::UIButton* button = closeButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnCloseClick", [this] { OnCloseClick(); }); });
    if (Ui::UIButton* button = startButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnEnterBattleRoom", [this] { OnEnterBattleRoom(); }); });
    // The six panel buttons share one handler, so each passes its own object along for
    // OnButtonsClick to tell them apart.
    for (auto& ref : Buttons)
        if (Ui::UIButton* button = ref.Resolve(*this))
            button->onClick.Add([this, clicked = &button->GetGameObject()] {
                Guarded("OnButtonsClick", [this, clicked] { OnButtonsClick(clicked); });
            });
    FillRewardPreview();
    SubscribeWhileShown(GfxTopics::GeSignUpBattleResult, [this](std::int32_t result) { HandleSignUpResult(result); });
    SubscribeWhileShown(GfxTopics::GeHandleRequestBattleRoomInfo,
                        [this](const std::vector<CorpsBattleRoomInfo>& list) { HandleRequestBattleRoomResult(list); });
    SubscribeWhileShown(
        GfxTopics::GeHandleRequestCorpsBattleInfo,
        [this](std::int32_t state, const std::string& name, std::int32_t result, const CorpsBattleRankInfo& vs,
               const CorpsBattleRankInfo& my, const std::vector<CorpsBattleRankInfo>& ranks,
               std::int32_t seconds) { HandleRequestCorpsBattleInfo(state, name, result, vs, my, ranks, seconds); });
}

// Each showing hears the battle again and asks for its state.
void CorpsFightUI::OnShow()
{
    // Asked in the first frame shown: a window loaded hidden passes through
    // a showing that no player saw.
    m_AskOnFrame = true;
}

// Hidden again before a frame has run, the window drops the request that OnShow prepared.
void CorpsFightUI::OnHide() { m_AskOnFrame = false; }

// The drop tables list items by hero, so the role is read first; a missing config or role leaves
// every slot as the template has it.
void CorpsFightUI::FillRewardPreview()
{
    const CorpsBattleConfig* config = CorpsBattleConfigProvider::Instance().GetConfigById(1);
    if (!config)
        return;
    int hero = 0;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { hero = role.m_HeroId; }))
        return;
    const auto preview = [&](int dropId, std::span<Ui::WidgetRef<Engine::Transform>> slots) {
        const Data_SceneDropOut* drop = SceneConfigProvider::Instance().GetSceneDropOutById(dropId);
        const std::vector<int>* items = drop ? drop->GetRewardItemByHeroId(hero) : nullptr;
        if (items)
            SetNewItems(*items, drop->m_ItemCountList, slots);
    };
    preview(config->m_SingleBattleGeneralReward, joinRewards);
    preview(config->m_SingleBattleWinerReward, winRewards);
}

void CorpsFightUI::SetNewItems(const std::vector<int>& items, const std::vector<int>& counts,
                               std::span<Ui::WidgetRef<Engine::Transform>> slots)
{
    // Items and counts are matched by index, so lists of unequal length are refused and the slots
    // stay as they were.
    if (items.empty() || items.size() != counts.size())
        return;
    if (items.size() > slots.size())
        LogicSystem::LogicErrorLog("CorpsFightUI: {0} reward items for {1} slots; the rest are not shown",
                                   static_cast<int>(items.size()), static_cast<int>(slots.size()));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Engine::Transform* slot = slots[i].Resolve(*this);
        if (!slot)
            continue;
        // With 2 items and 4 slots, slots 0 and 1 are shown and 2 and 3 hidden.
        slot->GetGameObject().SetActive(i < items.size());
        if (i < items.size())
            QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Task_Award, &slot->GetGameObject(), items[i],
                                                     counts[i]);
    }
}

// Takes one full snapshot of the battle. The values are stored before a panel is chosen, because
// ShowVsPanel fills both sides from the stored records rather than from the arguments.
void CorpsFightUI::HandleRequestCorpsBattleInfo(std::int32_t state, const std::string& preBattleCorpsName,
                                                std::int32_t preBattleResult, const CorpsBattleRankInfo& vsCorps,
                                                const CorpsBattleRankInfo& myCorps,
                                                const std::vector<CorpsBattleRankInfo>& rankList,
                                                std::int32_t remainSeconds)
{
    m_battleState = state;
    m_preBattleCorpsName = preBattleCorpsName;
    m_preBattleResult = preBattleResult;
    m_currentVsCorpsInfo = vsCorps;
    m_myCorpsInfo = myCorps;
    m_rankList = rankList;
    m_remainTime = static_cast<float>(remainSeconds);
    // Matches no whole second of a running countdown, so the next counted frame writes the label
    // even if the new time shows the same second as the old.
    m_TimerSecond = -1;
    SetLabel(seasonScoreLabel, std::to_string(myCorps.CorpsSeasonScore));
    SetLabel(rankNumLabel, std::to_string(myCorps.Rank));
    // A later battle with time to run shows its countdown again: hidden for
    // good, the timer would keep a coming battle's start time from the player.
    if (m_remainTime > 0.0f)
        if (Ui::UILabel* timer = timerLabel.Resolve(*this))
            timer->GetGameObject().SetActive(true);
    // A state outside 0 to 5 keeps the panel and state text already shown, while the stored data
    // and scores above are still renewed.
    if (state >= 0 && state < static_cast<int>(std::size(c_States))) {
        const StateRow& row = c_States[state];
        if (row.Versus) {
            SetLabel(vsStateLabel, Dict::Get(row.Text));
            SetButtonEnabled(startButton, row.ButtonOn);
            ShowVsPanel();
        } else {
            SetLabel(mainStateLabel, Dict::Get(row.Text));
            SetButtonEnabled(signUpButton, row.ButtonOn);
            ShowMainPanel();
        }
    }
    // Must come after the state is applied: state 4 switches the start button off, and with 0
    // seconds left this call switches it on again.
    CheckRemainTime();
}

void CorpsFightUI::ShowMainPanel()
{
    SetActive(mainPanel, *this, true);
    SetActive(vsPanel, *this, false);
}

void CorpsFightUI::ShowVsPanel()
{
    FillSide(mine, m_myCorpsInfo);
    FillSide(enemy, m_currentVsCorpsInfo);
    SetActive(mainPanel, *this, false);
    SetActive(vsPanel, *this, true);
}

void CorpsFightUI::FillSide(CorpsSide& side, const CorpsBattleRankInfo& info)
{
    SetLabel(side.Name, Ui::Markup::Escape(info.CorpsName));
    SetLabel(side.FightScore, std::to_string(info.CorpsFightScore));
    SetLabel(side.SeasonScore, std::to_string(info.CorpsSeasonScore));
    SetLabel(side.Rank, std::to_string(info.Rank));
    const CorpsIconConfig* icon = CorpsIconConfigProvider::Instance().GetDataById(info.CorpsIconIndex);
    Ui::UISprite* sprite = side.Icon.Resolve(*this);
    if (icon && sprite)
        sprite->SetSpriteName(icon->ImageName);
}

// Does nothing while time remains. At zero or below it hides the timer and enables the start
// button, whatever the state row had set.
void CorpsFightUI::CheckRemainTime()
{
    if (m_remainTime > 0.0f)
        return;
    if (Ui::UILabel* timer = timerLabel.Resolve(*this))
        timer->GetGameObject().SetActive(false);
    SetButtonEnabled(startButton, true);
}

void CorpsFightUI::OnFrame()
{
    // The flag is cleared before the request goes out, so each showing asks at most once.
    if (m_AskOnFrame) {
        m_AskOnFrame = false;
        LogicSystem::PublishLogicEvent(LogicTopics::GeRequestCorpsBattleInfo);
    }
    // The countdown moves only while the versus panel is active, and rests once it is below zero
    // until a new reply sets the time.
    if (!IsActive(vsPanel, *this) || m_remainTime < 0.0f)
        return;
    // Unscaled time keeps the countdown at real speed when game time is slowed or paused.
    m_remainTime -= Engine::Time::UnscaledDeltaTime();
    const auto whole = static_cast<std::int64_t>(m_remainTime);
    // The label is rewritten only when the whole second changes: going from 9.6 to 9.2 leaves it,
    // 9.2 to 8.9 writes 0:00:08.
    if (whole != m_TimerSecond) {
        m_TimerSecond = whole;
        SetLabel(timerLabel, FormatTime(m_remainTime));
    }
    CheckRemainTime();
}

// Fractions are cut off and hours are not padded: 3725.8 gives t = 3725, hours 1, minutes 125 / 60
// = 2, seconds 5, so 1:02:05.
std::string CorpsFightUI::FormatTime(float seconds)
{
    const auto t = static_cast<std::int64_t>(seconds);
    const std::int64_t hours = t / 3600;
    const std::int64_t minutes = (t % 3600) / 60;
    const std::int64_t secs = t % 60;
    const auto two = [](std::int64_t v) { return (v < 10 && v >= 0 ? "0" : "") + std::to_string(v); };
    return std::to_string(hours) + ":" + two(minutes) + ":" + two(secs);
}

void CorpsFightUI::OnSingUpClick() { LogicSystem::PublishLogicEvent(LogicTopics::GeSignUpCorpsBattle); }

// Only asks; the room panel opens when HandleRequestBattleRoomResult gets the list.
void CorpsFightUI::OnSelectBattleRoom() { LogicSystem::PublishLogicEvent(LogicTopics::GeRequestBattleRoomInfo); }

void CorpsFightUI::CloseBattleRoom() { SetActive(roomPanel, *this, false); }

void CorpsFightUI::OnCloseClick() { UIManager::Instance().HideWindowByName(c_WindowName); }

// Any code but 0 is an error shown as a tip, and the window stays as it was. On 0 the state line
// and the button are set here at once, without waiting for a new battle state.
void CorpsFightUI::HandleSignUpResult(std::int32_t result)
{
    if (result != 0) {
        ErrorTipHelper::Instance().PublishErrorTip(result);
        return;
    }
    const std::string text = Dict::Get(c_SignedUpText);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned, text, UIScreenTipPosEnum::AlignCenter,
                                              ScriptRuntime::Vector3());
    SetLabel(mainStateLabel, text);
    SetButtonEnabled(signUpButton, false);
}

// Fills the fixed set of room entries from the list and then opens the panel; entries beyond the
// list are hidden, list items beyond c_Rooms are ignored.
void CorpsFightUI::HandleRequestBattleRoomResult(const std::vector<CorpsBattleRoomInfo>& list)
{
    if (list.size() < static_cast<std::size_t>(c_Rooms))
        LogicSystem::LogicErrorLog("CorpsFightUI: {0} battle rooms for {1} entries; the rest are hidden",
                                   static_cast<int>(list.size()), c_Rooms);
    for (std::size_t i = 0; i < static_cast<std::size_t>(c_Rooms); ++i) {
        Engine::Transform* room = rooms[i].Resolve(*this);
        if (!room)
            continue;
        if (i >= list.size()) {
            room->GetGameObject().SetActive(false);
            continue;
        }
        room->GetGameObject().SetActive(true);
        const CorpsBattleRoomInfo& info = list[i];
        Engine::Transform* disable = room->Find("Disable");
        // Full needs state 0 and exactly 5 of 5 members; 3 of 3 does not count, because the test
        // names 5 itself.
        const bool full = info.State == 0 && info.CurrentMembers == 5 && info.CurrentMembers == info.MaxMembers;
        if (disable)
            disable->GetGameObject().SetActive(full);
        Engine::Transform* stateNode = room->Find("state");
        Ui::UILabel* state = stateNode ? stateNode->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
        const char* colour = nullptr;
        int text = 0;
        switch (info.State) {
        case 3:
            colour = "[ffff00]";
            text = c_DrawnText;
            break;
        case 2:
            colour = "[ff0000]";
            text = c_LostText;
            break;
        case 1:
            colour = "[00ff00]";
            text = c_WonText;
            break;
        default:
            break;
        }
        if (colour) {
            if (state)
                state->SetText(Coloured(colour, text));
            // A room in state 1, 2 or 3 has this node switched on even when it is not full, which
            // overrides the setting made above.
            if (disable)
                disable->GetGameObject().SetActive(true);
        }
        if (Ui::UILabel* capacity = roomCapacity[i].Resolve(*this))
            capacity->SetText(std::to_string(info.CurrentMembers) + " /" + std::to_string(info.MaxMembers));
    }
    SetActive(roomPanel, *this, true);
}

// Switches the box collider rather than the button, so a button without one is not affected.
void CorpsFightUI::SetButtonEnabled(Ui::WidgetRef<Ui::UIButton>& button, bool enabled)
{
    if (Ui::UIButton* widget = button.Resolve(*this))
        if (auto* collider = widget->GetGameObject().GetComponent<Engine::BoxCollider>())
            collider->SetEnabled(enabled);
}

void CorpsFightUI::SetLabel(Ui::WidgetRef<Ui::UILabel>& label, const std::string& text)
{
    if (Ui::UILabel* widget = label.Resolve(*this))
        widget->SetText(text);
}

