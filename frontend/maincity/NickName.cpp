/*
 * Keeps a name label above a character. SetPlayerGameObjectAndNickName stores the character, and
 * OnFrame then refreshes the label's visibility and position from it. After Reset there is no
 * character, so OnFrame changes nothing until a new one is set.
 */
#include "frontend/maincity/NickName.h"

#include <string>

#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/toolkitui/OverheadPlacement.h"

std::span<const WidgetPath> NickName::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&NickName::m_Label>(".", WidgetNeed::Required),
    };
    return s_Widgets;
}

void NickName::ReadWindowFields(Engine::FieldReader& fields) { fields.Read("height", height); }

void NickName::StartForShow()
{
    // Dropping first keeps a repeated show from leaving two handlers on the same topic.
    DropSubscriptions();
    Subscribe(GfxTopics::GeUiUnsubscribe, [this] { UnSubscribe(); });
}

void NickName::SetPlayerGameObjectAndNickName(Engine::GameObject* character, std::optional<std::string_view> nickname,
                                              float r, float g, float b, float a, bool hide)
{
    needHide = hide;
    playergo = character;
    characterContr = character ? character->GetComponent<Engine::CharacterController>() : nullptr;
    // Without a nickname, the text, the colour and nicklabel stay as they were; an empty string is
    // still a name and clears the text.
    if (nickname) {
        if (Ui::UILabel* label = m_Label.Resolve(*this)) {
            label->SetText(std::string(*nickname));
            label->SetColor(Engine::Color(r, g, b, a));
            nicklabel = label;
        }
    }
    // Applied at once, so the label does not wait for the next frame to take up the new
    // character's state and place.
    UpdateVisibility();
    Place();
}

void NickName::Reset()
{
    playergo = nullptr;
    characterContr = nullptr;
    nicklabel = nullptr;
    m_Anchor.reset();
    DropSubscriptions();
}

void NickName::SetLabelText(std::string_view text)
{
    if (Ui::UILabel* label = m_Label.Resolve(*this))
        label->SetText(std::string(text));
}

void NickName::UnSubscribe()
{
    DropSubscriptions();
    // Gone from the screen at once; the object itself goes at the end of the
    // frame, once this handler has returned.
    GetGameObject().SetActive(false);
    Engine::Destroy(&GetGameObject());
}

void NickName::OnFrame()
{
    UpdateVisibility();
    Place();
}

void NickName::UpdateVisibility()
{
    // With needHide false the label's enabled state is not touched at all. Otherwise it follows
    // the character's own active flag, but only while label, character and controller are all
    // present.
    if (!needHide)
        return;
    Ui::UILabel* label = nicklabel.Get();
    Engine::GameObject* character = playergo.Get();
    if (!label || !character || !characterContr.Get())
        return;
    label->SetEnabled(character->ActiveSelf());
}

void NickName::Place()
{
    Engine::GameObject* character = playergo.Get();
    if (!character)
        return;
    // A character at (3, 0, 5) with height 2 gives the anchor (3, 2, 5). When the character is
    // gone, the last anchor stays until Reset.
    m_Anchor = character->GetTransform().Position() + Engine::Vector3(0.0f, height, 0.0f);
    OverheadPlacement::Place(GetGameObject().GetTransform(), *m_Anchor);
}
