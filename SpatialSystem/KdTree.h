#pragma once
// The tree of a scene's space objects as discs in (x, z), rebuilt from
// scratch on every spatial tick.  Queries find the objects whose disc
// touches or overlaps the query circle: squared centre distance at most
// (radius + range)^2.  A visitor gets that squared distance and the
// object's snapshot as of the build.
//
// One build or one query at a time: a visitor must not query the same tree.

#include <cstdint>
#include <type_traits>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "SpatialSystem/ISpaceObject.h"
#include "SpatialSystem/KdTreeBuild.h"
#include "SpatialSystem/KdTreeNode.h"
#include "SpatialSystem/KdTreeObject.h"

class KdTree {
public:
    using Vector3 = ScriptRuntime::Vector3;

    KdTree();

    void Build(const std::vector<ISpaceObject*>& objs);
    // The tree then answers every query with nothing.
    void Clear() { m_ObjectNum = 0; }

    // Around obj's current position; obj itself is found when it is in the tree.
    void Query(const ISpaceObject& obj, float range, const MyAction<float, const KdTreeObject&>& visitor);
    void Query(const Vector3& pos, float range, const MyAction<float, const KdTreeObject&>& visitor);
    // Stops at the first visitor call that returns false.
    void Query(const Vector3& pos, float range, const MyFunc<float, const KdTreeObject&, bool>& visitor);

    // The same search with any callable; one that returns bool stops the
    // search by returning false.
    template <class F>
    void QueryWith(const Vector3& pos, float range, F&& visitor);

    std::int32_t GetObjectNum() const { return m_ObjectNum; }
    std::int32_t GetMaxNodeNum() const { return m_MaxNodeNum; }
    const KdTreeObject& GetObject(std::int32_t i) const { return m_Objects[std::size_t(i)]; }

private:
    struct Entries;

    std::vector<KdTreeObject> m_Objects;
    std::int32_t m_ObjectNum = 0;
    std::vector<KdTreeNode> m_KdTree;
    std::int32_t m_MaxNodeNum = 0;
    std::vector<std::int32_t> m_BuildStack;
    std::vector<std::int32_t> m_QueryStack;
};

template <class F>
void KdTree::QueryWith(const Vector3& pos, float range, F&& visitor)
{
    const float x = pos.X;
    const float z = pos.Z;
    KdTreeBuild::Search(m_KdTree, m_ObjectNum, x, z, range, m_QueryStack, [&](std::int32_t i) {
        const KdTreeObject& obj = m_Objects[std::size_t(i)];
        const float dx = obj.Position.X - x;
        const float dz = obj.Position.Z - z;
        const float distSq = dx * dx + dz * dz;
        const float reach = obj.Radius + range;
        if (distSq <= reach * reach) {
            if constexpr (std::is_same_v<std::invoke_result_t<F&, float, const KdTreeObject&>, bool>)
                return bool(visitor(distSq, obj));
            else
                visitor(distSq, obj);
        }
        return true;
    });
}
