/*
 * Holds what both monster bars do alike. A derived bar sets the fill values and the countdown on
 * an update; OnFrame then runs the countdown, hides the view at its end and moves the back bar
 * towards the front value. Widgets are resolved at each use, and a missing one skips just its own
 * step.
 */
#include "frontend/hud/MonsterHealthBar.h"

#include <algorithm>
#include <any>
#include <string_view>

#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Math/Vector4.h"

// ---- Both bars ----

MonsterHealthBar::MonsterHealthBar(const MonsterHealthBar& other)
    : WindowBase(other)
    , healthBarView(other.healthBarView)
    , progressBar(other.progressBar)
    , backBlood(other.backBlood)
    , healthVal(other.healthVal)
    , nameValue(other.nameValue)
    , tweens(other.tweens)
    , waitTime(other.waitTime)
    , bloodSpeed(other.bloodSpeed)
{ }

void MonsterHealthBar::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("waitTime", waitTime);
    fields.Read("bloodSpeed", bloodSpeed);
}

// Switches the view node rather than calling for a change to this component's own object.
void MonsterHealthBar::SetActive(bool visible)
{
    if (Engine::Transform* view = healthBarView.Resolve(*this))
        view->GetGameObject().SetActive(visible);
}

bool MonsterHealthBar::IsVisible() const
{
    // The cast is there because Resolve is called on a member that is const inside this method.
    const Engine::Transform* view = const_cast<MonsterHealthBar*>(this)->healthBarView.Resolve(*this);
    return view && view->GetGameObject().ActiveSelf();
}

void MonsterHealthBar::SetName(const std::string& name)
{
    if (Ui::UILabel* label = nameValue.Resolve(*this))
        label->SetText(name);
}

void MonsterHealthBar::SetHealthValueText(std::int32_t cur, std::int32_t max)
{
    SetActive(true);
    if (Ui::UILabel* label = healthVal.Resolve(*this))
        label->SetText(std::to_string(cur) + "/" + std::to_string(max));
}

void MonsterHealthBar::ShakeHealthBar()
{
    Engine::Transform* node = tweens.Resolve(*this);
    if (!node)
        return;
    node->GetGameObject().GetComponents(m_ShakeTweens);
    for (Ui::UITweener* tween : m_ShakeTweens) {
        // Rewinding first lets a new hit restart a shake that is still under way.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

// Moves the node and leaves its active state as it is; a null node is ignored.
void MonsterHealthBar::ActiveView(Engine::Transform* node, const Engine::Vector3& position)
{
    if (node)
        node->SetLocalPosition(position);
}

void MonsterHealthBar::OnFrame()
{
    // Once the value is past the end, CountdownRuns turns false, so the view is not hidden again
    // on each later frame.
    if (CountdownRuns(countdown)) {
        countdown -= Engine::Time::UnscaledDeltaTime();
        if (countdown <= 0.0f)
            SetActive(false);
    }
    StepBackBar();
}

void MonsterHealthBar::StepBackBar()
{
    Ui::UISprite* back = backBlood.Resolve(*this);
    if (foreBloodValue < backBloodValue) {
        // A fixed step per frame, not scaled by time: at 0.008, a drop from 0.75 to 0.25 takes 63
        // frames. The last step may pass the front value slightly; the next frame sets it right
        // below.
        backBloodValue -= bloodSpeed;
        if (back) {
            back->SetDrawRegion({0.0f, 0.0f, backBloodValue, 1.0f});
            back->SetEnabled(backBloodValue > 0.001f);
        }
        return;
    }
    // Reached when the back bar has caught up or the health rose, in which case it jumps to the
    // front value without a slide.
    backBloodValue = foreBloodValue;
    if (back)
        back->SetDrawRegion({0.0f, 0.0f, backBloodValue, 1.0f});
}
