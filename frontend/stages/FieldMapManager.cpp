/*
 * Shows a field map with a flag that follows the player, plus one guide entry that sends the
 * player to a fixed place. OnShow makes the guide entry once, and its click queues the move and
 * hides the window. OnFrame places the flag, which is a copy of the template flag made when first
 * needed.
 */
#include "frontend/stages/FieldMapManager.h"

#include <charconv>

#include "Client/World/WorldSystem.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITexture.h"
#include "frontend/stages/StageWindowHelpers.h"
#include "frontend/toolkitui/MainCityTopTween.h"
#include "frontend/toolkitui/MapTip.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> FieldMapManager::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&FieldMapManager::map>("Map", WidgetNeed::Required, "map"),
        Widget<&FieldMapManager::playerMapFlag>("Map/PlayerFlag", WidgetNeed::Optional, "playerMapFlag"),
        Widget<&FieldMapManager::guideGrid>("Guide/Grid", WidgetNeed::Optional, "guideGrid"),
        Widget<&FieldMapManager::guideItem>("Guide/Item", WidgetNeed::Optional, "guideItem"),
    };
    return s_Widgets;
}

void FieldMapManager::OnShow()
{
    // The flag is set only after both widgets resolve, so a show without them leaves the guide to
    // be made on a later show.
    if (m_GuideMade)
        return;
    Engine::Transform* grid = guideGrid.Resolve(*this);
    Engine::Transform* item = guideItem.Resolve(*this);
    if (!grid || !item)
        return;
    m_GuideMade = true;
    if (Engine::GameObject* entry = CopyUnder(*item, *grid))
        OnClick(*entry,
                [this](Engine::GameObject* go) { Guarded("GuideItemClick", [this, go] { GuideItemClick(go); }); });
}

void FieldMapManager::GuideItemClick(Engine::GameObject* go)
{
    (void)go;
    // The move is queued for the logic side, not run here. The action captures nothing, so hiding
    // the window right after does not affect it.
    LogicSystem::QueueLogicActionWithDelegation(
        MyAction<>([] { WorldSystem::Instance().Missions().PlayerSelfMove(ScriptRuntime::Vector3(10.0f, 159.0f, 24.0f)); }), {});
    UIManager::Instance().HideWindowByName(c_WindowName);
}

// Maps 0 to c_FieldSize onto a picture centred on its local origin. With w and h of 512 and c of
// 10, a player at x 64, z 64 gives (0, 10), and at x 128, z 0 gives (256, -246). Nothing is
// clamped, so a player outside that range puts the flag off the picture.
Engine::Vector3 FieldMapManager::FlagPosition(float w, float h, float px, float pz, float c)
{
    return Engine::Vector3(w * (px / c_FieldSize - 0.5f), h * (pz / c_FieldSize - 0.5f) + c, 0.0f);
}

void FieldMapManager::OnFrame() { ShowPlayerMapFlag(); }

void FieldMapManager::ShowPlayerMapFlag()
{
    Engine::GameObject* player = LogicSystem::PlayerSelf();
    Engine::Transform* picture = map.Resolve(*this);
    Engine::Transform* flag = playerMapFlag.Resolve(*this);
    auto* texture = picture ? picture->GetGameObject().GetComponent<Ui::UITexture>() : nullptr;
    // With any of these missing the frame is skipped and an existing flag stays where it was.
    if (!player || !picture || !flag || !texture)
        return;
    const Engine::Vector3 position = player->GetTransform().Position();
    Engine::GameObject* current = currentPlayerMapFlag.Get();
    // The copy is made under the map, so its local position is measured in map space. It is made
    // again if the reference no longer yields an object.
    if (!current) {
        current = Engine::Instantiate(flag->GetGameObject(), picture);
        if (!current)
            return;
        current->SetActive(true);
        currentPlayerMapFlag = current;
    }
    // The height comes from the template flag; without a sprite the flag is not raised.
    const auto* sprite = flag->GetGameObject().GetComponent<Ui::UISprite>();
    const float c = sprite ? static_cast<float>(sprite->Height()) * 0.5f : 0.0f;
    current->GetTransform().SetLocalPosition(FlagPosition(
        static_cast<float>(texture->Width()), static_cast<float>(texture->Height()), position.x, position.z, c));
    current->GetTransform().SetLocalEulerAngles(Engine::Vector3(0.0f, 0.0f, 90.0f));
}
