#pragma once
// Position, rotation and scale of a scene object, relative to its parent,
// and its place in the hierarchy.  Every object has exactly one, as its
// first component.  World values are composed from the parents on demand.

#include <cstdint>
#include <string_view>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Math/Matrix4x4.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector3.h"

namespace Engine {

enum class Space : std::uint8_t { Self, World };

namespace Detail {
struct TransformColliders;
}

class Transform final : public Component {
public:
    Transform() = default;
    Transform(const Transform&) = delete;
    ~Transform() override;

    Vector3 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(const Vector3& position) { m_LocalPosition = position, Changed(); }
    Quaternion LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(const Quaternion& rotation) { m_LocalRotation = rotation.Normalized(), Changed(); }
    Vector3 LocalEulerAngles() const { return m_LocalRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { m_LocalRotation = Quaternion::Euler(degrees), Changed(); }
    Vector3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(const Vector3& scale) { m_LocalScale = scale, Changed(); }

    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale, as far as a scale without shear can say.
    Vector3 LossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    void SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward)); }

    // Turns the forward axis towards a world point; nothing happens when the
    // point is where the object is.
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::Up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::Up()) { LookAt(target.Position(), worldUp); }
    void Translate(const Vector3& offset, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);

    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
    // Directions turn only; vectors also scale.
    Vector3 TransformDirection(const Vector3& localDirection) const { return Rotation() * localDirection; }
    Vector3 InverseTransformDirection(const Vector3& worldDirection) const;
    Vector3 TransformVector(const Vector3& localVector) const;
    Vector3 InverseTransformVector(const Vector3& worldVector) const;
    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

    Transform* Parent() const { return m_Parent; }
    // Changes with every change of any transform (main thread).
    static std::uint64_t ChangeStamp() { return s_ChangeStamp; }
    // The transforms whose local pose or parent changed since the last call,
    // each once, in the order of their first change (main thread).  What
    // hangs below them moved with them.  The list is handed over and
    // emptied; a transform destroyed in the meantime is left out.
    static void TakeMoved(std::vector<Transform*>& moved);
    // Moves the object under another (null: to the scene's roots).  With
    // keepWorldPose the object stays where it is in the world; otherwise its
    // local values are kept.  Refused, with an error line, when the new
    // parent is the object itself or one of its descendants, is destroyed,
    // or lives elsewhere (a template's object under a scene object).
    bool SetParent(Transform* parent, bool keepWorldPose = true);
    Transform& Root();
    const Transform& Root() const;
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    // Null, with an error line, for an index out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return m_Children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();

    // The descendant at a path of child names ("a/b/c"), taking the first
    // child of each name, inactive ones included; null when any step misses.
    // An empty path is this transform.
    Transform* Find(std::string_view path) const;
    // The first descendant with that name, depth first in child order.
    Transform* FindDescendant(std::string_view name, bool includeInactive = false) const;

private:
    friend class Detail::World;
    friend class GameObject;
    friend class ObjectTemplate;
    friend struct Detail::TransformColliders;

    void SetWorldPose(const Vector3& position, const Quaternion& rotation, const Vector3& lossyScale);
    void RemoveChild(Transform* child);
    // Adds `change` to the counts below of `from` and of every transform
    // above it.
    static void CountBelow(Transform* from, std::int64_t change);
    // This subtree's colliders leave the counts of its parents (before it is
    // taken from them) or join them (once it hangs below them).
    void LeaveParentsCount() { CountBelow(m_Parent, -std::int64_t(m_IndexedColliders) - m_IndexedBelow); }
    void JoinParentsCount() { CountBelow(m_Parent, std::int64_t(m_IndexedColliders) + m_IndexedBelow); }
    // The local pose or the parent changed.
    void Changed()
    {
        ++s_ChangeStamp;
        if (m_MovedAt == c_NotMoved) {
            m_MovedAt = s_Moved.size();
            s_Moved.push_back(this);
        }
    }

    static constexpr std::size_t c_NotMoved = ~std::size_t(0);

    // Counts every change of any transform's local pose or parent, so that
    // the physics index knows when world poses may have moved.
    static inline std::uint64_t s_ChangeStamp = 0;
    // The transforms changed since the last TakeMoved (null where one was
    // destroyed), each at its m_MovedAt.
    static inline std::vector<Transform*> s_Moved;

    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale = Vector3::One();
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    std::size_t m_MovedAt = c_NotMoved;
    // The colliders the physics index lists on this transform, so that the
    // walk over a moved subtree looks up only the nodes that have some.
    std::uint32_t m_IndexedColliders = 0;
    // The sum of m_IndexedColliders over every transform below this one, so
    // that the walk leaves out the subtrees that hold none.  A change of
    // parent carries the subtree's whole count from the old parents to the
    // new ones.
    std::uint32_t m_IndexedBelow = 0;
};

}
