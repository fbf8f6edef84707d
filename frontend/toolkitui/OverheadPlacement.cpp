#include "frontend/toolkitui/OverheadPlacement.h"

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UICamera.h"

namespace OverheadPlacement {

std::optional<Placer> Placer::Now()
{
    Engine::Camera* scene = Engine::Camera::Main();
    Engine::Camera* ui = Ui::UICamera::MainCamera();
    if (!scene || !ui)
        return std::nullopt;
    return Placer(*scene, *ui);
}

void Placer::Place(Engine::Transform& widget, const Engine::Vector3& anchor) const
{
    const Engine::Vector3 screen = m_ToScreen(anchor);
    widget.SetPosition(m_ToUi(Engine::Vector3(screen.x, screen.y, 0.0f)));
}

bool Place(Engine::Transform& widget, const Engine::Vector3& anchor)
{
    Engine::Camera* scene = Engine::Camera::Main();
    Engine::Camera* ui = Ui::UICamera::MainCamera();
    if (!scene || !ui)
        return false;
    const Engine::Vector3 screen = scene->WorldToScreenPoint(anchor);
    widget.SetPosition(ui->ScreenToWorldPoint(Engine::Vector3(screen.x, screen.y, 0.0f)));
    return true;
}

}
