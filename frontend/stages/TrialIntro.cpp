/*
 * Runs the introduction window of a trial mode: it shows the panel of the mode picked in the
 * lobby, starts its scene, times the matching and handles the award boxes. OnShow takes sceneId
 * from the shown panel, and starts, award requests and the filtering of answers all depend on it.
 * Clicks publish logic events; the answers return through the two subscriptions made in OnInit,
 * which drive the matching state and the boxes. Box states are read from the role's award record
 * rather than kept in the window. The mode panels fill their own labels from the dictionary.
 */
#include "frontend/stages/TrialIntro.h"

#include <cmath>
#include <optional>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIEventListener.h"
#include "frontend/maincity/SystemNewTipType.h"
#include "frontend/stages/StageWindowHelpers.h"
#include "frontend/stages/TaskAward.h"
#include "frontend/stages/TrialLobby.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace {

// Indexed by the numeric value of BoxState in ChangeBoxView, so the order here and the enum's
// values must change together.
constexpr const char* c_BoxChildren[] = {"1lock", "2unlock", "3Yse", "4No"};

// Turns the two characters backslash and n, as they stand in dictionary text, into one real line
// break. The search resumes one past the replacement, so it ends even with several breaks in a
// row.
std::string LineBreaks(std::string text)
{
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

}

// ---- the mode panels

TrialModePanel::TrialModePanel()
{
    labelTitle.SetPath("Title");
    labelTimeTip.SetPath("TimeTip");
}

// startTime is not among the copied members; the fill functions write it.
TrialModePanel::TrialModePanel(const TrialModePanel& other)
    : Engine::Component(other)
    , sceneId(other.sceneId)
    , labelTitle(other.labelTitle)
    , labelTimeTip(other.labelTimeTip)
{ }

void TrialModePanel::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("sceneId", sceneId);
    labelTitle.Read(fields, "labelTitle");
    labelTimeTip.Read(fields, "labelTimeTip");
}

void TrialModePanel::SetText(Ui::WidgetRef<Ui::UILabel>& label, const std::string& text)
{
    if (Ui::UILabel* widget = label.Resolve(*this))
        widget->SetText(text);
}

// Fills a panel whose second line is a time span. startTime is set only when the time label
// resolves, so a panel without that label keeps its earlier value.
void TrialModePanel::FillTimed(int titleText)
{
    SetText(labelTitle, Dict::Get(titleText));
    if (labelTimeTip.Resolve(*this)) {
        startTime = "00:00";
        SetText(labelTimeTip, Dict::Format(879, "00:00", "00:00"));
    }
}

TrialJinBi::TrialJinBi()
{
    label1.SetPath("Label1");
    label2.SetPath("Label2");
}

TrialJinBi::TrialJinBi(const TrialJinBi& other)
    : TrialModePanel(other)
    , label1(other.label1)
    , label2(other.label2)
{ }

void TrialJinBi::ReadFields(Engine::FieldReader& fields)
{
    TrialModePanel::ReadFields(fields);
    label1.Read(fields, "label1");
    label2.Read(fields, "label2");
}

// The second line shows the entries left out of 2: with one already accepted, text 886 gets 1 and
// 2. Without a role to read, the label keeps the text it had, while the title and the two
// descriptions are still set.
void TrialJinBi::Fill()
{
    SetText(labelTitle, Dict::Get(882));
    if (labelTimeTip.Resolve(*this)) {
        startTime = "00:00";
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            SetText(labelTimeTip, Dict::Format(886, 2 - role.m_GoldCurAcceptedCount, 2));
        });
    }
    SetText(label1, LineBreaks(Dict::Get(884)));
    SetText(label2, LineBreaks(Dict::Get(885)));
}

// ---- the rules

// ---- the introduction

std::span<const WidgetPath> TrialIntro::WidgetPaths() const
{
    // Each widget is optional, so a resolved pointer can be null and has to be checked before it
    // is dereferenced. The paths must match the window template.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&TrialIntro::trialJinBi>("Panels/JinBi", WidgetNeed::Optional, "trialJinBi"),
        Widget<&TrialIntro::trialShiLian>("Panels/ShiLian", WidgetNeed::Optional, "trialShiLian"),
        Widget<&TrialIntro::trialDefensive>("Panels/Defensive", WidgetNeed::Optional, "trialDefensive"),
        Widget<&TrialIntro::trialSiege>("Panels/Siege", WidgetNeed::Optional, "trialSiege"),
        Widget<&TrialIntro::trialKill>("Panels/Kill", WidgetNeed::Optional, "trialKill"),
        Widget<&TrialIntro::matchTimeUI>("MatchTime", WidgetNeed::Optional, "matchTimeUI"),
        Widget<&TrialIntro::matchTime>("MatchTime/Time", WidgetNeed::Optional, "matchTime"),
        Widget<&TrialIntro::matchNote>("MatchTime/Note", WidgetNeed::Optional, "matchNote"),
        Widget<&TrialIntro::boxes>("Boxes", WidgetNeed::Optional, "boxes"),
        Widget<&TrialIntro::goLastBox>("LastBox", WidgetNeed::Optional, "goLastBox"),
    };
    return s_Widgets;
}

void TrialIntro::ReadWindowFields(Engine::FieldReader& fields) { fields.Read("sceneId", sceneId); }

// Connects the window to its two server answers and to its clicks. Nodes are looked up by path,
// and one that is absent simply gets no listener.
void TrialIntro::OnInit()
{
    Subscribe(GfxTopics::GeMpveMatchResult, [this](const std::string& nick, std::int32_t result, std::int32_t scene) {
        OnMatchResult(nick, result, scene);
    });
    Subscribe(GfxTopics::GeMpveAward,
              [this](std::int32_t scene, std::int32_t index, std::int32_t money, const std::vector<std::int32_t>& items,
                     const std::vector<std::int32_t>& nums,
                     MpveAwardResult result) { OnAwardResult(scene, index, money, items, nums, result); });
    // Emptied first so that a repeated init does not append the same boxes again. The order of the
    // children under boxes sets the numbering: the first child is box 1 for Box and
    // UpdateBoxState.
    boxGoList.clear();
    if (Engine::Transform* holder = boxes.Resolve(*this))
        for (Engine::Transform* box : holder->Children()) {
            boxGoList.emplace_back(&box->GetGameObject());
            Ui::UIEventListener::Get(box->GetGameObject())->onClick.Add([this](Engine::GameObject* go) {
                Guarded("OnClickBox", [this, go] { OnClickBox(go); });
            });
        }
    if (Engine::Transform* last = goLastBox.Resolve(*this))
        if (Engine::Transform* six = last->Find("6"))
            Ui::UIEventListener::Get(six->GetGameObject())->onClick.Add([this](Engine::GameObject* go) {
                Guarded("OnClickLastBox", [this, go] { OnClickLastBox(go); });
            });
    // Path is the child node, Site the name handed to Guarded, and Click the handler. A new button
    // needs only a row here, provided its handler takes no arguments.
    const struct {
        const char* Path;
        const char* Site;
        void (TrialIntro::*Click)();
    } buttons[] = {{"Start", "OnClickStart", &TrialIntro::OnClickStart},
                   {"Match", "OnClickMatch", &TrialIntro::OnClickMatch},
                   {"Rule", "OnClickRule", &TrialIntro::OnClickRule},
                   {"Close", "OnClickClose", &TrialIntro::OnClickClose}};
    for (const auto& b : buttons)
        if (Engine::Transform* node = GetGameObject().GetTransform().Find(b.Path))
            Ui::UIEventListener::Get(node->GetGameObject())
                ->onClick.Add([this, site = b.Site, click = b.Click](Engine::GameObject*) {
                    Guarded(site, [this, click] { (this->*click)(); });
                });
}

void TrialIntro::OnShow()
{
    Engine::Transform* panels[] = {trialJinBi.Resolve(*this), trialShiLian.Resolve(*this),
                                   trialDefensive.Resolve(*this), trialSiege.Resolve(*this), trialKill.Resolve(*this)};
    // The panels are hidden only when all five resolve. If one is missing, the others keep the
    // active state they had, and the chosen panel is still shown below.
    bool all = true;
    for (Engine::Transform* panel : panels)
        all = all && panel;
    if (all)
        for (Engine::Transform* panel : panels)
            panel->GetGameObject().SetActive(false);
    // The mode the lobby's cell named shows its panel, whose scene the
    // window starts.
    const std::string& mode = TrialLobby::SelectedMode();
    // The order of the panels array above must match these indexes. A mode name that matches none
    // leaves sceneId unchanged.
    Engine::Transform* shown = mode == TrialLobby::NAME_GOLD        ? panels[0]
                               : mode == TrialLobby::NAME_TRIAL     ? panels[1]
                               : mode == TrialLobby::NAME_DEFENSIVE ? panels[2]
                               : mode == TrialLobby::NAME_SIEGE     ? panels[3]
                               : mode == TrialLobby::NAME_KILL      ? panels[4]
                                                                    : nullptr;
    if (!shown)
        return;
    shown->GetGameObject().SetActive(true);
    // A panel without a positive scene id does not override sceneId, so the value from the
    // window's fields, or from an earlier show, stays in force.
    if (const auto* panel = shown->GetGameObject().GetComponent<TrialModePanel>(); panel && panel->SceneId() > 0)
        sceneId = panel->SceneId();
}

// Uses the unscaled frame time, so the waiting time shown does not follow changes of the game's
// time scale.
void TrialIntro::OnFrame() { UpdataMatchTimeUI(Engine::Time::UnscaledDeltaTime()); }

// ---- the matching timer

void TrialIntro::SetMatchTimeUIActive(bool show)
{
    // The count restarts from zero on hiding as well as on showing, so each matching begins at
    // 00:00.
    time = 0.0f;
    isShowMatchTimeUI = show;
    SetShown(matchTimeUI.Resolve(*this), show);
}

// Fractions are cut off, not rounded: 125.9 seconds is taken as 125, giving 2 minutes and 5
// seconds. Minutes do not roll over into hours, so 3700 seconds gives 61 and 40.
std::string TrialIntro::TimeText(float seconds)
{
    const long t = static_cast<long>(seconds);
    return TwoDigits(t / 60) + ":" + TwoDigits(t % 60);
}

int TrialIntro::DotCount(float seconds) { return static_cast<int>(std::fmod(seconds * 10.0f, 7.0f)); }

void TrialIntro::UpdataMatchTimeUI(float delta)
{
    if (!isShowMatchTimeUI)
        return;
    // Time is added before the labels are looked up, so it keeps counting even if one of them is
    // missing.
    time += delta;
    if (Ui::UILabel* label = matchTime.Resolve(*this))
        label->SetText(TimeText(time));
    if (Ui::UILabel* label = matchNote.Resolve(*this))
        label->SetText(Dict::Get(137) + std::string(static_cast<std::size_t>(DotCount(time)), '.'));
}

// ---- starting

bool TrialIntro::CheckMatchingOther()
{
    // Tells whether the role already waits for a match in a different scene, and if so shows a tip
    // with that scene's name. No role, no waiting scene (zero or less) and waiting for this same
    // scene all count as free to go on. When the other scene has no table row, the tip is still
    // shown, with an empty name.
    int waited = -1;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { waited = role.m_WaitMatchSceneId; });
    if (waited <= 0 || waited == sceneId)
        return false;
    const Data_SceneConfig* other = SceneConfigProvider::Instance().GetSceneConfigById(waited);
    SendScreeTipCenter(852, other ? other->m_SceneName : std::string());
    return true;
}

// The checks run from the widest to the narrowest: waiting for another scene, matching for this
// one, then the state of the group. Each refusal tells the player why and returns, so at most one
// message appears per click.
void TrialIntro::OnClickStart()
{
    if (CheckMatchingOther())
        return;
    if (isMatching) {
        ShowTip(Dict::Get(868));
        return;
    }
    // Stays empty when there is no role to read, which keeps that case apart from a group whose
    // count is 0.
    std::optional<int> count;
    bool captain = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        count = role.Social().m_Group.Count;
        captain = role.Social().m_Group.CreatorGuid == role.m_Guid;
    });
    if (!count) {
        LogicSystem::LogicErrorLog("TrialIntro: no role to start scene {0}", sceneId);
        return;
    }
    // A group of two or fewer, which includes no group at all, must confirm first. Captaincy is
    // not asked for on this path.
    if (*count <= 2) {
        // The dialog can be answered after this window has gone, so the callback holds an
        // ObjectRef and tests it instead of capturing this.
        Engine::ObjectRef<TrialIntro> self(this);
        MyAction<std::int32_t> pressed([self](std::int32_t action) {
            if (TrialIntro* window = self.Get())
                window->SendStart(action);
        });
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeShowDialog, Dict::Get(854), std::string(),
                                                           std::any(Dict::Get(855)), std::any(Dict::Get(9)),
                                                           std::move(pressed), false);
        return;
    }
    // From three members on, only the group's creator may start the scene, and no confirmation is
    // asked.
    if (!captain) {
        SendScreeTipCenter(853, std::string());
        return;
    }
    LogicSystem::PublishLogicEvent(LogicTopics::GeStartMpve, sceneId);
}

// Only action 1 starts the scene; any other answer drops the request. sceneId is read now, when
// the dialog is answered, not when it was opened.
void TrialIntro::SendStart(int action)
{
    if (action == 1)
        LogicSystem::PublishLogicEvent(LogicTopics::GeStartMpve, sceneId);
}

// Shows a dialog with a single button text and an empty action, so closing it has no effect on
// this window.
void TrialIntro::ShowTip(const std::string& text)
{
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeShowDialog, text, Dict::Get(140), std::any(),
                                                       std::any(), MyAction<std::int32_t>(), false);
}

void TrialIntro::SendScreeTipCenter(int id, const std::string& text)
{
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeScreenTipInvoke, Dict::Format(id, text),
                                                       UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
}

// Answers for another scene are dropped before anything changes. Only results 0 and 12 alter the
// matching state; the rest just tell the player something, and codes not listed go to the shared
// error tips.
void TrialIntro::OnMatchResult(const std::string& nick, int result, int scene)
{
    if (scene != sceneId)
        return;
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    switch (result) {
    case 0:
        // The flag, the published state and the timer change together here and are undone together
        // under result 12. Changing just one would leave the start button, the listeners and the
        // display in disagreement.
        isMatching = true;
        channel.Publish(GfxTopics::GeMatchStateChange, MatchingType::Trial, true);
        SetMatchTimeUIActive(true);
        break;
    case 4:
        SendScreeTipCenter(864, nick);
        break;
    case 10:
        SendScreeTipCenter(865, nick);
        break;
    case 11:
        SendScreeTipCenter(866, std::string());
        break;
    case 12:
        isMatching = false;
        channel.Publish(GfxTopics::GeMatchStateChange, MatchingType::Trial, false);
        SetMatchTimeUIActive(false);
        SendScreeTipCenter(867, nick);
        break;
    case 13:
        SendScreeTipCenter(880, GetStartTime());
        break;
    default:
        ErrorTipHelper::Instance().PublishErrorTip(result);
        break;
    }
}

// ---- the award boxes

Engine::GameObject* TrialIntro::Box(int index) const
{
    // Box numbers start at 1, so box 1 is boxGoList[0]; 0 and numbers past the end give null. A
    // number in range can also give null when the box object no longer exists.
    return index >= 1 && static_cast<std::size_t>(index) <= boxGoList.size()
               ? boxGoList[static_cast<std::size_t>(index - 1)].Get()
               : nullptr;
}

// Redraws the boxes from the role's award record for this scene. Without a record nothing is
// touched, not even the last box.
void TrialIntro::UpdateBoxState()
{
    std::optional<MpveAwardInfo> award;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        auto it = role.Progress().m_MpveAward.find(sceneId);
        if (it != role.Progress().m_MpveAward.end())
            award = it->second;
    });
    if (!award)
        return;
    SetShown(goLastBox.Resolve(*this), false);
    for (int i = 1; i <= static_cast<int>(boxGoList.size()); ++i) {
        BoxState state = BoxState::Lock;
        // AwardIndex is the box whose turn it is. With AwardIndex 3 and IsGet false, boxes 1 and 2
        // are Normal, box 3 is Current and the later ones stay Lock; once IsGet is true, box 3
        // becomes Opened. An index below 1 leaves them all locked.
        if (award->AwardIndex >= 1) {
            if (i < award->AwardIndex)
                state = BoxState::Normal;
            else if (i == award->AwardIndex)
                state = award->IsGet ? BoxState::Opened : BoxState::Current;
        }
        ChangeBoxView(i, state);
    }
}

void TrialIntro::ChangeBoxView(int index, BoxState state)
{
    Engine::GameObject* box = Box(index);
    if (!box)
        return;
    // All the state pictures are hidden first, so exactly the one for the new state is shown,
    // whatever the box displayed before.
    for (const char* child : c_BoxChildren)
        SetShown(box->GetTransform().Find(child), false);
    SetShown(box->GetTransform().Find(c_BoxChildren[static_cast<int>(state)]), true);
    // Only the Current box takes clicks. The button and the collider are switched together, and
    // this restriction is what lets OnClickBox ignore which box was clicked.
    const bool clickable = state == BoxState::Current;
    if (auto* button = box->GetComponent<Ui::UIButton>()) {
        button->SetIsEnabled(clickable);
        button->SetEnabled(clickable);
    }
    if (auto* collider = box->GetComponent<Engine::Collider>())
        collider->SetEnabled(clickable);
    if (Engine::Transform* name = box->GetTransform().Find("LabelBox"))
        if (auto* label = name->GetGameObject().GetComponent<Ui::UILabel>())
            label->SetColor(state == BoxState::Current || state == BoxState::Opened
                                ? Engine::Color(1.0f, 0.3529412f, 0.0f, 1.0f)
                                : Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

// The names sit at consecutive dictionary ids: box 1 reads 857 and box 2 reads 858. An index
// outside 1 to c_BoxCount gives an empty name, not a neighbouring text.
std::string TrialIntro::GetBoxName(int index)
{
    return index >= 1 && index <= c_BoxCount ? Dict::Get(856 + index) : std::string();
}

// The index requested comes from the role's record, not from the clicked object, so the request
// follows the current record even if the boxes were drawn earlier. With no record for the scene,
// or an index of 0, nothing is sent.
void TrialIntro::OnClickBox(Engine::GameObject* box)
{
    (void)box;
    int index = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        auto it = role.Progress().m_MpveAward.find(sceneId);
        if (it != role.Progress().m_MpveAward.end())
            index = it->second.AwardIndex;
    });
    if (index > 0)
        LogicSystem::PublishLogicEvent(LogicTopics::GeRequestMpveAward, sceneId, index);
}

void TrialIntro::OnClickLastBox(Engine::GameObject* object)
{
    (void)object;
    // Index 0 is used only for the last box; OnClickBox never sends it.
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestMpveAward, sceneId, 0);
}

void TrialIntro::OnAwardResult(int scene, int awardIndex, int addMoney, const std::vector<std::int32_t>& itemIdList,
                               const std::vector<std::int32_t>& itemNumList, MpveAwardResult result)
{
    (void)awardIndex;
    // Another scene's answer is another introduction's.
    if (result != MpveAwardResult::Succeed || scene != sceneId)
        return;
    // Redraws from the role's record, not from the awardIndex in the answer, so the record must
    // already hold the new state when this event arrives. The boxes are updated even if the award
    // pop-up cannot be found.
    UpdateBoxState();
    if (TaskAward* award = FindOrShowTaskAward())
        award->SetAwardForTrial(addMoney, 0, 0, &itemIdList, &itemNumList);
}

// Hides the lobby window before opening the team hall; this introduction is not hidden here.
void TrialIntro::OnClickMatch()
{
    UIManager::Instance().HideWindowByName(TrialLobby::c_WindowName);
    UIManager::Instance().ShowWindowByName("TeamHallUI");
}

void TrialIntro::OnClickRule() { UIManager::Instance().ShowWindowByName("TrialRuleIntro"); }

void TrialIntro::OnClickClose() { UIManager::Instance().HideWindowByName(c_WindowName); }
