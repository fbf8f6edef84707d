/*
 * Points the player at a control with either a hand or a text bubble and one indicator, by
 * switching widgets that a path table binds to fields. Initialisation hooks the hand's tween, so
 * that its end restarts the hand's animations for as long as the loop flag is set. Widgets are
 * resolved again at each use and a null result is passed over, so calls on an absent widget do
 * nothing.
 */
#include "frontend/toolkitui/UIGuideHandScript.h"

#include <cmath>

#include "GfxLogicBridge/LogicSystem.h"

#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "Platform/Ui/UITweener.h"

namespace {

// Takes the result of Resolve as it comes: a null widget is skipped, so callers need no check of
// their own.
template <class T>
void SetObjectActive(T* widget, bool active)
{
    if (widget)
        widget->GetGameObject().SetActive(active);
}

}

std::span<const WidgetPath> UIGuideHandScript::WidgetPaths() const
{
    // The table must be static, because the returned span only points at the entries and a local
    // array would be gone on return.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UIGuideHandScript::handGuide>("handGuide", WidgetNeed::Required),
        Widget<&UIGuideHandScript::textGuide>("textGuide", WidgetNeed::Required),
        Widget<&UIGuideHandScript::textLabel>("textGuide/textLabel", WidgetNeed::Required),
        Widget<&UIGuideHandScript::Bg>("textGuide/Bg", WidgetNeed::Required),
        Widget<&UIGuideHandScript::indicator0>("indicatorObj/0", WidgetNeed::Required),
        Widget<&UIGuideHandScript::indicator1>("indicatorObj/1", WidgetNeed::Required),
        Widget<&UIGuideHandScript::indicator2>("indicatorObj/2", WidgetNeed::Required),
        Widget<&UIGuideHandScript::indicator3>("indicatorObj/3", WidgetNeed::Required),
        Widget<&UIGuideHandScript::indicator4>("indicatorObj/4", WidgetNeed::Required),
        Widget<&UIGuideHandScript::indicator5>("indicatorObj/5", WidgetNeed::Required),
        Widget<&UIGuideHandScript::indicator6>("indicatorObj/6", WidgetNeed::Required),
        Widget<&UIGuideHandScript::indicator7>("indicatorObj/7", WidgetNeed::Required),
        Widget<&UIGuideHandScript::spSkillIcon>("spSkillIcon", WidgetNeed::Optional),
        Widget<&UIGuideHandScript::texture>("texture", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void UIGuideHandScript::OnInit()
{
    Ui::UISprite* hand = handGuide.Resolve(*this);
    if (!hand)
        return;
    // One tweener on the hand's own object signals the end, although the handler restarts those on
    // child objects too.
    if (auto* tween = hand->GetGameObject().GetComponent<Ui::UITweener>())
        tween->OnFinished().Add([this] { Guarded("OnTweenHandFinished", [this] { OnTweenHandFinished(); }); });
}

std::array<Engine::Transform*, UIGuideHandScript::c_IndicatorCount> UIGuideHandScript::Indicators()
{
    // The slot in the array is the indicator's number, which SetIndicator uses as its index, so
    // the order must hold. Entries can be null.
    return {indicator0.Resolve(*this), indicator1.Resolve(*this), indicator2.Resolve(*this), indicator3.Resolve(*this),
            indicator4.Resolve(*this), indicator5.Resolve(*this), indicator6.Resolve(*this), indicator7.Resolve(*this)};
}

void UIGuideHandScript::SetBubble(bool withLabelAndBackground)
{
    SetObjectActive(handGuide.Resolve(*this), false);
    SetObjectActive(textGuide.Resolve(*this), true);
    SetObjectActive(textLabel.Resolve(*this), withLabelAndBackground);
    SetObjectActive(Bg.Resolve(*this), withLabelAndBackground);
}

void UIGuideHandScript::SetIndicator(int index)
{
    // 8 is one past the last slot, so it has to be tested before the range check, which would
    // reject it.
    if (index == 8) {
        SetObjectActive(handGuide.Resolve(*this), true);
        SetObjectActive(textGuide.Resolve(*this), false);
        return;
    }
    if (index < 0 || index >= c_IndicatorCount)
        return;
    // Index 5 passes true; index 6 passes false, leaving textGuide on with its label and
    // background off.
    SetBubble(index <= 5);
    const auto indicators = Indicators();
    // All go off first, so that the indicator of an earlier call does not stay beside the new one.
    for (Engine::Transform* indicator : indicators)
        SetObjectActive(indicator, false);
    SetObjectActive(indicators[static_cast<std::size_t>(index)], true);
}

void UIGuideHandScript::SetText(const std::string& text)
{
    if (Ui::UILabel* label = textLabel.Resolve(*this))
        label->SetText(text);
}

void UIGuideHandScript::SkillStyle(std::shared_ptr<Engine::SpriteAtlas> atlas, const std::string& spriteName)
{
    // The loop is ended before the icon is looked up, so it stops even where the optional icon is
    // absent.
    m_NeedLoop = false;
    Ui::UISprite* icon = spSkillIcon.Resolve(*this);
    if (!icon)
        return;
    icon->GetGameObject().SetActive(true);
    icon->SetAtlas(std::move(atlas));
    icon->SetSpriteName(spriteName);
}

void UIGuideHandScript::OnTweenHandFinished()
{
    if (!m_NeedLoop)
        return;
    Ui::UISprite* hand = handGuide.Resolve(*this);
    if (!hand)
        return;
    for (Ui::UITweener* tween : hand->GetGameObject().GetComponentsInChildren<Ui::UITweener>(true)) {
        // Reset comes before play, since a tween standing at its end has nothing left to play
        // forward.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void UIGuideHandScript::CutTexture(Engine::GameObject* target)
{
    Ui::UITexture* overlay = texture.Resolve(*this);
    if (!overlay || !target)
        return;
    overlay->GetGameObject().SetActive(true);
    int width = 0;
    int height = 0;
    const auto* sprite = target->GetComponent<Ui::UISprite>();
    // One zero side is enough to reject the sprite: 0 by 40 falls through to the collider, whose
    // size is cut to whole units (99.8 becomes 99). With neither, the overlay is set to 0 by 0.
    if (sprite && sprite->Width() != 0 && sprite->Height() != 0) {
        width = sprite->Width();
        height = sprite->Height();
    } else if (const auto* box = target->GetComponent<Engine::BoxCollider>()) {
        width = static_cast<int>(std::trunc(box->Size().x));
        height = static_cast<int>(std::trunc(box->Size().y));
    }
    if (auto picture = Engine::Resources::Load<Engine::Texture>(c_CutTexturePath))
        overlay->SetMainTexture(std::move(picture));
    else
        LogicSystem::LogicErrorLog("UIGuideHandScript: no picture \"{0}\"", std::string(c_CutTexturePath));
    overlay->SetDimensions(width, height);
}
