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

namespace {

constexpr std::string_view c_MasterTopic = "ge_master_monster_healthbar";
constexpr std::string_view c_MasterGroup = "ui";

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

void MonsterHealthBar::SetActive(bool visible)
{
    if (Engine::Transform* view = healthBarView.Resolve(*this))
        view->GetGameObject().SetActive(visible);
}

bool MonsterHealthBar::IsVisible() const
{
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
    for (Ui::UITweener* tween : node->GetGameObject().GetComponents<Ui::UITweener>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void MonsterHealthBar::ActiveView(Engine::Transform* node, const Engine::Vector3& position)
{
    if (node)
        node->SetLocalPosition(position);
}

void MonsterHealthBar::OnFrame()
{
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
        backBloodValue -= bloodSpeed;
        if (back) {
            back->SetDrawRegion({0.0f, 0.0f, backBloodValue, 1.0f});
            back->SetEnabled(backBloodValue > 0.001f);
        }
        return;
    }
    backBloodValue = foreBloodValue;
    if (back)
        back->SetDrawRegion({0.0f, 0.0f, backBloodValue, 1.0f});
}

// ---- The small bar ----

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
        LogSystem::Error("Can Not Find HealthBar");
    // Hidden from the start, so that an update right after the bar is made
    // is not hidden by its first frame.
    SetActive(false);
}

void SmallMonsterHealthBar::SetLable(const std::string& text)
{
    if (Ui::UILabel* label = healthState.Resolve(*this))
        label->SetText(text);
}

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
    SetLable(foreBloodValue <= 0.0f ? "Dead" : "x1");
}

// ---- The master bar ----

MasterMonsterHealthBar::MasterMonsterHealthBar(const MasterMonsterHealthBar& other)
    : MonsterHealthBar(other)
    , itemNum(other.itemNum)
{ }

std::span<const WidgetPath> MasterMonsterHealthBar::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&MasterMonsterHealthBar::healthBarView>("Master/View", WidgetNeed::Required, "healthBarView"),
        Widget<&MasterMonsterHealthBar::progressBar>("Master/View/Progress", WidgetNeed::Required, "progressBar"),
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
    if (!smallHealthBar.Get())
        smallHealthBar = GetGameObject().GetComponent<SmallMonsterHealthBar>();
    bloods.clear();
    if (Engine::Transform* list = GetTransform().Find("Master/View/Bloods")) {
        for (int i = 0; i < list->ChildCount(); ++i)
            if (auto* sprite = list->GetChild(i)->GetGameObject().GetComponent<Ui::UISprite>())
                bloods.emplace_back(sprite);
    }
    m_ByName.Clear();
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    m_ByName.Add(channel, channel.SubscribeValues(std::string(c_MasterTopic), std::string(c_MasterGroup),
                                                  [this](const ObjectArray& values) {
                                                      Guarded(c_MasterTopic, [&] { OnMasterHealthValues(values); });
                                                  }));
    SetActive(false);
}

bool MasterMonsterHealthBar::OnMasterHealthValues(const ObjectArray& values)
{
    constexpr std::size_t c_Count = 5;
    const auto isInt = [&](std::size_t i) { return values[i].type() == typeid(std::int32_t); };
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
    countdown = waitTime;
    m_Index = layers;
    if (layers < 1)
        return;
    const std::int32_t p = max / layers;
    if (p < 1)
        return;
    const std::int32_t a = cur / p - (cur % p == 0 ? 1 : 0);
    const std::int32_t inUse = std::max(a, 0);
    foreBloodValue = cur < 1 ? 0.0f : static_cast<float>(cur - inUse * p) / static_cast<float>(p);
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
        if (back && shown < sprites)
            if (Ui::UISprite* layer = bloods[static_cast<std::size_t>(shown)].Get())
                back->SetDepth(layer->Depth() - 1);
        for (int i = 0; i < sprites; ++i)
            if (Ui::UISprite* layer = bloods[static_cast<std::size_t>(i)].Get())
                layer->GetGameObject().SetActive(i <= shown);
    }
    if (Ui::UILabel* label = itemNum.Resolve(*this))
        label->SetText(cur < 1 ? std::string("Dead") : " x " + std::to_string(shown + 1));
}
