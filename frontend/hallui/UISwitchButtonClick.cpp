/*
 * Flips a pair of overlapping children between two states on each click. Collect gathers widgets
 * and tweens into weak lists once, from OnStart or from an earlier click, and OnClick then works
 * on those lists alone. The toggle sets the direction of all tweens in a click, so it changes only
 * after the last of them has started.
 */
#include "frontend/hallui/UISwitchButtonClick.h"

#include <algorithm>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"

namespace {

template <class T>
std::vector<Engine::ObjectRef<T>> Refs(const std::vector<T*>& found)
{
    return {found.begin(), found.end()};
}

std::vector<Engine::ObjectRef<Ui::UITweener>> TweensOn(Engine::Transform* node)
{
    if (!node)
        return {};
    return Refs(node->GetGameObject().GetComponents<Ui::UITweener>());
}

std::vector<Engine::ObjectRef<Ui::UIWidget>> WidgetsUnder(Engine::Transform* node)
{
    if (!node)
        return {};
    return Refs(node->GetGameObject().GetComponentsInChildren<Ui::UIWidget>(true));
}

}

void UISwitchButtonClick::OnStart() { Collect(); }

void UISwitchButtonClick::Collect()
{
    // The lists are never rebuilt, so widgets or tweens added to the children later take no part
    // in the switch.
    if (m_Collected)
        return;
    m_Collected = true;
    Engine::Transform& self = GetTransform();
    // A missing child leads to empty lists, which the playing and the swapping pass over.
    Engine::Transform* child0 = self.ChildCount() > 0 ? self.GetChild(0) : nullptr;
    Engine::Transform* child1 = self.ChildCount() > 1 ? self.GetChild(1) : nullptr;
    widget01 = WidgetsUnder(child0);
    widget02 = WidgetsUnder(child1);
    tweener01 = TweensOn(child0);
    tweener02 = TweensOn(child1);
    buttonTweener01 = TweensOn(button01.Resolve(*this));
    buttonTweener02 = TweensOn(button02.Resolve(*this));
}

void UISwitchButtonClick::OnClick()
{
    Collect();
    Play(buttonTweener01, buttonTweener02);
    SwapDepths();
    Play(tweener01, tweener02);
    // Flipping this any earlier would send the children's tweens the opposite way to the buttons'
    // tweens.
    toggle = !toggle;
}

void UISwitchButtonClick::Play(const Tweens& first, const Tweens& second) const
{
    for (const Tweens* list : {&first, &second})
        for (const auto& ref : *list)
            if (Ui::UITweener* tween = ref.Get())
                tween->Play(!toggle);
}

void UISwitchButtonClick::SwapDepths() const
{
    const std::size_t pairs = std::min(widget01.size(), widget02.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        Ui::UIWidget* a = widget01[i].Get();
        Ui::UIWidget* b = widget02[i].Get();
        // A pair with one widget gone is left alone, as the survivor has no depth to trade.
        if (!a || !b)
            continue;
        // Depths 3 and 7 become 7 and 3, and the next click swaps them back.
        const int depth = a->Depth();
        a->SetDepth(b->Depth());
        b->SetDepth(depth);
    }
}

void UISwitchButtonClick::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnClick", &UISwitchButtonClick::OnClick);
}

void UISwitchButtonClick::ReadFields(Engine::FieldReader& fields)
{
    button01.Read(fields, "button01");
    button02.Read(fields, "button02");
    fields.Read("toggle", toggle);
}
