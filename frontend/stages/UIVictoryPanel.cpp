/*
 * Plays the victory sequence as a chain of timed steps. The result event stores the numbers
 * through InitVictoryPanel, and the show event, which needs that scene id, reads the role and the
 * drop row and opens the window. OnFrame then adds the combat lines, whose last finish slides the
 * award block. Finish callbacks raise m_CanProgress and m_CanPlayStar, which OnFrame turns into
 * the experience count and the star routine. After the stars ShowMasterAward shows the reward of a
 * first completion and publishes the return to the main city. Each step starts the next, so a new
 * step must report its end.
 */
#include "frontend/stages/UIVictoryPanel.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Animation/CurveField.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/TweenScale.h"
#include "frontend/hud/MpveResultRows.h"
#include "frontend/stages/UISceneIntroduce.h"
#include "frontend/hud/UIVictoryItem.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/windows/QORItemIconUtils.h"

namespace {

constexpr const char* c_WindowName = "VictoryPanel";

// The pointer form of any_cast does not throw: an empty box or another type gives null. The match
// is exact, so a box holding a 64-bit integer or a float is not accepted as std::int32_t.
template <class T>
const T* Unbox(const std::any& box)
{
    return std::any_cast<T>(&box);
}

// No list and an empty list stay different: a box without a std::vector<bool> gives nullopt, an
// empty vector comes through as an empty vector. The list is copied, so it outlives the event.
std::optional<std::vector<bool>> BoolList(const std::any& box)
{
    if (const auto* list = Unbox<std::vector<bool>>(box))
        return *list;
    return std::nullopt;
}

void SetActive(Engine::Component* widget, bool active)
{
    if (widget)
        widget->GetGameObject().SetActive(active);
}

}

// Only the line template, its grid and the award block are required, as the first half of the
// sequence runs through them. The remaining widgets are optional, and their users check for null.
// The table is static because the span returned refers to it.
std::span<const WidgetPath> UIVictoryPanel::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UIVictoryPanel::goItemLabel>("ScrollView/CombatInfo/ItemLabel", WidgetNeed::Required, "goItemLabel"),
        Widget<&UIVictoryPanel::gridForInfo>("ScrollView/CombatInfo/Grid", WidgetNeed::Required, "gridForInfo"),
        Widget<&UIVictoryPanel::goForAward>("ScrollView/Award/Block", WidgetNeed::Required, "goForAward"),
        Widget<&UIVictoryPanel::goTitle>("Title", WidgetNeed::Optional, "goTitle"),
        Widget<&UIVictoryPanel::texAward>("ScrollView/Award/AwardItem", WidgetNeed::Optional, "texAward"),
        Widget<&UIVictoryPanel::lblPlayerCurrentExp>("ScrollView/Award/Block/CurrentExp", WidgetNeed::Optional,
                                                     "lblPlayerCurrentExp"),
        Widget<&UIVictoryPanel::lblPlayerLevel>("ScrollView/Award/Block/Level", WidgetNeed::Optional, "lblPlayerLevel"),
        Widget<&UIVictoryPanel::lblAwardMoney>("ScrollView/Award/Block/Money", WidgetNeed::Optional, "lblAwardMoney"),
        Widget<&UIVictoryPanel::lblAwardExp>("ScrollView/Award/Block/Exp", WidgetNeed::Optional, "lblAwardExp"),
        Widget<&UIVictoryPanel::progressBar>("ScrollView/Award/Block/Bar", WidgetNeed::Optional, "progressBar"),
        Widget<&UIVictoryPanel::lblMasterHint>("ScrollView/Award/MasterHint", WidgetNeed::Optional, "lblMasterHint"),
        Widget<&UIVictoryPanel::lblFirstComplete>("ScrollView/Award/FirstComplete", WidgetNeed::Optional,
                                                  "lblFirstComplete"),
        Widget<&UIVictoryPanel::star1>("ScrollView/Award/Stars/Star1", WidgetNeed::Optional, "star1"),
        Widget<&UIVictoryPanel::star2>("ScrollView/Award/Stars/Star2", WidgetNeed::Optional, "star2"),
        Widget<&UIVictoryPanel::star3>("ScrollView/Award/Stars/Star3", WidgetNeed::Optional, "star3"),
        Widget<&UIVictoryPanel::condition1>("ScrollView/Award/Stars/Condition1", WidgetNeed::Optional, "condition1"),
        Widget<&UIVictoryPanel::condition2>("ScrollView/Award/Stars/Condition2", WidgetNeed::Optional, "condition2"),
        Widget<&UIVictoryPanel::condition3>("ScrollView/Award/Stars/Condition3", WidgetNeed::Optional, "condition3"),
    };
    return s_Widgets;
}

// The three effect fields are resource paths; MakeEffect takes an empty one as "no effect".
// CurveForStar may stay without keys, in which case ShowStars leaves the tween's own curve in
// place.
void UIVictoryPanel::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("goEffectStar", goEffectStar);
    fields.Read("goEffectInfo", goEffectInfo);
    fields.Read("goEffectTitle", goEffectTitle);
    Engine::ReadCurveField(fields, "CurveForStar", CurveForStar);
    fields.Read("DurationForStar", DurationForStar);
    fields.Read("DeltaForStar", DeltaForStar);
}

// Maps 0 to 2 onto the three star widgets. An index out of range and a star missing from the
// layout both give null, so callers can pass a running count unchecked.
Ui::UISprite* UIVictoryPanel::Star(int index)
{
    Ui::WidgetRef<Ui::UISprite>* stars[] = {&star1, &star2, &star3};
    return index >= 0 && index < c_StarCount ? stars[index]->Resolve(*this) : nullptr;
}

Ui::UILabel* UIVictoryPanel::StarCondition(int index)
{
    Ui::WidgetRef<Ui::UILabel>* labels[] = {&condition1, &condition2, &condition3};
    return index >= 0 && index < c_StarCount ? labels[index]->Resolve(*this) : nullptr;
}

void UIVictoryPanel::OnInit()
{
    // Sent by the stage's result relay, scene stories and rooms: the numbers
    // and lists come boxed, and numbers of the wrong kinds are refused with
    // one line; the first-completion flag is typed (a room's 0 or 1 arrives
    // as a bool).
    Subscribe(GfxTopics::GeVictoryPanel, [this](const std::any& scene, const std::any& maxHit, const std::any& beHit,
                                                const std::any& died, const std::any& time, const std::any& exp,
                                                const std::any& gold, bool first, const std::any& newCompleted,
                                                const std::any& oldCompleted) {
        const std::int32_t* ints[] = {Unbox<std::int32_t>(scene), Unbox<std::int32_t>(maxHit),
                                      Unbox<std::int32_t>(beHit), Unbox<std::int32_t>(died),
                                      Unbox<std::int32_t>(time),  Unbox<std::int32_t>(exp),
                                      Unbox<std::int32_t>(gold)};
        // One wrong box refuses the whole report, before anything is stored, so the fields of an
        // earlier report are never mixed with parts of this one.
        if (std::any_of(std::begin(ints), std::end(ints), [](const std::int32_t* v) { return v == nullptr; })) {
            LogicSystem::LogicLog("UIVictoryPanel: ge_victory_panel refused: it takes seven ints");
            return;
        }
        InitVictoryPanel(*ints[0], *ints[1], *ints[2], *ints[3], *ints[4], *ints[5], *ints[6], first,
                         BoolList(newCompleted), BoolList(oldCompleted));
    });
    Subscribe(GfxTopics::GeUiShowVictoryPanel, [this] { ShowVictoryPanel(); });
}

void UIVictoryPanel::InitVictoryPanel(int sceneId, int maxHit, int beHittTimes, int diedTimes, int time, int exp,
                                      int gold, bool isFirstComplete, std::optional<std::vector<bool>> newCompleted,
                                      std::optional<std::vector<bool>> oldCompleted)
{
    // The reward cell is hidden for each new report; SetAwardItem shows it again only when there
    // is an item to put in.
    SetActive(texAward.Resolve(*this), false);
    m_IsFirstComplete = isFirstComplete;
    m_SceneId = sceneId;
    m_NewCompleted = std::move(newCompleted);
    m_OldCompleted = std::move(oldCompleted);
    if (Ui::UILabel* label = lblAwardExp.Resolve(*this))
        label->SetText("+" + std::to_string(exp));
    if (Ui::UILabel* label = lblAwardMoney.Resolve(*this))
        label->SetText("+" + std::to_string(gold));
    // The order is fixed: ShowCombatIntoItem pairs each value with the name at the same index and
    // formats index 3 as a time.
    values = {maxHit, beHittTimes, diedTimes, time};
}

// Everything the experience count needs is taken before the window opens: the role's level and
// experience, and the gain from the scene's drop row. A scene without a row or drop row leaves
// m_DropExp as it was.
void UIVictoryPanel::ShowVictoryPanel()
{
    LobbyClient::Instance().ReadRole([this](const RoleInfo& role) {
        m_PlayerCurrentLevel = role.m_Level;
        m_PlayerExp = role.m_Exp;
    });
    const SceneConfigProvider& scenes = SceneConfigProvider::Instance();
    if (const Data_SceneConfig* row = scenes.GetSceneConfigById(m_SceneId))
        if (const Data_SceneDropOut* drop = scenes.GetSceneDropOutById(row->m_DropId))
            m_DropExp = drop->m_Exp;
    UIManager::Instance().ShowWindowByName(c_WindowName);
}

// Returns null for an empty path or a failed creation. With keep set the effect is recorded in
// m_RunTimeEffectList and destroyed by OnHide; without it the caller has to tie the effect to
// something that goes away.
Engine::GameObject* UIVictoryPanel::MakeEffect(const std::string& path, const Engine::Vector3& at, bool keep)
{
    if (path.empty())
        return nullptr;
    Engine::GameObject* effect = ResourceSystem::NewObject(path);
    if (!effect)
        return nullptr;
    effect->GetTransform().SetPosition(at);
    if (keep)
        m_RunTimeEffectList.emplace_back(effect);
    return effect;
}

void UIVictoryPanel::OnShow()
{
    MpveResultRows::StopAttack();
    // The flag is set before the title is looked up, so the title effect is tried once and a later
    // showing does not make a second one.
    if (!m_TitleMade) {
        m_TitleMade = true;
        if (Engine::Transform* at = goTitle.Resolve(*this))
            MakeEffect(goEffectTitle, at->Position(), true);
    }
}

// An effect may already be gone by itself, so each reference is asked for its object first. The
// list is cleared afterwards so that the next hide does not visit the old entries.
void UIVictoryPanel::OnHide()
{
    for (auto& effect : m_RunTimeEffectList)
        if (Engine::GameObject* object = effect.Get())
            Engine::Destroy(object);
    m_RunTimeEffectList.clear();
}

// Runs on unscaled time, so the sequence goes on when the game's time scale is changed. The two
// flags are lowered before their routine starts, so one raise starts one routine.
void UIVictoryPanel::OnFrame()
{
    const float dt = Engine::Time::UnscaledDeltaTime();
    if (m_CountForInfo < c_InfoItemNum) {
        m_CountDown -= dt;
        if (m_CountDown <= 0.0f) {
            ShowCombatIntoItem(m_CountForInfo);
            m_CountForInfo += 1;
            // The wait starts afresh instead of carrying over the remainder. After a long frame
            // the lines still come one per frame at most, never several at once.
            m_CountDown = m_DeltaForInfo;
        }
    }
    if (m_CanProgress) {
        m_CanProgress = false;
        const ExpCount count = CountRange(m_PlayerExp, m_DropExp);
        StartRoutine(SetPlayerExp(count.From, count.To));
    }
    if (m_CanPlayStar) {
        m_CanPlayStar = false;
        StartRoutine(ShowStars(DeltaForStar));
    }
}

// Clones the hidden template line and lets it slide in from the left. The finish is reported from
// the tween, or at once if the line has none, because OnShowInfoFinished has to count every line
// before the sequence goes on.
void UIVictoryPanel::ShowCombatIntoItem(int index)
{
    Engine::Transform* original = goItemLabel.Resolve(*this);
    Engine::Transform* grid = gridForInfo.Resolve(*this);
    if (index >= c_InfoItemNum || !original || !grid)
        return;
    Engine::GameObject* line = Engine::Instantiate(original->GetGameObject(), grid);
    if (!line)
        return;
    line->SetName("Line" + std::to_string(index));
    const float y = static_cast<float>(index * OffsetV);
    line->GetTransform().SetLocalPosition(Engine::Vector3(50.0f, y, 0.0f));
    line->SetActive(true);
    if (auto* item = line->GetComponent<UIVictoryItem>()) {
        // values holds hits, hits taken, deaths and time in that order, so index 3 is the one
        // shown as a time.
        item->SetValue(values[static_cast<std::size_t>(index)], index == 3 ? UIItemType::ForTime : UIItemType::Common);
        item->SetItemName(nameArr[static_cast<std::size_t>(index)]);
    }
    if (auto* tween = line->GetComponent<Ui::TweenPosition>()) {
        // The end points replace the position set above: the line travels from x = -422 to x = 0
        // at its own height. ResetToBeginning puts it at the start before it plays.
        tween->SetFrom(Engine::Vector3(-422.0f, y, 0.0f));
        tween->SetTo(Engine::Vector3(0.0f, y, 0.0f));
        tween->ResetToBeginning();
        tween->OnFinished().Set([this] { Guarded("OnShowInfoFinished", [this] { OnShowInfoFinished(); }); });
        tween->PlayForward();
    } else {
        line->GetTransform().SetLocalPosition(Engine::Vector3(0.0f, y, 0.0f));
        OnShowInfoFinished();
    }
    // Not kept in the list for OnHide; as a child of the line it shares the line's lifetime.
    if (Engine::GameObject* effect = MakeEffect(goEffectInfo, line->GetTransform().Position(), false))
        effect->GetTransform().SetParent(&line->GetTransform());
}

// Counts finishes, not indexes, so the lines may end in any order. The counter returns to 0 once
// the last one has arrived.
void UIVictoryPanel::OnShowInfoFinished()
{
    m_FinishedCount += 1;
    if (m_FinishedCount == c_InfoItemNum) {
        m_FinishedCount = 0;
        TransLeftToRight();
    }
}

// Slides the award block 474 units to the right of where it stands and then lets the experience
// count begin. The experience label is hidden for the move, and SetPlayerExp shows it again. The
// offset is relative, so a second call would move the block further.
void UIVictoryPanel::TransLeftToRight()
{
    Engine::Transform* block = goForAward.Resolve(*this);
    if (!block)
        return;
    SetActive(lblPlayerCurrentExp.Resolve(*this), false);
    const Engine::Vector3 at = block->LocalPosition();
    Ui::TweenPosition* tween =
        Ui::TweenPosition::Begin(block->GetGameObject(), c_MoveSeconds, Engine::Vector3(at.x + 474.0f, at.y, 0.0f));
    // Without a tween no finish would ever come, so the count is released directly.
    if (!tween) {
        m_CanProgress = true;
        return;
    }
    tween->OnFinished().Set([this, block] {
        // The block keeps where it stopped.
        if (auto* done = block->GetGameObject().GetComponent<Ui::TweenPosition>())
            Engine::Destroy(done);
        m_CanProgress = true;
    });
}

// Finds the first level whose total lies above the experience. With totals of 100 for level 1 and
// 250 for level 2, 99 gives level 1 and 100 already gives level 2. Levels without a row are passed
// over, and experience beyond every total gives the maximum level.
int UIVictoryPanel::GetLevelByExp(int curExp, int addedExp)
{
    const PlayerConfigProvider& players = PlayerConfigProvider::Instance();
    for (int level = 1; level <= m_MaxLevel; ++level)
        if (const PlayerLevelupExpConfig* row = players.GetPlayerLevelupExpConfigById(level))
            if (row->m_ConsumeExp > curExp - addedExp)
                return level;
    return m_MaxLevel;
}

// The table holds running totals, counted from the very start and not per level. Level 0 has the
// total 0, which makes the base of level 1 come out right; a missing row also gives 0.
int UIVictoryPanel::GetTotleExpByLevel(int level)
{
    if (level == 0)
        return 0;
    const PlayerLevelupExpConfig* row = PlayerConfigProvider::Instance().GetPlayerLevelupExpConfigById(level);
    return row ? row->m_ConsumeExp : 0;
}

// The width of one level is the difference of two totals: 250 for level 2 less 100 for level 1 is
// 150. Level 1 has nothing before it and uses its own total. If a row is missing the result is 0,
// which SetPlayerExp takes as a level without a bar.
int UIVictoryPanel::GetLevelUpExpById(int level)
{
    const PlayerConfigProvider& players = PlayerConfigProvider::Instance();
    const PlayerLevelupExpConfig* row = players.GetPlayerLevelupExpConfigById(level);
    if (level == 1)
        return row ? row->m_ConsumeExp : 0;
    const PlayerLevelupExpConfig* before = players.GetPlayerLevelupExpConfigById(level - 1);
    return row && before ? row->m_ConsumeExp - before->m_ConsumeExp : 0;
}

// Chooses where the count starts and ends. Experience at or above the gain is taken to contain it
// already: 500 with a gain of 120 counts from 380 to 500. Smaller experience has the gain added:
// 50 with 120 counts from 50 to 170. Negative input counts as 0.
UIVictoryPanel::ExpCount UIVictoryPanel::CountRange(int roleExp, int gainedExp)
{
    const std::int64_t exp = std::max(roleExp, 0);
    const std::int64_t gained = std::max(gainedExp, 0);
    if (exp >= gained)
        return {static_cast<int>(exp - gained), static_cast<int>(exp)};
    // Added in 64 bits and capped, as the sum of two large ints would overflow before it could be
    // compared.
    const std::int64_t to = std::min<std::int64_t>(exp + gained, std::numeric_limits<int>::max());
    return {static_cast<int>(exp), static_cast<int>(to)};
}

void UIVictoryPanel::SetPlayerLevel(int level)
{
    if (Ui::UILabel* label = lblPlayerLevel.Resolve(*this))
        label->SetText("Lv." + std::to_string(level));
}

// Shows progress inside one level: experience 170 with base 100 and span 150 reads "70/150". The
// span is a divisor and must be above 0; both callers check it first.
void UIVictoryPanel::ShowBar(int exp, int base, int span)
{
    if (Ui::UILabel* label = lblPlayerCurrentExp.Resolve(*this))
        label->SetText(std::to_string(exp - base) + "/" + std::to_string(span));
    if (Ui::UIProgressBar* bar = progressBar.Resolve(*this))
        bar->SetValue(static_cast<float>(exp - base) / static_cast<float>(span));
}

// Runs the experience up from fromExp to toExp, raising the level label whenever a total is
// passed, then starts the move upwards. It is a routine, so each wait hands control back to the
// frame loop and the widgets are resolved anew at every step.
Engine::Routine UIVictoryPanel::SetPlayerExp(int fromExp, int toExp)
{
    SetActive(lblPlayerCurrentExp.Resolve(*this), true);
    int level = GetLevelByExp(fromExp, 0);
    SetPlayerLevel(level);
    if (level == m_MaxLevel)
        if (Ui::UILabel* label = lblPlayerCurrentExp.Resolve(*this))
            label->SetText(Dict::Get(c_MaxLevelText));
    int base = GetTotleExpByLevel(level - 1);
    int span = GetTotleExpByLevel(level) - base;
    // Wide enough that a count ending at the largest experience still ends.
    std::int64_t exp = fromExp;
    // The comparison comes before the cast to int below, so the cast only sees values up to toExp.
    while (exp <= toExp) {
        const int now = GetLevelByExp(static_cast<int>(exp), 0);
        if (now > level) {
            level = now;
            SetPlayerLevel(level);
            base = GetTotleExpByLevel(level - 1);
            span = GetLevelUpExpById(level);
        }
        // A level without width has no bar to draw and no step size, but the count must still move
        // on or the loop would not end.
        if (span < 1) {
            exp += 1;
        } else {
            ShowBar(static_cast<int>(exp), base, span);
            // About a hundred steps fill a level, whatever its size: a span of 1000 moves by 10, a
            // span of 100 or less by 1.
            exp += span <= 100 ? 1 : span / 100;
        }
        co_await Engine::Wait::RealSeconds{0.0001f};
    }
    // The role's own level wins if the count stopped below it. The bar is then drawn once more
    // against that level's base and span.
    if (m_PlayerCurrentLevel > level) {
        SetPlayerLevel(m_PlayerCurrentLevel);
        base = GetTotleExpByLevel(m_PlayerCurrentLevel - 1);
        span = GetTotleExpByLevel(m_PlayerCurrentLevel) - base;
        if (span > 0)
            ShowBar(toExp, base, span);
    }
    m_BarDone = true;
    co_await Engine::Wait::RealSeconds{1.0f};
    // Every victory moves up and ends in the main city.
    m_CanProgress = false;
    MoveChildGameObject();
}

void UIVictoryPanel::SetAwardVisible(bool visible)
{
    for (int i = 0; i < c_StarCount; ++i)
        SetActive(Star(i), visible);
}

// Moves the combat lines and the award part upwards together. The stars are hidden during the move
// and OnMoveFinished brings them back. Both parts are looked up by fixed paths, and if one is
// missing the move is given up with a log line.
void UIVictoryPanel::MoveChildGameObject()
{
    SetAwardVisible(false);
    Engine::Transform* award = GetTransform().Find("ScrollView/Award");
    Engine::Transform* info = GetTransform().Find("ScrollView/CombatInfo");
    if (!award || !info) {
        Engine::Console::Log("Something is null in UI.");
        return;
    }
    const Engine::Vector3 infoAt = info->LocalPosition();
    Ui::TweenPosition::Begin(info->GetGameObject(), c_MoveSeconds,
                             Engine::Vector3(infoAt.x, infoAt.y + static_cast<float>(TransOffsetInfoItem), 0.0f));
    const Engine::Vector3 awardAt = award->LocalPosition();
    // The award part has its own distance for a first completion; the combat lines always move by
    // the same offset.
    const float up = m_IsFirstComplete ? c_FirstAwardOffset : c_LaterAwardOffset;
    Ui::TweenPosition* tween = Ui::TweenPosition::Begin(award->GetGameObject(), c_MoveSeconds,
                                                        Engine::Vector3(awardAt.x, awardAt.y + up, 0.0f));
    if (!tween) {
        OnMoveFinished();
        return;
    }
    // Only this tween leads on to the stars. The other one has the same duration, and its end is
    // not listened to.
    tween->OnFinished().Set([this] { Guarded("OnMoveFinished", [this] { OnMoveFinished(); }); });
}

void UIVictoryPanel::OnMoveFinished()
{
    // Counted before the star routine starts, as ShowStars and OnShowStarFinished both compare
    // against it. Without a list of new stars it is 0.
    m_NewStarCount = 0;
    if (m_NewCompleted)
        m_NewStarCount = static_cast<int>(std::count(m_NewCompleted->begin(), m_NewCompleted->end(), true));
    SetAwardVisible(true);
    m_CanPlayStar = true;
}

// Works in two passes: first every star takes the state it had before this victory, together with
// its condition text, then the newly won ones light up one after another. A star missing from the
// layout, or beyond the end of the list, is skipped.
Engine::Routine UIVictoryPanel::ShowStars(float delta)
{
    const Data_SceneConfig* row = SceneConfigProvider::Instance().GetSceneConfigById(m_SceneId);
    for (int i = 0; i < c_StarCount; ++i) {
        Ui::UISprite* star = Star(i);
        if (!star || !m_OldCompleted || static_cast<std::size_t>(i) >= m_OldCompleted->size())
            continue;
        const bool old = (*m_OldCompleted)[static_cast<std::size_t>(i)];
        star->SetSpriteName(old ? UISceneIntroduce::c_BrightStar : UISceneIntroduce::c_AshStar);
        SetStarCondition(StarCondition(i), row, i, old, star);
    }
    for (int i = 0; i < c_StarCount; ++i) {
        Ui::UISprite* star = Star(i);
        if (!star || !m_NewCompleted || static_cast<std::size_t>(i) >= m_NewCompleted->size() ||
            !(*m_NewCompleted)[static_cast<std::size_t>(i)])
            continue;
        star->SetSpriteName(UISceneIntroduce::c_BrightStar);
        Engine::GameObject& object = star->GetGameObject();
        // The tween starts from the star's present scale, read before Begin, and runs to
        // ScaleOfToForStar.
        const Engine::Vector3 normal = object.GetTransform().LocalScale();
        if (Ui::TweenScale* grow = Ui::TweenScale::Begin(object, DurationForStar, ScaleOfToForStar)) {
            grow->SetFrom(normal);
            if (CurveForStar.Length() > 0)
                grow->SetCurve(CurveForStar);
            grow->OnFinished().Set([this] { Guarded("OnShowStarFinished", [this] { OnShowStarFinished(); }); });
        } else {
            OnShowStarFinished();
        }
        // The pause separates the starts, not the ends: if DurationForStar is longer than delta,
        // several stars are still growing at once. This is why the finishes are counted in
        // OnShowStarFinished.
        co_await Engine::Wait::RealSeconds{delta};
    }
    co_await Engine::Wait::RealSeconds{0.1f};
    // With no new star no finish callback will come, so the last step is started from here. The
    // flag is shared with OnShowStarFinished and keeps the two paths from starting it twice.
    if (m_NewStarCount == 0 && !m_MasterStarted) {
        m_MasterStarted = true;
        StartRoutine(ShowMasterAward());
    }
}

// Places the star effect and counts one finish. When the count reaches m_NewStarCount the last
// step begins; with two new stars that is the second call.
void UIVictoryPanel::OnShowStarFinished()
{
    if (Ui::UISprite* star = Star(m_StarFinishedCount))
        MakeEffect(goEffectStar, star->GetTransform().Position(), true);
    m_StarFinishedCount += 1;
    if (m_StarFinishedCount == m_NewStarCount && !m_MasterStarted) {
        m_MasterStarted = true;
        StartRoutine(ShowMasterAward());
    }
}

// Closes the sequence: about two seconds pass from its start to the return, 0.2 before the reward
// and 1.8 after it. Only a first completion shows the hint and the reward item, but the return
// follows in both cases.
Engine::Routine UIVictoryPanel::ShowMasterAward()
{
    co_await Engine::Wait::RealSeconds{0.2f};
    if (m_IsFirstComplete) {
        SetActive(lblMasterHint.Resolve(*this), true);
        SetActive(lblFirstComplete.Resolve(*this), false);
        Guarded("SetAwardItem", [this] { SetAwardItem(); });
    }
    co_await Engine::Wait::RealSeconds{1.8f};
    // Checked after the last wait, right before the event, so the return is published once even if
    // another run got there first.
    if (m_Returned)
        co_return;
    m_Returned = true;
    Guarded("ReturnMainCity", [] { LogicSystem::PublishLogicEvent(LogicTopics::GeReturnMaincity); });
}

// The reward depends on the stars the role has stored for this scene and on its hero. Without a
// stored entry, a scene row, a drop row or an item for the hero, the cell stays hidden.
void UIVictoryPanel::SetAwardItem()
{
    int stars = 0;
    int heroId = 0;
    bool found = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        heroId = role.m_HeroId;
        if (auto it = role.Progress().m_SceneInfo.find(m_SceneId); it != role.Progress().m_SceneInfo.end()) {
            stars = it->second;
            found = true;
        }
    });
    const SceneConfigProvider& scenes = SceneConfigProvider::Instance();
    const Data_SceneConfig* row = scenes.GetSceneConfigById(m_SceneId);
    if (!found || !row)
        return;
    const Data_SceneDropOut* drop = scenes.GetSceneDropOutById(row->GetCompletedRewardId(stars));
    const std::vector<int>* items = drop ? drop->GetRewardItemByHeroId(heroId) : nullptr;
    Engine::Transform* cell = texAward.Resolve(*this);
    if (!items || items->empty() || !cell)
        return;
    cell->GetGameObject().SetActive(true);
    // Only the first item is shown, with the first count; an empty count list gives 0. drop cannot
    // be null here, because items was taken from it.
    const int count = drop->m_ItemCountList.empty() ? 0 : drop->m_ItemCountList.front();
    QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Victory, &cell->GetGameObject(), items->front(), count);
}

void UIVictoryPanel::SetStarCondition(Ui::UILabel* label, const Data_SceneConfig* row, int index, bool completed,
                                      Ui::UISprite* star)
{
    std::string text;
    // Leaves before the star or label is touched when there is no text for this index. The star
    // then keeps the sprite that ShowStars gave it just before the call.
    if (!row || !UISceneIntroduce::StarConditionText(*row, index, text))
        return;
    // The label markup sets a fulfilled condition in the colour 17c700, underlined; an open one
    // keeps the label's own colour.
    if (completed)
        text = "[17c700][u]" + text + "[-]";
    if (star)
        star->SetSpriteName(completed ? UISceneIntroduce::c_BrightStar : UISceneIntroduce::c_AshStar);
    if (label)
        label->SetText(text);
}
