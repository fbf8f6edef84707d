/*
 * Runs one fight-score change as a small state machine. OnScoreChange stores the numbers and calls
 * Play, at once or through the delayed LevelUPFinish; Play resets the display and enters Counting.
 * From then on OnFrame drives everything: Count until the target is passed, then Staying, then
 * Flying, then FinishClose back to Idle. The count reads m_MinValue, m_RealValue and m_Interval,
 * which OnScoreChange must have set before Play runs.
 */
#include "frontend/hud/FightScoreChange.h"

#include <cstdlib>
#include <string>

#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Ui/RealTime.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/TweenRotation.h"
#include "Platform/Ui/TweenScale.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

const Engine::Color c_RiseColour(0.0f, 251.0f / 255.0f, 75.0f / 255.0f, 1.0f);
const Engine::Color c_FallColour(1.0f, 0.0f, 0.0f, 1.0f);

// Rewinds as well as plays, because a tween that already ended in an earlier run would otherwise
// stay at its end.
template <class T>
void ReplayAll(Engine::GameObject& root)
{
    for (T* tween : root.GetComponentsInChildren<T>(true)) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void SetActive(Engine::Transform* node, bool active)
{
    if (node)
        node->GetGameObject().SetActive(active);
}

}

// The list is kept by hand, so a new tunable or widget has to be added here or copies get its
// default. Leaving out tempEffect and m_EffectHandOut keeps a copy from recycling the original's
// effect.
FightScoreChange::FightScoreChange(const FightScoreChange& other)
    : WindowBase(other)
    , stayMaxTime(other.stayMaxTime)
    , longTime(other.longTime)
    , shortTime(other.shortTime)
    , criticalValue(other.criticalValue)
    , particleTime(other.particleTime)
    , isFirst(other.isFirst)
    , effect(other.effect)
    , lblTotalScore(other.lblTotalScore)
    , lblScoreChange(other.lblScoreChange)
    , goZhan(other.goZhan)
    , effectGo(other.effectGo)
    , particle(other.particle)
    , endPoint(other.endPoint)
{ }

// The table is static, so the returned span stays valid after the call. As all entries are
// optional, each use of a resolved widget checks for null.
std::span<const WidgetPath> FightScoreChange::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&FightScoreChange::lblTotalScore>("lblTotalScore", WidgetNeed::Optional),
        Widget<&FightScoreChange::lblScoreChange>("lblScoreChange", WidgetNeed::Optional),
        Widget<&FightScoreChange::goZhan>("goZhan", WidgetNeed::Optional),
        Widget<&FightScoreChange::effectGo>("effectGo", WidgetNeed::Optional),
        Widget<&FightScoreChange::particle>("particle", WidgetNeed::Optional),
        Widget<&FightScoreChange::endPoint>("endPoint", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void FightScoreChange::DeclareMethods(Engine::MethodTable& methods)
{
    // The string must match the one OnScoreChange passes to InvokeLater.
    methods.Add("LevelUPFinish", &FightScoreChange::LevelUPFinish);
}

void FightScoreChange::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("stayMaxTime", stayMaxTime);
    fields.Read("longTime", longTime);
    fields.Read("shortTime", shortTime);
    fields.Read("criticalValue", criticalValue);
    fields.Read("particleTime", particleTime);
    fields.Read("isFirst", isFirst);
    fields.Read("effect", effect);
}

void FightScoreChange::OnInit()
{
    Subscribe(GfxTopics::GeFightscoreChange,
              [this](float oldScore, float newScore) { OnScoreChange(oldScore, newScore); });
}

void FightScoreChange::OnScoreChange(float oldScore, float newScore)
{
    // Clearing the held pair first means a delayed LevelUPFinish still pending from an earlier
    // change finds zeros and plays nothing, even if this change is ignored below.
    tempOldScore = 0;
    tempNewScore = 0;
    if (oldScore <= 0.0f || isFirst) {
        isFirst = false;
        return;
    }
    // Both scores are truncated before they are compared, so 100.2 to 100.9 is a difference of 0
    // and plays nothing.
    const int oldValue = static_cast<int>(oldScore);
    const int newValue = static_cast<int>(newScore);
    m_MinValue = static_cast<float>(oldValue);
    m_RealValue = newValue;
    m_Interval = std::abs(oldValue - newValue);
    if (m_Interval == 0)
        return;
    if (UIManager::Instance().IsWindowVisible("LevelUp")) {
        tempOldScore = oldValue;
        tempNewScore = newValue;
        // Each hold plays 1.2 s after it came, with the latest held change.
        InvokeLater("LevelUPFinish", c_LevelUpHoldSeconds);
        return;
    }
    Play(oldValue, newValue);
}

void FightScoreChange::LevelUPFinish()
{
    Guarded("LevelUPFinish", [this] {
        if (tempOldScore > 0 || tempNewScore > 0)
            Play(tempOldScore, tempNewScore);
    });
}

// The parameters give only the opening text and the direction; the amounts counted and shown come
// from the members OnScoreChange filled.
void FightScoreChange::Play(int oldScore, int newScore)
{
    if (Ui::UILabel* total = lblTotalScore.Resolve(*this))
        total->SetText(std::to_string(oldScore));
    // The new total picks the duration, not the size of the change: with the default fields 11
    // counts for 1.5 s and 10 for 0.5 s.
    stayTime = static_cast<float>(m_RealValue) > criticalValue ? longTime : shortTime;
    UIManager& windows = UIManager::Instance();
    // Hiding first restarts a window that is already up. OnHide turns Staying or Flying into Idle,
    // which is why Counting is set only at the end of this method.
    windows.HideWindowByName(c_WindowName);
    windows.ShowWindowByName(c_WindowName);
    Engine::GameObject& root = GetGameObject();
    ReplayAll<Ui::TweenAlpha>(root);
    ReplayAll<Ui::TweenPosition>(root);
    ReplayAll<Ui::TweenScale>(root);
    ReplayAll<Ui::TweenRotation>(root);
    isUp = oldScore < newScore;
    SetActive(goZhan.Resolve(*this), isUp);
    if (Ui::UILabel* change = lblScoreChange.Resolve(*this)) {
        // m_Interval is an absolute value, so the sign is added here: 120 to 100 gives "-20".
        change->SetText((isUp ? "+" : "-") + std::to_string(m_Interval));
        change->SetColor(isUp ? c_RiseColour : c_FallColour);
    }
    // The previous effect goes back before its handle is overwritten, also on a fall, which starts
    // no new one.
    DropEffect();
    Engine::Transform* anchor = effectGo.Resolve(*this);
    if (isUp && !effect.empty() && anchor) {
        if (Engine::GameObject* instance = ResourceSystem::NewObject(effect, stayMaxTime + longTime)) {
            instance->GetTransform().SetPosition(anchor->Position());
            tempEffect = instance;
            m_EffectHandOut = ResourceSystem::HandOutId(instance);
        }
    }
    m_Phase = Phase::Counting;
}

Engine::GameObject* FightScoreChange::Effect() const
{
    Engine::GameObject* instance = tempEffect.Get();
    // The pool may have taken it back and handed it to someone else.
    if (!instance || ResourceSystem::HandOutId(instance) != m_EffectHandOut)
        return nullptr;
    return instance;
}

// Effect() filters out an instance that is no longer this window's, so another user's object is
// never recycled here.
void FightScoreChange::DropEffect()
{
    if (Engine::GameObject* instance = Effect())
        ResourceSystem::RecycleObject(instance);
    tempEffect = nullptr;
    m_EffectHandOut = 0;
}

void FightScoreChange::OnFrame()
{
    switch (m_Phase) {
    case Phase::Idle:
        return;
    case Phase::Counting:
        Count(Ui::RealTime::DeltaTime());
        return;
    case Phase::Staying:
    case Phase::Flying:
        // The two closing phases run on engine time, unlike the count. Time left over at a phase
        // change is dropped, as the next phase sets m_PhaseLeft anew.
        m_PhaseLeft -= Engine::Time::DeltaTime();
        if (m_PhaseLeft > 0.0f)
            return;
        if (m_Phase == Phase::Staying)
            FlyParticle();
        else
            FinishClose();
        return;
    }
}

// Writes the text before it advances, so the first frame shows the old total. From 100 to 130 in
// 1.5 s, a frame of 0.1 s adds about 2; once the value passes 130, the exact target is written.
void FightScoreChange::Count(float realDelta)
{
    Ui::UILabel* total = lblTotalScore.Resolve(*this);
    const int shown = static_cast<int>(m_MinValue);
    // The test is strict, so the target itself is still shown as a normal step. This is why the
    // step without a duration adds 1: 100 + 31 = 131 passes 130.
    const bool done = isUp ? shown > m_RealValue : shown < m_RealValue;
    if (done) {
        m_MinValue = static_cast<float>(m_RealValue);
        if (total)
            total->SetText(std::to_string(m_RealValue));
        StartClose();
        return;
    }
    if (total)
        total->SetText(std::to_string(shown));
    // A count without a duration finishes at the next frame.
    const float step =
        stayTime > 0.0f ? realDelta / stayTime * static_cast<float>(m_Interval) : static_cast<float>(m_Interval) + 1.0f;
    m_MinValue += isUp ? step : -step;
}

void FightScoreChange::StartClose()
{
    m_Phase = Phase::Staying;
    m_PhaseLeft = stayMaxTime;
}

void FightScoreChange::FlyParticle()
{
    Engine::Transform* flyer = particle.Resolve(*this);
    SetActive(flyer, true);
    Engine::Transform* target = endPoint.Resolve(*this);
    if (flyer && target)
        if (auto* tween = flyer->GetGameObject().GetComponent<Ui::TweenPosition>()) {
            tween->SetTo(target->LocalPosition());
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    // The phase advances even without a particle or end point, so the run still reaches its
    // publication.
    m_Phase = Phase::Flying;
    m_PhaseLeft = particleTime;
}

// A restart during Staying or Flying puts the phase back to Counting, so the interrupted close
// never gets here and publishes nothing.
void FightScoreChange::FinishClose()
{
    m_Phase = Phase::Idle;
    SetActive(particle.Resolve(*this), false);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiFightvaluechange);
    UIManager::Instance().HideWindowByName(c_WindowName);
}

void FightScoreChange::OnHide()
{
    // Hiding the window ends a close under way; the effect hides with it.
    if (m_Phase != Phase::Counting)
        m_Phase = Phase::Idle;
    // Only hidden, not recycled: the handle stays, and the next DropEffect returns the instance if
    // it is still ours.
    if (Engine::GameObject* instance = Effect())
        instance->SetActive(false);
}
