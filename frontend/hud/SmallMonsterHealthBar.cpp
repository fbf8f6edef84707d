/*
 * Drives the health bar of small monsters from a topic that carries current health, maximum,
 * change and name. UpdateHealthBar hides the master bar, shows this one, restarts the countdown
 * and then sets the text, the bar and the state label. SetProgressValue turns the numbers into the
 * front and back fractions, which it stores in members of the base class. Widgets are resolved
 * when they are used, and a missing label or progress bar is skipped.
 */
#include "frontend/hud/SmallMonsterHealthBar.h"

#include <algorithm>
#include <any>
#include <string_view>

#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Math/Vector4.h"
#include "frontend/hud/MasterMonsterHealthBar.h"
#include "frontend/hud/MonsterHealthBar.h"

// masterHealthBar is not copied; OnInit then looks it up on the copy's own object.
SmallMonsterHealthBar::SmallMonsterHealthBar(const SmallMonsterHealthBar& other)
    : MonsterHealthBar(other)
    , healthState(other.healthState)
{ }

std::span<const WidgetPath> SmallMonsterHealthBar::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&SmallMonsterHealthBar::healthBarView>("Small/View", WidgetNeed::Required, "healthBarView"),
        Widget<&SmallMonsterHealthBar::progressBar>("Small/View/Progress", WidgetNeed::Optional, "progressBar"),
        Widget<&SmallMonsterHealthBar::backBlood>("Small/View/Back", WidgetNeed::Optional, "backBlood"),
        Widget<&SmallMonsterHealthBar::healthVal>("Small/View/Health", WidgetNeed::Optional, "healthVal"),
        Widget<&SmallMonsterHealthBar::nameValue>("Small/View/Name", WidgetNeed::Optional, "nameValue"),
        Widget<&SmallMonsterHealthBar::healthState>("Small/View/State", WidgetNeed::Optional, "healthState"),
        Widget<&SmallMonsterHealthBar::tweens>("Small/View", WidgetNeed::Optional, "tweens"),
    };
    return s_Widgets;
}

void SmallMonsterHealthBar::OnInit()
{
    if (!masterHealthBar.Get())
        masterHealthBar = GetGameObject().GetComponent<MasterMonsterHealthBar>();
    Subscribe(GfxTopics::GeSmallMonsterHealthbar,
              [this](std::int32_t cur, std::int32_t max, std::int32_t change, const std::string& name) {
                  UpdateHealthBar(cur, max, change, name);
              });
    if (!progressBar.Resolve(*this))
        Engine::Console::LogError("Can Not Find HealthBar");
    // Hidden from the start, so that an update right after the bar is made
    // is not hidden by its first frame.
    SetActive(false);
}

void SmallMonsterHealthBar::SetLable(const std::string& text)
{
    if (Ui::UILabel* label = healthState.Resolve(*this))
        label->SetText(text);
}

// change is signed and cur already includes it, so cur - change is the health before it: cur 60,
// max 100, change -20 gives 0.6 in front and 0.8 behind. A zero max keeps the old fractions, as
// the division would have no usable result.
void SmallMonsterHealthBar::SetProgressValue(std::int32_t cur, std::int32_t max, std::int32_t change)
{
    if (max == 0)
        return;
    foreBloodValue = static_cast<float>(cur) / static_cast<float>(max);
    backBloodValue = static_cast<float>(cur - change) / static_cast<float>(max);
}

void SmallMonsterHealthBar::UpdateHealthBar(std::int32_t cur, std::int32_t max, std::int32_t change,
                                            const std::string& name)
{
    if (!healthBarView.Resolve(*this))
        return;
    if (MasterMonsterHealthBar* master = masterHealthBar.Get())
        master->SetActive(false);
    SetName(name);
    SetActive(true);
    ShakeHealthBar();
    // Restarted before the checks on max, so an update without usable numbers still shows the name
    // for a full wait.
    countdown = waitTime;
    if (max == 0)
        return;
    SetProgressValue(cur, max, change);
    if (max < 1)
        return;
    SetHealthValueText(cur, max);
    Ui::UIProgressBar* bar = progressBar.Resolve(*this);
    if (!bar)
        return;
    bar->SetValue(foreBloodValue);
    // Zero or less reads as dead: cur 0 gives "Dead", while cur 1 of 100 gives 0.01 and "x1".
    SetLable(foreBloodValue <= 0.0f ? "Dead" : "x1");
}
