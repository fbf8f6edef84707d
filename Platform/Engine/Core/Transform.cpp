/*
 * Composes world poses by walking from a transform up its parents, and turns world values given by
 * callers back into local ones by undoing the same steps. Each pose write ends in Changed(), which
 * raises a shared stamp and puts the transform once on a shared list that TakeMoved hands over.
 * SetParent relinks a node: it reads the world pose, carries the subtree's collider count to the
 * new parents, updates the child and root lists, restores the pose, and only then lets the World
 * refresh the active state, which may run hooks.
 */
#include "Platform/Engine/Core/Transform.h"

#include <algorithm>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/ParentStamp.h"
#include "Platform/Engine/Core/World.h"

namespace Engine {

namespace {

// A zero scale has no inverse, so the axis collapses to 0 instead of spreading infinity or NaN
// through the pose. A world scale of (4, 3, 1) under a parent scale of (2, 0, 1) gives (2, 0, 1).
float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

Vector3 SafeDivide(const Vector3& value, const Vector3& by)
{
    return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}

bool IsActiveForSearch(const GameObject& object)
{
    // Outside the scene World::RefreshHierarchy does nothing, so the object's own flag is the one
    // to go by. FindDescendant asks at each level on its way down, which covers the parents as
    // well.
    return object.IsInScene() ? object.ActiveInHierarchy() : object.ActiveSelf();
}

// Raised by SetParent for scene objects only. A refused move or a new sibling order leaves it as
// it was.
std::uint64_t s_ParentStamp = 0;

}

std::uint64_t ParentStamp() { return s_ParentStamp; }

Transform::~Transform()
{
    // The entry becomes null instead of being erased, because the other listed transforms remember
    // their own index in m_MovedAt.
    if (m_MovedAt != c_NotMoved && m_MovedAt < s_Moved.size() && s_Moved[m_MovedAt] == this)
        s_Moved[m_MovedAt] = nullptr;
}

void Transform::CountBelow(Transform* from, std::int64_t change)
{
    if (change == 0)
        return;
    // The sum is done in signed 64 bits so that a negative change works on the unsigned count: 5
    // with a change of -2 becomes 3. A null start, the parent of a root, changes nothing.
    for (Transform* node = from; node; node = node->m_Parent)
        node->m_IndexedBelow = static_cast<std::uint32_t>(std::int64_t(node->m_IndexedBelow) + change);
}

void Transform::TakeMoved(std::vector<Transform*>& moved)
{
    moved.clear();
    // The swap leaves the caller's emptied vector behind as the next list, so a caller passing the
    // same vector each time reuses its memory.
    moved.swap(s_Moved);
    std::erase(moved, nullptr);
    // Without this reset Changed() would take these transforms for listed ones and never list them
    // again.
    for (Transform* transform : moved)
        transform->m_MovedAt = c_NotMoved;
}

Vector3 Transform::Position() const
{
    // Each step applies one parent's scale, then rotation, then position. A local (1, 0, 0) under
    // an unrotated parent at (5, 0, 0) with scale 2 becomes (7, 0, 0).
    Vector3 position = m_LocalPosition;
    for (const Transform* node = m_Parent; node; node = node->m_Parent)
        position = node->m_LocalRotation * Vector3::Scale(node->m_LocalScale, position) + node->m_LocalPosition;
    return position;
}

void Transform::SetPosition(const Vector3& position)
{
    // A local position is expressed in the parent's space, so it is the parent's inverse that
    // applies, not this transform's own.
    m_LocalPosition = m_Parent ? m_Parent->InverseTransformPoint(position) : position;
    Changed();
}

Quaternion Transform::Rotation() const
{
    Quaternion rotation = m_LocalRotation;
    // Parents multiply from the left, the outermost last; quaternion products do not commute.
    for (const Transform* node = m_Parent; node; node = node->m_Parent)
        rotation = node->m_LocalRotation * rotation;
    return rotation;
}

void Transform::SetRotation(const Quaternion& rotation)
{
    // Solves parent * local = rotation for local. Normalizing keeps rounding errors from building
    // up over repeated turns.
    Quaternion local = m_Parent ? Quaternion::Inverse(m_Parent->Rotation()) * rotation : rotation;
    m_LocalRotation = local.Normalized();
    Changed();
}

Vector3 Transform::LossyScale() const
{
    Vector3 scale = m_LocalScale;
    // Scales multiply axis by axis and the rotations between them are ignored, so under a turned
    // child of an unevenly scaled parent the result is an approximation.
    for (const Transform* node = m_Parent; node; node = node->m_Parent)
        scale = Vector3::Scale(node->m_LocalScale, scale);
    return scale;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation)
{
    // The position does not depend on the object's own rotation, so neither call disturbs the
    // other. The change stamp rises twice, but the transform is listed once.
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp)
{
    Vector3 direction = worldPoint - Position();
    // A direction this short has no usable heading. Comparing squares avoids a square root.
    if (direction.SqrMagnitude() < Mathf::Epsilon * Mathf::Epsilon)
        return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Translate(const Vector3& offset, Space relativeTo)
{
    // A Self offset is turned but not scaled, so moving by (0, 0, 1) covers one world unit along
    // the forward axis whatever the object's scale.
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo)
{
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes and needs no parents; multiplying
    // on the left turns about the world axes, and SetRotation converts the result back to local.
    if (relativeTo == Space::Self)
        m_LocalRotation = (m_LocalRotation * turn).Normalized(), Changed();
    else
        SetRotation(turn * Rotation());
}

Vector3 Transform::TransformPoint(const Vector3& localPoint) const
{
    Vector3 point = m_LocalRotation * Vector3::Scale(m_LocalScale, localPoint) + m_LocalPosition;
    return m_Parent ? m_Parent->TransformPoint(point) : point;
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const
{
    // The outermost parent is undone first. Each level then takes away position, rotation and
    // scale in the reverse of TransformPoint's order: world (7, 0, 0) under a parent at (5, 0, 0)
    // with scale 2 becomes (1, 0, 0).
    Vector3 point = m_Parent ? m_Parent->InverseTransformPoint(worldPoint) : worldPoint;
    return SafeDivide(Quaternion::Inverse(m_LocalRotation) * (point - m_LocalPosition), m_LocalScale);
}

Vector3 Transform::InverseTransformDirection(const Vector3& worldDirection) const
{
    return Quaternion::Inverse(Rotation()) * worldDirection;
}

Vector3 Transform::TransformVector(const Vector3& localVector) const
{
    // Same as TransformPoint but without the positions, since a vector has no place.
    Vector3 vector = m_LocalRotation * Vector3::Scale(m_LocalScale, localVector);
    return m_Parent ? m_Parent->TransformVector(vector) : vector;
}

Vector3 Transform::InverseTransformVector(const Vector3& worldVector) const
{
    Vector3 vector = m_Parent ? m_Parent->InverseTransformVector(worldVector) : worldVector;
    return SafeDivide(Quaternion::Inverse(m_LocalRotation) * vector, m_LocalScale);
}

Matrix4x4 Transform::LocalToWorldMatrix() const
{
    Matrix4x4 local = Matrix4x4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
    // The parent's matrix stands on the left, so the local step applies first. The product keeps
    // the shear that LossyScale cannot express.
    return m_Parent ? m_Parent->LocalToWorldMatrix() * local : local;
}

void Transform::SetWorldPose(const Vector3& position, const Quaternion& rotation, const Vector3& lossyScale)
{
    if (!m_Parent) {
        m_LocalPosition = position;
        m_LocalRotation = rotation.Normalized();
        m_LocalScale = lossyScale;
        Changed();
        return;
    }
    // Each local value is solved against the parent's present world pose, so the parent must
    // already be linked and in place. A world scale of 6 under a parent scale of 2 gives a local
    // 3.
    m_LocalRotation = (Quaternion::Inverse(m_Parent->Rotation()) * rotation).Normalized();
    m_LocalPosition = m_Parent->InverseTransformPoint(position);
    m_LocalScale = SafeDivide(lossyScale, m_Parent->LossyScale());
    Changed();
}

bool Transform::SetParent(Transform* parent, bool keepWorldPose)
{
    GameObject& self = GetGameObject();
    // Asking for the present parent succeeds without touching sibling order, pose or stamps.
    if (parent == m_Parent)
        return true;
    if (self.IsDestroyed() || self.m_Destroying) {
        Console::LogError("SetParent '" + self.Name() + "': the object is destroyed");
        return false;
    }
    if (parent) {
        GameObject& newParent = parent->GetGameObject();
        // A loop in the parent links would keep every walk up the hierarchy from ending.
        if (parent == this || parent->IsChildOf(*this)) {
            Console::LogError("SetParent '" + self.Name() + "': cannot go under itself or its descendant '" +
                              newParent.Name() + "'");
            return false;
        }
        if (newParent.IsDestroyed() || newParent.m_Destroying) {
            Console::LogError("SetParent '" + self.Name() + "': the new parent '" + newParent.Name() +
                              "' is destroyed");
            return false;
        }
        if (newParent.IsInScene() != self.IsInScene()) {
            Console::LogError("SetParent '" + self.Name() +
                              "': a scene object and a template's object cannot be joined");
            return false;
        }
    }
    // The world pose and the kept flag are read while the old parent is still linked; after the
    // relink they would describe the new place.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();
    bool kept = self.IsKeptAcrossSceneLoads();
    auto& world = Detail::World::Instance();
    // Works through m_Parent, so it must come before the new parent is set, just as
    // JoinParentsCount must come after.
    LeaveParentsCount();
    if (m_Parent)
        m_Parent->RemoveChild(this);
    else if (self.IsInScene())
        world.RemoveRoot(self);
    m_Parent = parent;
    JoinParentsCount();
    // A copy being assembled outside the scene changes nothing that hangs in it.
    if (self.IsInScene())
        ++s_ParentStamp;
    Changed();
    if (parent) {
        parent->m_Children.push_back(this);
        self.m_Kept = false;
    } else if (self.IsInScene()) {
        // An object taken out of a kept tree stays kept, as it was.
        world.AddRoot(self, kept);
    }
    // Restored before the refresh below, so that hooks already see the final pose.
    if (keepWorldPose)
        SetWorldPose(position, rotation, scale);
    // Comes last because it may run hooks, which can move or destroy objects again; by now links,
    // counts and pose agree.
    world.RefreshHierarchy(self);
    return true;
}

Transform& Transform::Root()
{
    Transform* node = this;
    while (node->m_Parent)
        node = node->m_Parent;
    return *node;
}

const Transform& Transform::Root() const
{
    const Transform* node = this;
    while (node->m_Parent)
        node = node->m_Parent;
    return *node;
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    // The walk starts at this transform itself, so a transform counts as a child of itself.
    for (const Transform* node = this; node; node = node->m_Parent)
        if (node == &ancestor)
            return true;
    return false;
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= ChildCount()) {
        Console::LogError("GetChild " + std::to_string(index) + " of '" + Name() + "': it has " +
                          std::to_string(ChildCount()) + " children");
        return nullptr;
    }
    return m_Children[static_cast<std::size_t>(index)];
}

void Transform::RemoveChild(Transform* child)
{
    auto it = std::find(m_Children.begin(), m_Children.end(), child);
    if (it != m_Children.end())
        m_Children.erase(it);
}

int Transform::SiblingIndex() const
{
    const GameObject& self = GetGameObject();
    if (m_Parent) {
        auto it = std::find(m_Parent->m_Children.begin(), m_Parent->m_Children.end(), this);
        return static_cast<int>(it - m_Parent->m_Children.begin());
    }
    // A parentless object outside the scene has no siblings to be counted among.
    if (!self.IsInScene())
        return 0;
    const auto& roots = Detail::World::Instance().Roots();
    auto it = std::find(roots.begin(), roots.end(), &self);
    return static_cast<int>(it - roots.begin());
}

namespace {

template <class T>
void MoveWithin(std::vector<T*>& items, T* item, int index)
{
    auto it = std::find(items.begin(), items.end(), item);
    if (it == items.end())
        return;
    // Taking the item out first makes the index mean its place in the finished list: moving A to 2
    // in [A, B, C, D] gives [B, C, A, D]. Anything past the end, such as 9, clamps to 3, the last
    // place.
    items.erase(it);
    std::size_t target = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(items.size())));
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(target), item);
}

}

void Transform::SetSiblingIndex(int index)
{
    if (m_Parent) {
        MoveWithin(m_Parent->m_Children, this, index);
        return;
    }
    GameObject& self = GetGameObject();
    if (self.IsInScene())
        MoveWithin(Detail::World::Instance().Roots(), &self, index);
}

void Transform::SetAsLastSibling()
{
    // The count is one too many once the item has been taken out, and MoveWithin clamps it to the
    // end.
    SetSiblingIndex(m_Parent ? m_Parent->ChildCount() : static_cast<int>(Detail::World::Instance().Roots().size()));
}

void Transform::DetachChildren()
{
    // A copy, because each SetParent removes the child from m_Children.
    std::vector<Transform*> children = m_Children;
    for (Transform* child : children)
        child->SetParent(nullptr, true);
}

Transform* Transform::Find(std::string_view path) const
{
    const Transform* node = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty steps are skipped, so "a//b/" finds the same as "a/b".
        if (step.empty())
            continue;
        const Transform* next = nullptr;
        for (const Transform* child : node->m_Children) {
            // The first child of that name is final: if the rest of the path fails below it, a
            // later sibling with the same name is not tried.
            if (child->GetGameObject().Name() == step) {
                next = child;
                break;
            }
        }
        if (!next)
            return nullptr;
        node = next;
    }
    return const_cast<Transform*>(node);
}

Transform* Transform::FindDescendant(std::string_view name, bool includeInactive) const
{
    for (Transform* child : m_Children) {
        const GameObject& object = child->GetGameObject();
        // An inactive child hides everything below it, not just itself.
        if (!includeInactive && !IsActiveForSearch(object))
            continue;
        if (object.Name() == name)
            return child;
        if (Transform* found = child->FindDescendant(name, includeInactive))
            return found;
    }
    return nullptr;
}

}
