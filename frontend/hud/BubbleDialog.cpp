/*
 * Places a text above a character and removes itself when its time is up. SetWords stores the
 * character and the text, and Follow, called there and on each frame until the end, does the
 * placing.
 */
#include "frontend/hud/BubbleDialog.h"

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/toolkitui/OverheadPlacement.h"

std::span<const WidgetPath> BubbleDialog::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&BubbleDialog::words>("Words", WidgetNeed::Required, "words"),
    };
    return s_Widgets;
}

void BubbleDialog::SetWords(Engine::GameObject* character, const std::string& text)
{
    playerObject = character;
    if (Ui::UILabel* label = words.Resolve(*this))
        label->SetText(Ui::Markup::Escape(text));
    // Places the bubble right away instead of leaving it at its old position until the next frame.
    Follow();
}

void BubbleDialog::Disappear()
{
    // Hides the bubble at once, whenever the destruction itself takes effect.
    GetGameObject().SetActive(false);
    Engine::Destroy(&GetGameObject());
}

void BubbleDialog::OnFrame()
{
    // Two seconds of game time from the first frame.
    if (m_Started)
        m_Age += Engine::Time::DeltaTime();
    m_Started = true;
    if (m_Age >= c_LifeSeconds) {
        Disappear();
        return;
    }
    Follow();
}

void BubbleDialog::Follow()
{
    // The reference is looked up anew on each call because the character can be destroyed while
    // the bubble lives.
    Engine::GameObject* character = playerObject.Get();
    if (!character)
        return;
    OverheadPlacement::Place(GetGameObject().GetTransform(),
                             character->GetTransform().Position() + Engine::Vector3(offset, height, 0.0f));
}
