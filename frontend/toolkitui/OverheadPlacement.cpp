#include "frontend/toolkitui/OverheadPlacement.h"

#include <bit>
#include <cmath>
#include <cstdint>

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

bool IsFiniteAndNonZero(float value) { return value != 0.0f && std::isfinite(value); }

bool IsFiniteAndNonZero(const Engine::Vector3& value)
{
    return IsFiniteAndNonZero(value.x) && IsFiniteAndNonZero(value.y) && IsFiniteAndNonZero(value.z);
}

bool IsTranslationOnly(const PlacerChain::Level& level)
{
    const Engine::Quaternion& q = level.InverseRotation;
    return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f && level.Scale == Engine::Vector3::One();
}

bool SameBits(const Engine::Vector3& a, const Engine::Vector3& b)
{
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
           std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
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
            for (const Engine::Transform* node = parent; node; node = node->Parent()) {
                PlacerChain::Level& level = m_Chain->Levels[static_cast<std::size_t>(--depth)];
                level = {Engine::Quaternion::Inverse(node->LocalRotation()), node->LocalPosition(), node->LocalScale()};
                level.TranslationOnly = IsTranslationOnly(level);
            }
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
        const Engine::Vector3 moved = point - level.Position;
        // Rotating by no rotation adds signed zeros and dividing by 1 keeps
        // the value, so for finite non-zero components the step's result is
        // the difference itself, to the bit; zeros (whose sign the additions
        // may flip), infinities and NaNs take the whole step.
        if (level.TranslationOnly && IsFiniteAndNonZero(moved)) {
            point = moved;
            continue;
        }
        point = SafeDivide(level.InverseRotation * moved, level.Scale);
    }
    // A widget already there is not marked as moved: the physics step then
    // does not walk its subtree.
    if (SameBits(widget.LocalPosition(), point))
        return;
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
