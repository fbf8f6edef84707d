/*
 * Turns one health update into a bar of stacked layers. OnInit collects the layer sprites,
 * subscribes to the event by name and hides the bar. Each event then passes through
 * OnMasterHealthValues, which checks the types, to UpdateHealthBar, which works out the layer in
 * use and how full it is. That leaves foreBloodValue and backBloodValue for the base class, whose
 * OnFrame drains the back bar and hides the view when the countdown ends.
 */
#include "frontend/hud/MasterMonsterHealthBar.h"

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
#include "frontend/hud/MonsterHealthBar.h"
#include "frontend/hud/SmallMonsterHealthBar.h"

namespace {

// The type of a value as a log line names it.
std::string TypeOf(const std::any& value)
{
    if (!value.has_value())
        return "nothing";
    if (value.type() == typeid(std::int32_t))
        return "int";
    if (value.type() == typeid(std::string))
        return "text";
    return value.type().name();
}

}

// The small bar's link, the sprites, the layer count and the subscription are not copied: OnInit
// finds or makes the copy's own, and the layer count starts from its default.
MasterMonsterHealthBar::MasterMonsterHealthBar(const MasterMonsterHealthBar& other)
    : MonsterHealthBar(other)
    , itemNum(other.itemNum)
{ }

std::span<const WidgetPath> MasterMonsterHealthBar::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&MasterMonsterHealthBar::healthBarView>("Master/View", WidgetNeed::Required, "healthBarView"),
        Widget<&MasterMonsterHealthBar::progressBar>("Master/View/Progress", WidgetNeed::Optional, "progressBar"),
        Widget<&MasterMonsterHealthBar::backBlood>("Master/View/Back", WidgetNeed::Optional, "backBlood"),
        Widget<&MasterMonsterHealthBar::healthVal>("Master/View/Health", WidgetNeed::Optional, "healthVal"),
        Widget<&MasterMonsterHealthBar::nameValue>("Master/View/Name", WidgetNeed::Optional, "nameValue"),
        Widget<&MasterMonsterHealthBar::itemNum>("Master/View/Layers", WidgetNeed::Optional, "itemNum"),
        Widget<&MasterMonsterHealthBar::tweens>("Master/View", WidgetNeed::Optional, "tweens"),
    };
    return s_Widgets;
}

void MasterMonsterHealthBar::OnInit()
{
    // A link that was set beforehand is kept; otherwise the small bar is looked up on this same
    // object.
    if (!smallHealthBar.Get())
        smallHealthBar = GetGameObject().GetComponent<SmallMonsterHealthBar>();
    // Emptied first so that a second OnInit does not list the sprites twice. Children without a
    // sprite are skipped, so an index here counts sprites, not children.
    bloods.clear();
    if (Engine::Transform* list = GetTransform().Find("Master/View/Bloods")) {
        for (int i = 0; i < list->ChildCount(); ++i)
            if (auto* sprite = list->GetChild(i)->GetGameObject().GetComponent<Ui::UISprite>())
                bloods.emplace_back(sprite);
    }
    if (!progressBar.Resolve(*this))
        Engine::Console::LogError("Can Not Find HealthBar");
    // Drops an earlier subscription before adding the new one, or one event would be handled
    // twice.
    m_ByName.Clear();
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    // By name, for its values come from scene stories and rooms: the handler
    // checks them and names what it refused.
    m_ByName.Add(channel, channel.SubscribeValues(
                              GfxTopics::GeMasterMonsterHealthbar.NameText(),
                              GfxTopics::GeMasterMonsterHealthbar.GroupText(), [this](const ObjectArray& values) {
                                  Guarded("ge_master_monster_healthbar", [&] { OnMasterHealthValues(values); });
                              }));
    SetActive(false);
}

bool MasterMonsterHealthBar::OnMasterHealthValues(const ObjectArray& values)
{
    constexpr std::size_t c_Count = 5;
    const auto isInt = [&](std::size_t i) { return values[i].type() == typeid(std::int32_t); };
    // The size is tested first, so the reads by index that follow stay inside the array.
    const bool fits = values.size() == c_Count && isInt(0) && isInt(1) && isInt(2) &&
                      values[3].type() == typeid(std::string) && isInt(4);
    if (!fits) {
        std::string got;
        for (const std::any& value : values)
            got += (got.empty() ? "" : ", ") + TypeOf(value);
        LogicSystem::LogicErrorLog("MasterMonsterHealthBar: ge_master_monster_healthbar refused: wants (int, int, "
                                   "int, text, int), got ({0})",
                                   MakeArgs(got));
        return false;
    }
    // The casts cannot throw after the check above, and the name is passed by reference without a
    // copy.
    UpdateHealthBar(std::any_cast<std::int32_t>(values[0]), std::any_cast<std::int32_t>(values[1]),
                    std::any_cast<std::int32_t>(values[2]), std::any_cast<const std::string&>(values[3]),
                    std::any_cast<std::int32_t>(values[4]));
    return true;
}

void MasterMonsterHealthBar::UpdateHealthBar(std::int32_t cur, std::int32_t max, std::int32_t change,
                                             const std::string& name, std::int32_t layers)
{
    if (SmallMonsterHealthBar* small = smallHealthBar.Get())
        small->SetActive(false);
    SetName(name);
    SetActive(true);
    ShakeHealthBar();
    SetHealthValueText(cur, max);
    // Each update restarts the full wait, so the bar stays up while hits keep coming.
    countdown = waitTime;
    m_Index = layers;
    // Guards the division below. The name, the text and the shake are already done, while the bars
    // keep their earlier values.
    if (layers < 1)
        return;
    // Health per layer, rounded down: 1000 over 5 layers gives 200. Fewer health points than
    // layers would give 0 and a division by zero below.
    const std::int32_t p = max / layers;
    if (p < 1)
        return;
    // Index of the layer in use, counted from 0. With p = 200, cur = 450 gives 2; cur = 400 gives
    // 2 - 1 = 1, since an exact multiple is a full lower layer and not an empty upper one; cur = 0
    // gives -1, which inUse raises to 0.
    const std::int32_t a = cur / p - (cur % p == 0 ? 1 : 0);
    const std::int32_t inUse = std::max(a, 0);
    // The part of the current layer still filled: 450 - 2 * 200 = 50 of 200 gives 0.25, and 400
    // gives 1.0.
    foreBloodValue = cur < 1 ? 0.0f : static_cast<float>(cur - inUse * p) / static_cast<float>(p);
    // A loss comes as a negative change, so cur - change is the health before the hit: 450 with
    // -100 gives (550 - 400) / 200 = 0.75. A hit that crossed a layer would exceed 1 and is
    // clamped to a full back bar.
    backBloodValue = std::clamp(static_cast<float>(cur - change - inUse * p) / static_cast<float>(p), 0.0f, 1.0f);
    // A layer beyond the sprites (integer division leaves cur above
    // layers * p, or the layout has fewer sprites than layers) takes the
    // last sprite for the foreground.
    const int sprites = static_cast<int>(bloods.size());
    if (Ui::UIProgressBar* bar = progressBar.Resolve(*this)) {
        if (sprites > 0)
            bar->SetForegroundWidget(bloods[static_cast<std::size_t>(std::min(inUse, sprites - 1))].Get());
        bar->SetValue(foreBloodValue);
    }
    int shown = 0;
    if (a >= 0) {
        shown = a < m_Index ? a : 0;
        Ui::UISprite* back = backBlood.Resolve(*this);
        // The back bar goes one depth below the layer shown, so that the drained part appears
        // behind that layer's own sprite.
        if (back && shown < sprites)
            if (Ui::UISprite* layer = bloods[static_cast<std::size_t>(shown)].Get())
                back->SetDepth(layer->Depth() - 1);
        // Layers up to the one shown stay on and the spent ones above go off: at 450 of 1000,
        // sprites 0 to 2 are on and the counter reads " x 3".
        for (int i = 0; i < sprites; ++i)
            if (Ui::UISprite* layer = bloods[static_cast<std::size_t>(i)].Get())
                layer->GetGameObject().SetActive(i <= shown);
    }
    if (Ui::UILabel* label = itemNum.Resolve(*this))
        label->SetText(cur < 1 ? std::string("Dead") : " x " + std::to_string(shown + 1));
}
