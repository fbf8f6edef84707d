/*
 * Declares a map window whose flag position is computed by a pure static function, apart from the
 * widgets it is applied to.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class Collider;
}

class FieldMapManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "FieldMapUI";
    // World length that spans the whole picture on both axes. FlagPosition divides by it, so
    // changing it rescales the flag's movement.
    static constexpr float c_FieldSize = 128.0f;

    FieldMapManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    FieldMapManager(const FieldMapManager& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void GuideItemClick(Engine::GameObject* go);
    void ShowPlayerMapFlag();
    // The flag's local position on a w × h map for a player at world x, z,
    // c being half the flag sprite's height.
    static Engine::Vector3 FlagPosition(float w, float h, float px, float pz, float c);
    Engine::GameObject* CurrentPlayerMapFlag() const { return currentPlayerMapFlag.Get(); }

    Ui::WidgetRef<Engine::Transform> guideGrid;
    Ui::WidgetRef<Engine::Transform> guideItem;
    Ui::WidgetRef<Engine::Transform> map;
    Ui::WidgetRef<Engine::Transform> playerMapFlag;

protected:
    void OnShow() override;
    void OnFrame() override;

private:
    // Empty until ShowPlayerMapFlag makes the copy; playerMapFlag stays the untouched template.
    Engine::ObjectRef<Engine::GameObject> currentPlayerMapFlag;
    // Set once the guide widgets are found, even if the copy then fails, so that copy is not tried
    // again.
    bool m_GuideMade = false;
};
