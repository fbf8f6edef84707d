/*
 * Switches the hero on a click by cross-fading two panels and two portrait sprites. OnClick
 * advances m_HeroId, then ChangeHeroPanel creates the new panel beside the old one, and
 * ChangePortrait swaps the sprites and blocks further clicks. The order matters, since
 * ChangePortrait reads m_PanelSwitching to learn whether a panel switch will end the change.
 * Either way the end is OnOldTweenFinished, which destroys the old objects and takes clicks again.
 */
#include "frontend/hud/HeroChange.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string_view>

#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/TweenScale.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/hud/HeroPanel.h"

void HeroChange::DeclareMethods(Engine::MethodTable& methods) { methods.Add("OnClick", &HeroChange::OnClick); }

std::span<const WidgetPath> HeroChange::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&HeroChange::qiangshou>("Qiangshou", WidgetNeed::Optional),
        Widget<&HeroChange::swordMan>("SwordMan", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void HeroChange::ReadWindowFields(Engine::FieldReader& fields) { fields.Read("m_HeroPortraitId", m_HeroPortraitId); }

void HeroChange::OnInit() { }

// An object without a collider counts as enabled.
bool HeroChange::Enabled() const
{
    const auto* collider = GetGameObject().GetComponent<Engine::BoxCollider>();
    return !collider || collider->Enabled();
}

void HeroChange::SetColliderEnabled(bool enabled)
{
    if (auto* collider = GetGameObject().GetComponent<Engine::BoxCollider>())
        collider->SetEnabled(enabled);
}

void HeroChange::OnClick()
{
    // Cycles through 1, 2 and 3: from 3, (3 + 1) % 4 is 0, which becomes 1. The length of
    // m_HeroPortraitId plays no part, so the users of the id check it against the list.
    m_HeroId = (m_HeroId + 1) % 4;
    if (m_HeroId == 0)
        m_HeroId = 1;
    ChangeHeroPanel();
    ChangePortrait();
}

// Looks among the siblings and needs both the name and a HeroPanel component; the first match
// wins.
Engine::GameObject* HeroChange::GetHeroPanelById() const
{
    const Engine::Transform* parent = GetGameObject().GetTransform().Parent();
    if (!parent)
        return nullptr;
    for (Engine::Transform* sibling : parent->Children()) {
        Engine::GameObject& object = sibling->GetGameObject();
        if (object.Name() == c_PanelName && object.GetComponent<HeroPanel>())
            return &object;
    }
    return nullptr;
}

void HeroChange::SetPortrait(Engine::GameObject& panel) const
{
    Engine::Transform* child = panel.GetTransform().Find("HeroPortrait");
    Ui::UISprite* sprite = child ? child->GetGameObject().GetComponent<Ui::UISprite>() : nullptr;
    // Ids start at 1 and the list at 0, so hero 1 uses entry 0. For id 0 the cast would wrap to a
    // huge index, which the checks below reject.
    const std::size_t index = static_cast<std::size_t>(m_HeroId - 1);
    if (sprite && m_HeroId >= 1 && index < m_HeroPortraitId.size())
        sprite->SetSpriteName(std::to_string(m_HeroPortraitId[index]));
}

void HeroChange::ChangeHeroPanel()
{
    Engine::Transform* parent = GetGameObject().GetTransform().Parent();
    if (!parent)
        return;
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_PanelTemplate, true);
    // Returning here starts no scale tween, so m_PanelSwitching is not set and the portrait swap
    // alone gives the clicks back.
    if (!original) {
        LogicSystem::LogicErrorLog("HeroChange: no hero panel template {0}", std::string(c_PanelTemplate));
        return;
    }
    // Looked up before the new panel exists, because that one gets the same name and parent and
    // could be found instead.
    Engine::GameObject* old = GetHeroPanelById();
    Engine::GameObject* panel = Engine::Instantiate(*original, parent);
    if (!panel)
        return;
    panel->SetName(c_PanelName);
    SetPortrait(*panel);
    SetHeroPanelTween(old, panel);
}

// The new panel rises 200 units into the rest position while the old one sinks 100 below it, fades
// and shrinks to a tenth in x and y.
void HeroChange::SetHeroPanelTween(Engine::GameObject* oldHeroPanel, Engine::GameObject* newHeroPanel)
{
    const Engine::Vector3 rest = m_HeroPanelOriginalPos;
    if (newHeroPanel) {
        AddTweenAlpha(newHeroPanel, 0.0f, 1.0f, c_Duration);
        AddTweenPos(newHeroPanel, rest - Engine::Vector3(0.0f, 200.0f, 0.0f), rest, c_Duration);
        // The scale does not change from 1 to 1, but this tween's end still finishes the switch,
        // even when there was no old panel.
        AddTweenScale(newHeroPanel, Engine::Vector3::One(), Engine::Vector3::One(), c_Duration);
    }
    if (oldHeroPanel) {
        // Remembered so that OnOldTweenFinished can destroy it after the fade.
        m_OldPanel = oldHeroPanel;
        AddTweenAlpha(oldHeroPanel, 1.0f, 0.0f, c_Duration);
        AddTweenPos(oldHeroPanel, rest, rest - Engine::Vector3(0.0f, 100.0f, 0.0f), c_Duration);
        AddTweenScale(oldHeroPanel, Engine::Vector3::One(), Engine::Vector3(0.1f, 0.1f, 1.0f), c_Duration);
    }
}

// The new bar slides in from 100 units on the right and the old one leaves 200 to the left. No
// tween here reports its end, so the old bar remains until a panel or portrait tween runs
// OnOldTweenFinished.
void HeroChange::SetSkillBarTween(Engine::GameObject* oldSkillBar, Engine::GameObject* newSkillBar)
{
    const Engine::Vector3 rest = m_SkillBarOriginalPos;
    if (newSkillBar) {
        AddTweenAlpha(newSkillBar, 0.0f, 1.0f, c_Duration);
        AddTweenPos(newSkillBar, rest + Engine::Vector3(100.0f, 0.0f, 0.0f), rest, c_Duration);
    }
    if (oldSkillBar) {
        m_OldSkillBar = oldSkillBar;
        AddTweenAlpha(oldSkillBar, 1.0f, 0.0f, c_Duration);
        AddTweenPos(oldSkillBar, rest, rest - Engine::Vector3(200.0f, 0.0f, 0.0f), c_Duration);
    }
}

namespace {

// A fresh tween of its kind in place of the one the object has.
template <class T, class V>
T* ReplaceTween(Engine::GameObject& father, const V& from, const V& to, float duration)
{
    // Removed at once, so a later GetComponent cannot return the old tween, and the finish
    // handlers held by it go too.
    if (T* old = father.GetComponent<T>())
        Engine::DestroyNow(old);
    T* tween = father.AddComponent<T>();
    if (!tween)
        return nullptr;
    tween->SetFrom(from);
    tween->SetTo(to);
    tween->SetDuration(duration);
    // Comes after the range and duration are set, so the object starts from the new start value.
    tween->ResetToBeginning();
    tween->PlayForward();
    return tween;
}

}

void HeroChange::AddTweenAlpha(Engine::GameObject* father, float from, float to, float duration)
{
    if (father)
        ReplaceTween<Ui::TweenAlpha>(*father, from, to, duration);
}

void HeroChange::AddTweenPos(Engine::GameObject* father, const Engine::Vector3& from, const Engine::Vector3& to,
                             float duration)
{
    if (father)
        ReplaceTween<Ui::TweenPosition>(*father, from, to, duration);
}

// Unlike the alpha and position helpers, this one marks a panel switch as under way and hooks its
// end, so calling it makes the button wait for this tween.
void HeroChange::AddTweenScale(Engine::GameObject* father, const Engine::Vector3& from, const Engine::Vector3& to,
                               float duration)
{
    if (!father)
        return;
    Ui::TweenScale* tween = ReplaceTween<Ui::TweenScale>(*father, from, to, duration);
    if (!tween)
        return;
    m_PanelSwitching = true;
    FinishSwitchWhenDone(*tween);
}

void HeroChange::FinishSwitchWhenDone(Ui::UITweener& tween)
{
    // The tween sits on another object and may outlive this window, so the handler holds an
    // ObjectRef and does nothing once the window is gone.
    Engine::ObjectRef<HeroChange> self(this);
    tween.OnFinished().Add(
        [self] {
            if (HeroChange* change = self.Get())
                change->Guarded("OnOldTweenFinished", [change] { change->OnOldTweenFinished(); });
        },
        true);
}

void HeroChange::ChangePortrait()
{
    // Clicks stay blocked during the swap, so a second click cannot start another change on
    // half-faded objects. Each path from here must lead to the collider being enabled again.
    SetColliderEnabled(false);
    Ui::UISprite* q = qiangshou.Resolve(*this);
    Ui::UISprite* s = swordMan.Resolve(*this);
    if (!q || !s) {
        // No swap to wait for: without a panel switch either, the switch
        // takes clicks again at once.
        if (!m_PanelSwitching)
            SetColliderEnabled(true);
        return;
    }
    // Both sprites have to be active, as they are visible together during the cross-fade.
    q->GetGameObject().SetActive(true);
    s->GetGameObject().SetActive(true);
    // The two sprites take turns: when the flag is true, q comes in and s goes out, and the flip
    // at the end reverses this for the next click.
    Ui::UISprite* incoming = m_IsOldPortraitShow ? q : s;
    Ui::UISprite* outgoing = m_IsOldPortraitShow ? s : q;
    SetPortaitTween(&outgoing->GetGameObject(), &incoming->GetGameObject());
    const int count = static_cast<int>(m_HeroPortraitId.size());
    if (count >= m_HeroId) {
        // The button shows the hero after the current one. As ids start at 1, m_HeroId is already
        // the next entry's index: with three portraits, hero 1 gives entry 1, hero 2 entry 2, and
        // hero 3 wraps to entry 0. A list shorter than the id leaves the sprite name alone.
        const int index = m_HeroId == count ? 0 : m_HeroId;
        incoming->SetSpriteName(std::to_string(m_HeroPortraitId[static_cast<std::size_t>(index)]));
    }
    m_IsOldPortraitShow = !m_IsOldPortraitShow;
}

void HeroChange::SetPortaitTween(Engine::GameObject* oldPortrait, Engine::GameObject* newPortait)
{
    const auto play = [](Engine::GameObject& object, float fromAlpha, float toAlpha, const Engine::Vector3& from,
                         const Engine::Vector3& to) -> Ui::TweenPosition* {
        // Begin receives only the target, so the start value is set afterwards and applied at
        // once; otherwise the sprite would first appear where its last swap left it.
        if (Ui::TweenAlpha* fade = Ui::TweenAlpha::Begin(object, c_Duration, toAlpha)) {
            fade->SetFrom(fromAlpha);
            fade->SetCurrentValueToStart();
        }
        Ui::TweenPosition* move = Ui::TweenPosition::Begin(object, c_Duration, to);
        if (move) {
            move->SetFrom(from);
            move->SetCurrentValueToStart();
        }
        return move;
    };
    if (oldPortrait)
        play(*oldPortrait, 1.0f, 0.0f, Engine::Vector3::Zero(), Engine::Vector3(0.0f, -80.0f, 0.0f));
    Ui::TweenPosition* arrival =
        newPortait ? play(*newPortait, 0.0f, 1.0f, Engine::Vector3(0.0f, 80.0f, 0.0f), Engine::Vector3::Zero())
                   : nullptr;
    // A panel switch ends by its own scale tweens.
    if (m_PanelSwitching)
        return;
    // With no tween to wait for, the change is finished directly, or the collider would stay off.
    if (!arrival) {
        OnOldTweenFinished();
        return;
    }
    // Without a panel switch the swap's end gives the switch its clicks back.
    FinishSwitchWhenDone(*arrival);
}

// Both panels' scale tweens are hooked to this, so it may run twice in one switch. The references
// are cleared, so a second run destroys nothing more.
void HeroChange::OnOldTweenFinished()
{
    if (Engine::GameObject* old = m_OldPanel.Get())
        Engine::DestroyNow(old);
    m_OldPanel = nullptr;
    // The bar's subscriptions are dropped with it.
    if (Engine::GameObject* bar = m_OldSkillBar.Get())
        Engine::DestroyNow(bar);
    m_OldSkillBar = nullptr;
    m_PanelSwitching = false;
    SetColliderEnabled(true);
}
