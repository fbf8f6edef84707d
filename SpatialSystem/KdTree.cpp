/*
 * Answers range queries over a scene's objects from snapshots rather than from the live objects.
 * Build copies the objects into m_Objects, and BuildNodes then reorders those copies through
 * Entries so that each node covers one contiguous run. The Query overloads end in QueryWith, which
 * reads the same arrays, so an object that moves is found at its old place until the next Build.
 */
#include "SpatialSystem/KdTree.h"

struct KdTree::Entries {
    std::vector<KdTreeObject>& objects;
    float CentreX(std::int32_t i) const { return objects[std::size_t(i)].Position.X; }
    float CentreZ(std::int32_t i) const { return objects[std::size_t(i)].Position.Z; }
    float MinX(std::int32_t i) const { return objects[std::size_t(i)].MinX; }
    float MaxX(std::int32_t i) const { return objects[std::size_t(i)].MaxX; }
    float MinZ(std::int32_t i) const { return objects[std::size_t(i)].MinZ; }
    float MaxZ(std::int32_t i) const { return objects[std::size_t(i)].MaxZ; }
    void Swap(std::int32_t i, std::int32_t j) { std::swap(objects[std::size_t(i)], objects[std::size_t(j)]); }
};

KdTree::KdTree()
{
    m_BuildStack.reserve(4096);
    m_QueryStack.reserve(4096);
}

void KdTree::Build(const std::vector<ISpaceObject*>& objs)
{
    const std::size_t count = objs.size();
    if (m_Objects.size() < count)
        m_Objects.resize(2 * count);
    for (std::size_t i = 0; i < count; ++i)
        m_Objects[i].CopyFrom(objs[i]);
    m_ObjectNum = std::int32_t(count);
    // BuildNodes reads the first entry of a range before testing its size, so an empty range must
    // not reach it.
    if (m_ObjectNum == 0)
        return;
    if (m_KdTree.size() < 3 * count)
        m_KdTree.assign(3 * count, KdTreeNode());
    // A subtree over n entries needs at most 2n - 1 nodes, and a right child sits at node + 2 *
    // leftSize. With 10 objects split 4 and 6, the children are nodes 1 and 8 and the highest
    // possible index is 18, below 20.
    m_MaxNodeNum = 2 * m_ObjectNum;
    Entries entries{m_Objects};
    KdTreeBuild::BuildNodes(m_KdTree, m_ObjectNum, m_MaxNodeNum, m_BuildStack, entries,
                            "KdTree Error, node:{0} left:{1} right:{2} leftSize:{3} begin:{4} end:{5} maxNodeNum:{6}");
}

void KdTree::Query(const ISpaceObject& obj, float range, const MyAction<float, const KdTreeObject&>& visitor)
{
    Query(obj.GetPosition(), range, visitor);
}

void KdTree::Query(const Vector3& pos, float range, const MyAction<float, const KdTreeObject&>& visitor)
{
    QueryWith(pos, range, [&visitor](float distSq, const KdTreeObject& obj) { visitor(distSq, obj); });
}

void KdTree::Query(const Vector3& pos, float range, const MyFunc<float, const KdTreeObject&, bool>& visitor)
{
    QueryWith(pos, range, [&visitor](float distSq, const KdTreeObject& obj) { return visitor(distSq, obj); });
}
