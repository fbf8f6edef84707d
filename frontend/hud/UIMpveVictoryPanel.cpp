/*
 * Plays the multi-player result: the rows first, then a view picked by the kind of stage. The
 * topic handler checks the payload, and InitVictoryPanel fills the trial labels or stores the
 * battle level before it opens the window. OnFrame steps rows, stars and return; the end of the
 * rows leads to TransLeftToRight, which asks the scene again and starts the trial slide, the star
 * routine or just the return. m_StarIndex is the star routine's whole on/off state: at c_StarCount
 * it is idle.
 */
#include "frontend/hud/UIMpveVictoryPanel.h"

#include <algorithm>
#include <any>
#include <string>

#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/TweenScale.h"
#include "frontend/hud/MPVEprogress.h"
#include "frontend/hud/PveStageScene.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// Gives null instead of throwing when the value holds another type. The pointer leads into the any
// itself, so it is good only as long as that argument lives.
const std::int32_t* IntOf(const std::any& value) { return std::any_cast<std::int32_t>(&value); }

}

// ---- MPVEprogress

// ---- UIMpveVictoryPanel

std::span<const WidgetPath> UIMpveVictoryPanel::WidgetPaths() const
{
    // Only the row template, the grid and the button are needed in each kind of stage. The views,
    // labels and stars belong to some stages only, so they are optional and each use checks for
    // null.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UIMpveVictoryPanel::goItemLabel>("Templates/Row", WidgetNeed::Required),
        Widget<&UIMpveVictoryPanel::goEffectTitle>("Templates/TitleEffect", WidgetNeed::Optional),
        Widget<&UIMpveVictoryPanel::goEffectInfo>("Templates/InfoEffect", WidgetNeed::Optional),
        Widget<&UIMpveVictoryPanel::goEffectStar>("Templates/StarEffect", WidgetNeed::Optional),
        Widget<&UIMpveVictoryPanel::gridForInfo>("ScrollView/CombatInfo/Grid", WidgetNeed::Required),
        Widget<&UIMpveVictoryPanel::goTitle>("Title", WidgetNeed::Optional),
        Widget<&UIMpveVictoryPanel::goForShiLian>("ShiLian", WidgetNeed::Optional),
        Widget<&UIMpveVictoryPanel::lblBest>("ShiLian/Best", WidgetNeed::Optional),
        Widget<&UIMpveVictoryPanel::lblCurrent>("ShiLian/Current", WidgetNeed::Optional),
        Widget<&UIMpveVictoryPanel::progressBar>("ShiLian/Bar", WidgetNeed::Optional),
        Widget<&UIMpveVictoryPanel::goForOther>("Other", WidgetNeed::Optional),
        Widget<&UIMpveVictoryPanel::spStar0>("Other/Star0", WidgetNeed::Optional),
        Widget<&UIMpveVictoryPanel::spStar1>("Other/Star1", WidgetNeed::Optional),
        Widget<&UIMpveVictoryPanel::spStar2>("Other/Star2", WidgetNeed::Optional),
        Widget<&UIMpveVictoryPanel::spStar3>("Other/Star3", WidgetNeed::Optional),
        Widget<&UIMpveVictoryPanel::spStar4>("Other/Star4", WidgetNeed::Optional),
        Widget<&UIMpveVictoryPanel::m_Button>("Button", WidgetNeed::Required),
    };
    return s_Widgets;
}

// Maps an index to its star widget. Callers pass 0 to 4; the default case serves 4 and keeps a
// reference returned on every path.
Ui::WidgetRef<Ui::UISprite>& UIMpveVictoryPanel::Star(int index)
{
    switch (index) {
    case 0:
        return spStar0;
    case 1:
        return spStar1;
    case 2:
        return spStar2;
    case 3:
        return spStar3;
    default:
        return spStar4;
    }
}

void UIMpveVictoryPanel::OnInit()
{
    Subscribe(GfxTopics::GeMpveTollgateSucceed, [this](const std::any& maxHit, const std::any& beHit,
                                                       const std::any& died, const std::any& time,
                                                       const std::any& level) {
        const std::int32_t* a = IntOf(maxHit);
        const std::int32_t* b = IntOf(beHit);
        const std::int32_t* c = IntOf(died);
        const std::int32_t* d = IntOf(time);
        const std::int32_t* e = IntOf(level);
        // One argument of the wrong type refuses the whole result, so the panel does not open with
        // part of its values.
        if (!a || !b || !c || !d || !e) {
            LogicSystem::LogicLog("UIMpveVictoryPanel: ge_mpve_tollgate_succeed refused: it takes five 32-bit ints");
            return;
        }
        InitVictoryPanel(*a, *b, *c, *d, *e);
    });
    if (Ui::UIButton* button = m_Button.Resolve(*this))
        button->onClick.Add([this] { Guarded("ClickToMainCity", [this] { ClickToMainCity(); }); });
}

void UIMpveVictoryPanel::InitVictoryPanel(std::int32_t maxHit, std::int32_t beHittTimes, std::int32_t diedTimes,
                                          std::int32_t time, std::int32_t battleLevel)
{
    m_Rows.SetValues({maxHit, beHittTimes, diedTimes, time});
    const IPveStageScene& scene = PveStageScene::Get();
    if (scene.IsAttemptScene()) {
        Engine::GameObject* window = UIManager::Instance().GetWindowGoByName("MPVEprogress");
        // The counts are read from the progress window's component at this moment. Without that
        // window or component the labels and the bar keep what they had, and the panel still
        // opens.
        if (MPVEprogress* progress = window ? window->GetComponent<MPVEprogress>() : nullptr) {
            const std::string max = "/" + std::to_string(progress->max);
            // The stored best can lag behind the run just finished, so the larger of the two is
            // shown. With best 7, current 9 and max 10 both labels read 9/10 and the bar stands at
            // 0.9; the float casts matter there, as integer division would give 0.
            if (Ui::UILabel* label = lblBest.Resolve(*this))
                label->SetText(std::to_string(std::max(progress->best, progress->current)) + max);
            if (Ui::UILabel* label = lblCurrent.Resolve(*this))
                label->SetText(std::to_string(progress->current) + max);
            // A trial without a maximum shows an empty bar.
            if (Ui::UIProgressBar* bar = progressBar.Resolve(*this))
                bar->SetValue(progress->max > 0
                                  ? static_cast<float>(progress->current) / static_cast<float>(progress->max)
                                  : 0.0f);
        }
    } else if (scene.IsPlatformDefense() || scene.IsMobaScene()) {
        // Read by StepStars alone, which runs only in these two kinds of stage.
        m_BattleLevel = battleLevel;
    }
    UIManager::Instance().ShowWindowByName(c_WindowName);
}

void UIMpveVictoryPanel::OnShow()
{
    // The title effect gets one try in the panel's life: the flag is set before the lookups, so a
    // missing title or template is not tried again at the next show.
    if (!m_TitleShown) {
        m_TitleShown = true;
        Engine::Transform* title = goTitle.Resolve(*this);
        Engine::Transform* effect = goEffectTitle.Resolve(*this);
        if (title && effect)
            m_Rows.AddEffect(&effect->GetGameObject(), title->Position());
    }
    MpveResultRows::StopAttack();
}

void UIMpveVictoryPanel::OnHide()
{
    m_Rows.ClearEffects();
    // The star routine stops with the panel.  The return only waits while
    // the panel is hidden: dropped, a panel shown again in the star view
    // would leave the player no way back.
    m_StarIndex = c_StarCount;
}

void UIMpveVictoryPanel::OnFrame()
{
    const float dt = Engine::Time::UnscaledDeltaTime();
    Engine::Transform* row = goItemLabel.Resolve(*this);
    Engine::Transform* effect = goEffectInfo.Resolve(*this);
    m_Rows.StepRows(dt, row ? &row->GetGameObject() : nullptr, gridForInfo.Resolve(*this),
                    effect ? &effect->GetGameObject() : nullptr,
                    [this] { Guarded("OnShowInfoFinished", [this] { OnShowInfoFinished(); }); });
    // Placed after StepRows, so a star view opened by its callback can light the first star in the
    // same frame.
    StepStars(dt);
    m_Rows.StepReturn(dt);
}

void UIMpveVictoryPanel::OnShowInfoFinished() { TransLeftToRight(); }

void UIMpveVictoryPanel::TransLeftToRight()
{
    const IPveStageScene& scene = PveStageScene::Get();
    Engine::Transform* trial = goForShiLian.Resolve(*this);
    Engine::Transform* other = goForOther.Resolve(*this);
    // The trial view itself is part of the condition: a trial stage without it falls through to
    // the branches below instead of stopping with no return armed.
    if (scene.IsAttemptScene() && trial) {
        trial->GetGameObject().SetActive(true);
        if (other)
            other->GetGameObject().SetActive(false);
        const Engine::Vector3 at = trial->LocalPosition();
        Ui::TweenPosition* tween = Ui::TweenPosition::Begin(trial->GetGameObject(), MpveResultRows::c_SlideSeconds,
                                                            {at.x + 426.0f, at.y, 0.0f});
        // With no tween there is no callback to wait for, so the click and the return are enabled
        // at once.
        if (!tween) {
            OnLeft2RightFinished();
            return;
        }
        tween->OnFinished().Set([this] { Guarded("OnLeft2RightFinished", [this] { OnLeft2RightFinished(); }); }, true);
        return;
    }
    if (scene.IsPlatformDefense() || scene.IsMobaScene()) {
        if (trial)
            trial->GetGameObject().SetActive(false);
        if (other)
            other->GetGameObject().SetActive(true);
        // Index 0 with no wait starts the star routine at the next StepStars. The return is armed
        // now rather than after the last star: with the default step five stars take about 1.6 s
        // from first to last, well within its 5 s.
        m_StarIndex = 0;
        m_StarWait = 0.0f;
        m_Rows.ArmReturn();
        return;
    }
    // Any other multi-player stage: the button and the return, so that the
    // player is never left without a way back.
    m_Rows.SetCanClick(true);
    m_Rows.ArmReturn();
}

// Ends the trial slide: the finished tween is removed from the view, and only now do the click and
// the return become active, so the player cannot leave halfway through the slide.
void UIMpveVictoryPanel::OnLeft2RightFinished()
{
    if (Engine::Transform* trial = goForShiLian.Resolve(*this))
        if (Ui::TweenPosition* tween = trial->GetGameObject().GetComponent<Ui::TweenPosition>())
            Engine::Destroy(tween);
    m_Rows.SetCanClick(true);
    m_Rows.ArmReturn();
}

void UIMpveVictoryPanel::StepStars(float dt)
{
    if (m_StarIndex >= c_StarCount)
        return;
    // The frame that uses up the wait lights nothing; the next one does. With a step of 0.4 s and
    // frames of 0.15 s, a star follows the one before it on the fourth frame.
    if (m_StarWait > 0.0f) {
        m_StarWait -= dt;
        return;
    }
    // Skipped indices take no time; a lit star waits the step.
    for (; m_StarIndex < c_StarCount; ++m_StarIndex) {
        Ui::UISprite* star = Star(m_StarIndex).Resolve(*this);
        // Indices from the battle level up stay unlit. Level 3 lights 0, 1 and 2, then passes 3
        // and 4 in one call and leaves the index at 5, which ends the routine. A level of 0 or
        // less lights none, and one above 5 lights all five.
        if (!star || m_StarIndex >= m_BattleLevel)
            continue;
        star->SetSpriteName("da-xing-xing1");
        Ui::TweenScale::Begin(star->GetGameObject(), DurationForStar, ScaleOfToForStar);
        // Called as the scaling starts, not when it ends, so the effect appears together with the
        // star. It needs the index before it is raised.
        OnShowStarFinished(m_StarIndex);
        // The return below skips the loop's own increment, so the index is raised here; otherwise
        // the same star would be lit again after each wait.
        m_StarIndex += 1;
        m_StarWait = StarStep;
        return;
    }
}

void UIMpveVictoryPanel::OnShowStarFinished(int index)
{
    Engine::Transform* effect = goEffectStar.Resolve(*this);
    if (!effect)
        return;
    Ui::UISprite* star = Star(index).Resolve(*this);
    // The effect appears at the star's place, or at the template's own position when the star
    // cannot be resolved.
    const Engine::Vector3 at = star ? star->GetTransform().Position() : effect->Position();
    m_Rows.AddEffect(&effect->GetGameObject(), at);
    m_StarFinishedCount += 1;
}

// The button is connected from OnInit on, so a click can arrive at any stage; it is handed to
// m_Rows, which SetCanClick tells when clicking is open.
void UIMpveVictoryPanel::ClickToMainCity() { m_Rows.Click(); }
