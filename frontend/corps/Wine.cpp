/*
 * Keeps a button placed relative to a player's character and publishes a logic event with the
 * bound guid when it is clicked. Binding, showing and each frame all go through Follow, which does
 * nothing once the character's reference is empty.
 */
#include "frontend/corps/Wine.h"

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "frontend/toolkitui/OverheadPlacement.h"

std::span<const WidgetPath> Wine::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&Wine::button>(".", WidgetNeed::Required, "button"),
    };
    return s_Widgets;
}

void Wine::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("height", height);
    fields.Read("offset", offset);
}

void Wine::OnInit()
{
    if (Ui::UIButton* cup = button.Resolve(*this))
        cup->onClick.Add([this] { Guarded("DrinkWine", [this] { DrinkWine(); }); });
}

void Wine::SetWineInfo(std::uint64_t guid, Engine::GameObject* playerObj, bool visible)
{
    playerObject = playerObj;
    m_guid = guid;
    GetGameObject().SetActive(visible);
    // Places the cup at once, so it does not wait for the next frame at its former spot.
    Follow();
}

void Wine::DrinkWine()
{
    if (m_guid == 0)
        return;
    LogicSystem::PublishLogicEvent(LogicTopics::GeDrinkWine, m_guid);
}

// Shown again: at its player's place in that very frame.
void Wine::OnShow() { Follow(); }

void Wine::OnFrame() { Follow(); }

void Wine::Follow()
{
    // With the defaults, a player at (10, 0, 5) gives the point (10.2, 4, 5).
    if (Engine::GameObject* player = playerObject.Get())
        OverheadPlacement::Place(GetGameObject().GetTransform(),
                                 player->GetTransform().Position() + Engine::Vector3(offset, height, 0.0f));
}

void Wine::OnUnsubscribe() { UnSubscribe(); }

void Wine::UnSubscribe()
{
    DropSubscriptions();
    // Clearing both turns a later Follow or DrinkWine into a no-op.
    playerObject = nullptr;
    m_guid = 0;
    GetGameObject().SetActive(false);
    Engine::Destroy(&GetGameObject());
}
