#include "frontend/toolkitui/OverheadPlacement.h"

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UICamera.h"

namespace OverheadPlacement {

namespace {

// The transform's own division: by 0 gives 0.
float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

Engine::Vector3 SafeDivide(const Engine::Vector3& value, const Engine::Vector3& by)
{
    return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}

}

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
    SetPosition(widget, m_ToUi(Engine::Vector3(screen.x, screen.y, 0.0f)));
}

void Placer::SetPosition(Engine::Transform& widget, const Engine::Vector3& position) const
{
    const Engine::Transform* parent = widget.Parent();
    if (!m_Chain || m_Chain->Parent != parent) {
        m_Chain.emplace();
        m_Chain->Parent = parent;
        int depth = 0;
        for (const Engine::Transform* node = parent; node; node = node->Parent())
            ++depth;
        if (depth <= PlacerChain::c_MaxDepth) {
            m_Chain->Depth = depth;
            for (const Engine::Transform* node = parent; node; node = node->Parent())
                m_Chain->Levels[static_cast<std::size_t>(--depth)] = {
                    Engine::Quaternion::Inverse(node->LocalRotation()), node->LocalPosition(), node->LocalScale()};
        }
    }
    if (m_Chain->Depth < 0) {
        widget.SetPosition(position);
        return;
    }
    // The steps of the transform's SetPosition (the parents' inverse
    // transforms, root first), with each level's inverse rotation taken once.
    Engine::Vector3 point = position;
    for (int i = 0; i < m_Chain->Depth; ++i) {
        const PlacerChain::Level& level = m_Chain->Levels[static_cast<std::size_t>(i)];
        point = SafeDivide(level.InverseRotation * (point - level.Position), level.Scale);
    }
    widget.SetLocalPosition(point);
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
