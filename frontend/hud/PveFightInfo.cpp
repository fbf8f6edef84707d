/*
 * Drives one HUD panel from two sides: init and update calls choose by kind what is shown, while
 * topics subscribed in OnInit bring the start time, gold and kills. SetInitInfo arranges the
 * groups and then passes its numbers to SetUpdateInfo; later updates refresh the content without
 * showing or hiding groups. The clock kinds share StartTime, countDownTime, lasttime and
 * alldeltatime: StartCountDown sets signtime, and OnFrame then works out the remaining seconds
 * until they run out. The victory record or the start of loading ends the panel by dropping its
 * subscriptions and destroying its body.
 */
#include "frontend/hud/PveFightInfo.h"

#include <algorithm>
#include <any>
#include <optional>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/Data_NpcConfig.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Scene/Data_SceneConfig.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/TimeUtility.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// File-wide, so one replacement clock serves all panels at once.
PveFightInfo::Clock s_Clock = nullptr;

// Two digits at least: 5 shows "05", 100 shows "100".
void AppendTwoDigits(std::string& out, std::int64_t value)
{
    std::string digits = std::to_string(value);
    if (digits.size() == 1)
        out.push_back('0');
    out += digits;
}

// The callers below look the row up first, so for them the fallback is not reached.
std::string NpcNameOr(std::int32_t npcId, const std::string& fallback)
{
    const Data_NpcConfig* npc = NpcConfigProvider::Instance().GetNpcConfigById(npcId);
    return npc ? "[" + npc->m_Name + "]" : fallback;
}

// Kind k uses dictionary string 5099 + k, so kind 1 reads 5100, kind 7 reads 5106 and kind 9 reads
// 5108. A kind outside 1 to 9 gives an empty text, including the 0 that At returns for a missing
// entry.
std::string ConditionText(std::int32_t kind, std::int32_t arg0, std::int32_t arg1)
{
    StrDictionaryProvider& dict = StrDictionaryProvider::Instance();
    if (kind == 1)
        return dict.GetDictString(5100);
    if (kind >= 2 && kind <= 6)
        return dict.Format(5099 + kind, {std::any(arg0)});
    if (kind == 7 || kind == 8) {
        // The second argument is shown as an NPC name when arg1 matches a row of the NPC table,
        // and as the plain number otherwise. Kind 9 treats arg0 the same way.
        std::any second = std::any(arg1);
        if (NpcConfigProvider::Instance().GetNpcConfigById(arg1))
            second = std::any(NpcNameOr(arg1, ""));
        return dict.Format(5099 + kind, {std::any(arg0), second});
    }
    if (kind == 9) {
        if (NpcConfigProvider::Instance().GetNpcConfigById(arg0))
            return dict.Format(5108, {std::any(NpcNameOr(arg0, ""))});
        return dict.Format(5108, {std::any(arg0)});
    }
    return {};
}

// A scene row may list fewer than three conditions; a position past the end reads as 0 instead of
// reaching outside the list. The index must not be negative.
std::int32_t At(const std::vector<int>& list, int index)
{
    return index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : 0;
}

}

std::span<const WidgetPath> PveFightInfo::WidgetPaths() const
{
    // Static because the returned span points into the array after the call ends. The entries are
    // all optional, so code that resolves one has to test the result for null.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&PveFightInfo::timeOrSome>("PveFightInfo/TimeOrSome", WidgetNeed::Optional),
        Widget<&PveFightInfo::timeOrSomeSprite>("PveFightInfo/TimeOrSome/Sprite", WidgetNeed::Optional),
        Widget<&PveFightInfo::timeorsomelabel>("PveFightInfo/TimeOrSome/Label", WidgetNeed::Optional),
        Widget<&PveFightInfo::someBack>("PveFightInfo/TimeOrSome/Back", WidgetNeed::Optional),
        Widget<&PveFightInfo::starConditionObj>("PveFightInfo/StarCondition", WidgetNeed::Optional),
        Widget<&PveFightInfo::starConditionLabel0>("PveFightInfo/StarCondition/Condition0/Label", WidgetNeed::Optional),
        Widget<&PveFightInfo::starConditionLabel1>("PveFightInfo/StarCondition/Condition1/Label", WidgetNeed::Optional),
        Widget<&PveFightInfo::starConditionLabel2>("PveFightInfo/StarCondition/Condition2/Label", WidgetNeed::Optional),
        Widget<&PveFightInfo::starCompletedSprite0>("PveFightInfo/StarCondition/Condition0/Star", WidgetNeed::Optional),
        Widget<&PveFightInfo::starCompletedSprite1>("PveFightInfo/StarCondition/Condition1/Star", WidgetNeed::Optional),
        Widget<&PveFightInfo::starCompletedSprite2>("PveFightInfo/StarCondition/Condition2/Star", WidgetNeed::Optional),
        Widget<&PveFightInfo::jinbi>("PveFightInfo/JinBi", WidgetNeed::Optional),
        Widget<&PveFightInfo::moneylabel>("PveFightInfo/JinBi/Label", WidgetNeed::Optional),
        Widget<&PveFightInfo::killCountObj>("PveFightInfo/KillCount", WidgetNeed::Optional),
        Widget<&PveFightInfo::killCountLabel>("PveFightInfo/KillCount/Label", WidgetNeed::Optional),
        Widget<&PveFightInfo::defenselabel>("PveFightInfo/Defense/Label", WidgetNeed::Optional),
        Widget<&PveFightInfo::scrollus>("PveFightInfo/Defense/Gauge", WidgetNeed::Optional),
        Widget<&PveFightInfo::damageObj>("PveFightInfo/Damage", WidgetNeed::Optional),
        Widget<&PveFightInfo::exitIconObj>("PveFightInfo/ExitIcon", WidgetNeed::Optional),
        Widget<&PveFightInfo::pveFightInfo>("PveFightInfo", WidgetNeed::Optional),
        Widget<&PveFightInfo::CorpsVsBossHpBar>("CorpsVsBossHpBar", WidgetNeed::Optional),
        Widget<&PveFightInfo::m_CorpsBattleBoss1>("CorpsVsBossHpBar/Boss1", WidgetNeed::Optional),
        Widget<&PveFightInfo::m_CorpsBattleBoss2>("CorpsVsBossHpBar/Boss2", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void PveFightInfo::SetClockForTests(Clock clock) { s_Clock = clock; }

// The bosses' shared records, as the scene's views registered them (the
// main thread reads the records, never the world); a boss not in the scene
// leaves its bar without one.
void PveFightInfo::BindCorpsBosses()
{
    std::shared_ptr<SharedGameObjectInfo> first;
    std::shared_ptr<SharedGameObjectInfo> second;
    const GfxSystem& gfx = GfxSystem::Instance();
    // Walks the scene's transforms and keeps the first record found for each boss id. This runs
    // only on an init of kind 10, so a boss registered later gets no bar until that init comes
    // again.
    for (Engine::Transform* node : Engine::FindObjectsOfType<Engine::Transform>()) {
        std::shared_ptr<SharedGameObjectInfo> info = gfx.Objects().GetSharedGameObjectInfo(&node->GetGameObject());
        if (!info)
            continue;
        if (!first && info->UnitId == m_CorpsVSBossId1)
            first = info;
        else if (!second && info->UnitId == m_CorpsVSBossId2)
            second = info;
    }
    // The record is handed over even when it is null, which replaces one from an earlier bind; the
    // bar then stops following the old boss.
    if (NewCorpsBattleBossHpBar* bar = m_CorpsBattleBoss1.Resolve(*this))
        bar->SetCharacterInfo(std::move(first));
    if (NewCorpsBattleBossHpBar* bar = m_CorpsBattleBoss2.Resolve(*this))
        bar->SetCharacterInfo(std::move(second));
}

std::int64_t PveFightInfo::Now() { return s_Clock ? s_Clock() : TimeUtility::GetServerMilliseconds(); }

void PveFightInfo::OnInit()
{
    // Milliseconds on the same clock as Now, because OnFrame subtracts one from the other.
    Subscribe(GfxTopics::GeSendScenestartTime, [this](std::int64_t start) { StartTime = start; });
    Subscribe(GfxTopics::GeGainMoney, [this](float, float, float, std::int32_t amount) { PlusMoney(amount); });
    // The single-player victory record: its values are not read.
    Subscribe(GfxTopics::GeVictoryPanel,
              [this](const std::any&, const std::any&, const std::any&, const std::any&, const std::any&,
                     const std::any&, const std::any&, bool, const std::any&, const std::any&) { UnSubscribe(); });
    Subscribe(GfxTopics::GeRoleDead, [this] { AboutHeroDead(); });
    Subscribe(GfxTopics::GeLoadingStart, [this] { UnSubscribe(); });
    Subscribe(GfxTopics::GeSceneKillCount, [this](const std::any& value) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. The
        // match is exact, so a 64-bit count is refused too.
        const std::int32_t* kills = std::any_cast<std::int32_t>(&value);
        if (!kills) {
            LogicSystem::LogicLog("PveFightInfo: ge_scene_kill_count refused: it takes one 32-bit int");
            return;
        }
        SceneKillCount(*kills);
    });
    if (Ui::UILabel* label = moneylabel.Resolve(*this))
        label->SetText("0");
    // Asked last, so the start time subscription is already in place even if the answer is
    // published during this call.
    LogicSystem::PublishLogicEvent(LogicTopics::GeGetScenestartTime);
}

void PveFightInfo::OnUnsubscribe()
{
    // The base drops the receipts after this.  The body is a child, not the
    // panel's own object, so it can go at once; the boss bars stay.
    if (Engine::Transform* body = pveFightInfo.Resolve(*this))
        Engine::DestroyNow(&body->GetGameObject());
}

// Subscriptions go before the body, so a later gold or kill topic does not arrive for labels that
// have been destroyed.
void PveFightInfo::UnSubscribe()
{
    DropSubscriptions();
    OnUnsubscribe();
}

// A group that does not resolve is skipped, which lets the switches below list groups without
// testing them.
void PveFightInfo::SetShown(Ui::WidgetRef<Engine::Transform>& ref, bool shown)
{
    if (Engine::Transform* node = ref.Resolve(*this))
        node->GetGameObject().SetActive(shown);
}

void PveFightInfo::SetIcon(const char* sprite)
{
    if (Ui::UISprite* icon = timeOrSomeSprite.Resolve(*this))
        icon->SetSpriteName(sprite);
}

// An index other than 0 or 1 gives the third label; ShowStars passes 0 to 2. StarSprite follows
// the same rule, so text and star stay paired.
Ui::WidgetRef<Ui::UILabel>& PveFightInfo::StarLabel(int index)
{
    return index == 0 ? starConditionLabel0 : index == 1 ? starConditionLabel1 : starConditionLabel2;
}

Ui::WidgetRef<Ui::UISprite>& PveFightInfo::StarSprite(int index)
{
    return index == 0 ? starCompletedSprite0 : index == 1 ? starCompletedSprite1 : starCompletedSprite2;
}

void PveFightInfo::StartCountDown(std::int32_t seconds)
{
    countDownTime = seconds;
    signtime = true;
    // Starts gap measurement here. With the old value, the time since the last measured frame, or
    // since 0 on a first start, would be added to the pause total.
    lasttime = Now();
    // ShowTime receives no negative value, so this marker matches none and the first frame of the
    // new period always writes the label.
    m_ShownRemaining = INT64_MIN;
}

// Moves the period's start to now on the second SetInitInfo call only. The first call keeps the
// start time the scene sent, and a third or later call leaves StartTime alone.
void PveFightInfo::RestartPeriod()
{
    if (count == 2)
        StartTime = Now();
}

void PveFightInfo::SetInitInfo(std::int32_t type, std::int32_t num0, std::int32_t num1, std::int32_t num2)
{
    // Counted before the switch because RestartPeriod, called from inside it, compares this number
    // with 2. Calls of every kind count, not just those with a clock.
    count += 1;
    switch (type) {
    case 0:
    case 1:
    case 2:
    case 3: {
        // Indexed by type, so the order must match cases 0 to 3, and a kind added to this group
        // needs an entry of its own.
        static constexpr const char* s_Icons[] = {"zd_bjan", "zd_fsan", "zd_tzan", "zd_txan"};
        SetShown(timeOrSome, true);
        SetIcon(s_Icons[type]);
        // Kind 1 reports through the defence text and gauge, so it hides the counter label; the
        // other three kinds use that label and hide someBack instead.
        if (type == 1) {
            if (Ui::UILabel* label = timeorsomelabel.Resolve(*this))
                label->GetGameObject().SetActive(false);
        } else {
            SetShown(someBack, false);
        }
        SetShown(starConditionObj, true);
        if (type == 2)
            StartCountDown(num0);
        // Kind 2 measures from StartTime as it stands, while kind 3 may first move it to now.
        if (type == 3) {
            RestartPeriod();
            StartCountDown(num0);
        }
        break;
    }
    case 4:
        SetShown(timeOrSome, false);
        break;
    case 5:
        // Nothing clears this flag again. OnFrame then returns before it works out the time, so a
        // later clock kind on this panel neither shows a time nor runs out.
        m_TimeLabelForgotten = true;
        break;
    case 6:
        SetShown(timeOrSome, false);
        SetIcon("zd_corps");
        SetShown(someBack, false);
        SetShown(exitIconObj, false);
        SetShown(jinbi, false);
        RestartPeriod();
        StartCountDown(num0);
        break;
    case 7:
        SetShown(timeOrSome, false);
        SetShown(someBack, false);
        SetShown(exitIconObj, true);
        SetShown(jinbi, true);
        SetShown(damageObj, false);
        SetShown(killCountObj, true);
        break;
    case 8:
        SetShown(timeOrSome, false);
        SetShown(starConditionObj, false);
        break;
    case 9:
        SetShown(timeOrSome, false);
        SetShown(starConditionObj, true);
        ShowStars();
        break;
    case 10:
        SetShown(timeOrSome, false);
        SetShown(someBack, false);
        SetShown(exitIconObj, true);
        SetShown(jinbi, false);
        SetShown(damageObj, false);
        SetShown(killCountObj, false);
        SetShown(starConditionObj, false);
        SetShown(pveFightInfo, false);
        SetShown(CorpsVsBossHpBar, true);
        BindCorpsBosses();
        break;
    default:
        break;
    }
    // Fills in the counter or the gauge at once instead of waiting for the first update. For kinds
    // 2 and 3 signtime is already set, so this call does not start the clock twice, and kinds from
    // 4 up match no branch there.
    SetUpdateInfo(type, num0, num1, num2);
    // Must stay after the switch, because it overrides it: kind 7 shows the exit icon and kind 9
    // the star conditions, yet in scene 1001 both end up hidden.
    if (QORUiRoot::NowSceneID == 1001) {
        SetShown(exitIconObj, false);
        SetShown(starConditionObj, false);
    }
}

void PveFightInfo::SetUpdateInfo(std::int32_t type, std::int32_t num0, std::int32_t num1, std::int32_t num2)
{
    if (type == 0) {
        // Caps the counter at its limit: 12 of 10 shows "10/10" and, being equal after the cap,
        // also switches to the defeat icon.
        num0 = std::min(num0, num1);
        if (Ui::UILabel* label = timeorsomelabel.Resolve(*this))
            label->SetText(std::to_string(num0) + "/" + std::to_string(num1));
        if (num0 == num1)
            SetDefeat();
    } else if (type == 1) {
        // The text takes num0, while the gauge takes num1 out of num2: 30 of 120 fills 0.25, and
        // 150 of 120 is capped at a full 1.0.
        if (Ui::UILabel* label = defenselabel.Resolve(*this))
            label->SetText(StrDictionaryProvider::Instance().Format(307, {std::any(num0)}));
        // A gauge without a length is empty: nothing divides by it.
        if (Ui::UISprite* gauge = scrollus.Resolve(*this))
            gauge->SetFillAmount(num2 > 0 ? static_cast<float>(std::min(num1, num2)) / static_cast<float>(num2) : 0.0f);
    } else if ((type == 2 || type == 3) && !signtime) {
        // Reached only while no clock runs, so repeated updates cannot restart a running period or
        // change its length.
        StartCountDown(num0);
    }
}

// Reached from two places: the counter of kind 0 reaching its limit, and the clock running out.
void PveFightInfo::SetDefeat()
{
    if (Ui::UISprite* icon = timeOrSomeSprite.Resolve(*this)) {
        icon->SetSpriteName("tzshibai");
        icon->SetDimensions(135, 42);
    }
}

void PveFightInfo::OnFrame()
{
    if (!signtime)
        return;
    const std::int64_t now = Now();
    // A long gap is taken out whole: 1,500 ms adds 1,500 to the pause total, while exactly 1,000
    // ms adds nothing. This comes before the label test, so pauses are still collected while there
    // is no label to write to.
    if (now - lasttime > c_PauseGapMs)
        alldeltatime += now - lasttime;
    lasttime = now;
    if (m_TimeLabelForgotten || !timeorsomelabel.Resolve(*this))
        return;
    // With now at 95,000, StartTime at 10,000 and 5,000 ms of pauses, 80 s have elapsed; a period
    // of 180 s then has 100 s left and shows 01:40. The division drops part seconds, so the label
    // changes once a whole second has passed.
    const std::int64_t elapsed = (now - StartTime - alldeltatime) / 1000;
    const std::int64_t remaining = countDownTime - elapsed;
    // A period already over when it starts shows 00:00, not a negative time.
    ShowTime(std::max<std::int64_t>(remaining, 0));
    if (remaining <= 0) {
        // Clearing the flag makes later frames return at the top, so the defeat icon is set once
        // per period.
        signtime = false;
        SetDefeat();
    }
}

void PveFightInfo::ShowTime(std::int64_t remaining)
{
    if (remaining == m_ShownRemaining)
        return;
    m_ShownRemaining = remaining;
    Ui::UILabel* label = timeorsomelabel.Resolve(*this);
    if (!label)
        return;
    std::string text;
    // Minutes are not carried into hours: 3,725 s shows as 62:05.
    AppendTwoDigits(text, remaining / 60);
    text.push_back(':');
    AppendTwoDigits(text, remaining % 60);
    label->SetText(std::move(text));
}

void PveFightInfo::ShowStars()
{
    const std::int32_t sceneId = QORUiRoot::NowSceneID;
    // Stays empty when no grades are delivered for the scene, and all three conditions then count
    // as not completed.
    std::optional<std::vector<bool>> grades;
    // The grades are stored in a local inside the callback, so the role is not touched after
    // ReadRole returns.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { grades = role.Progress().GetSceneGrade(sceneId); });
    const Data_SceneConfig* row = SceneConfigProvider::Instance().GetSceneConfigById(sceneId);
    for (int index = 0; index < 3; ++index) {
        // A list shorter than three is allowed: with two grades, index 2 fails the size test and
        // counts as not completed.
        const bool completed =
            grades && static_cast<int>(grades->size()) > index && (*grades)[static_cast<std::size_t>(index)];
        // Without a scene row the text stays empty, but the label and star are still written, so
        // nothing from an earlier call remains.
        std::string text;
        if (row)
            text = ConditionText(At(row->m_CompletedConditions, index), At(row->m_ConditionArgs0, index),
                                 At(row->m_ConditionArgs1, index));
        if (Ui::UILabel* label = StarLabel(index).Resolve(*this))
            label->SetText(completed ? "[17c700][u]" + text + "[-]" : text);
        if (Ui::UISprite* star = StarSprite(index).Resolve(*this))
            star->SetSpriteName(completed ? "da-xing-xing1" : "da-xing-xing2");
    }
}

void PveFightInfo::PlusMoney(std::int32_t amount)
{
    // The total grows even when the label is missing, so Money stays right and the next pickup
    // with a label shows the full sum.
    moneyall += amount;
    if (Ui::UILabel* label = moneylabel.Resolve(*this))
        label->SetText(std::to_string(moneyall));
}

// The parameter hides the member of the same name, which counts SetInitInfo calls and is not
// touched here.
void PveFightInfo::SceneKillCount(std::int32_t count)
{
    // An unchanged count rewrites nothing.
    Ui::UILabel* label = killCountLabel.Resolve(*this);
    std::string text = std::to_string(count);
    if (label && label->Text() != text)
        label->SetText(std::move(text));
}

// Changes visibility only: a running clock goes on, groups a case does not name stay as they were,
// and an unlisted scene type changes nothing.
void PveFightInfo::UpdateFightUI(std::int32_t sceneType)
{
    switch (static_cast<UISceneType>(sceneType)) {
    case UISceneType::PvpScene:
    case UISceneType::MultiPveScene:
        SetShown(timeOrSome, false);
        SetShown(jinbi, false);
        SetShown(damageObj, false);
        SetShown(starConditionObj, false);
        break;
    case UISceneType::TreasureScene:
    case UISceneType::JinBiScene:
        SetShown(timeOrSome, false);
        SetShown(starConditionObj, false);
        SetShown(jinbi, true);
        break;
    case UISceneType::Field:
        // Hiding the body hides the groups below it. The star conditions are also switched off
        // themselves, so they stay hidden if the body is shown again.
        SetShown(pveFightInfo, false);
        SetShown(starConditionObj, false);
        break;
    case UISceneType::Corps_PVE:
        SetShown(timeOrSome, false);
        SetShown(someBack, false);
        SetShown(exitIconObj, true);
        SetShown(jinbi, false);
        SetShown(damageObj, false);
        SetShown(killCountObj, true);
        SetShown(starConditionObj, false);
        break;
    default:
        break;
    }
}
