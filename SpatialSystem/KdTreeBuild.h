#pragma once
// The build and the search shared by the flat object and point trees: nodes
// in one array, built and searched with explicit stacks.

#include <cstdint>
#include <vector>

#include "Common/Foundation/LogSystem.h"
#include "SpatialSystem/KdTreeNode.h"

namespace KdTreeBuild {

// Entries: CentreX(i), CentreZ(i), MinX(i), MaxX(i), MinZ(i), MaxZ(i), Swap(i, j).
template <class Entries>
void BuildNodes(std::vector<KdTreeNode>& nodes, std::int32_t count, std::int32_t maxNodeNum,
                std::vector<std::int32_t>& stack, Entries& entries, const char* errorFormat)
{
    stack.clear();
    stack.push_back(0);
    stack.push_back(count);
    stack.push_back(0);
    while (stack.size() > 2) {
        const std::int32_t begin = stack.back();
        stack.pop_back();
        const std::int32_t end = stack.back();
        stack.pop_back();
        const std::int32_t node = stack.back();
        stack.pop_back();

        KdTreeNode& n = nodes[std::size_t(node)];
        n.m_Begin = begin;
        n.m_End = end;
        n.m_MinX = entries.MinX(begin);
        n.m_MaxX = entries.MaxX(begin);
        n.m_MinZ = entries.MinZ(begin);
        n.m_MaxZ = entries.MaxZ(begin);
        float minX = n.m_MinX, maxX = n.m_MaxX, minZ = n.m_MinZ, maxZ = n.m_MaxZ;
        for (std::int32_t i = begin + 1; i < end; ++i) {
            minX = entries.MinX(i) < minX ? entries.MinX(i) : minX;
            maxX = entries.MaxX(i) > maxX ? entries.MaxX(i) : maxX;
            minZ = entries.MinZ(i) < minZ ? entries.MinZ(i) : minZ;
            maxZ = entries.MaxZ(i) > maxZ ? entries.MaxZ(i) : maxZ;
        }
        n.m_MinX = minX;
        n.m_MaxX = maxX;
        n.m_MinZ = minZ;
        n.m_MaxZ = maxZ;
        if (end - begin <= KdTreeNode::c_MaxLeafSize)
            continue;

        const bool alongX = (n.m_MaxX - n.m_MinX) > (n.m_MaxZ - n.m_MinZ);
        const float split = alongX ? 0.5f * (n.m_MaxX + n.m_MinX) : 0.5f * (n.m_MaxZ + n.m_MinZ);
        auto centre = [&entries, alongX](std::int32_t i) { return alongX ? entries.CentreX(i) : entries.CentreZ(i); };
        std::int32_t left = begin;
        std::int32_t right = end;
        while (left < right) {
            while (left < right && centre(left) < split)
                ++left;
            while (right > left && centre(right - 1) >= split)
                --right;
            if (left < right) {
                entries.Swap(left, right - 1);
                ++left;
                --right;
            }
        }
        if (left == end)
            left = end - 1;
        std::int32_t splitIndex, leftSize;
        if (left == begin) {
            splitIndex = begin + 1;
            leftSize = 1;
        } else {
            splitIndex = left;
            leftSize = left - begin;
        }
        const std::int32_t leftChild = node + 1;
        const std::int32_t rightChild = node + 2 * leftSize;
        n.m_Left = leftChild;
        n.m_Right = rightChild;
        if (leftChild >= maxNodeNum || rightChild >= maxNodeNum) {
            LogSystem::Error(errorFormat, node, splitIndex, right, leftSize, begin, end, maxNodeNum);
            // A child beyond the node array cannot be written; such a node
            // stays a leaf over its whole range.
            if (std::size_t(leftChild) >= nodes.size() || std::size_t(rightChild) >= nodes.size()) {
                n.m_Left = n.m_Right = -1;
                continue;
            }
        }
        stack.push_back(leftChild);
        stack.push_back(splitIndex);
        stack.push_back(begin);
        stack.push_back(rightChild);
        stack.push_back(end);
        stack.push_back(splitIndex);
    }
}

// Visits the leaf entries whose nodes lie within range of (x, z).
// testLeafEntry(i) returns false to stop the search.
//
// Children are taken in the order of a stack on which the nearer child is
// pushed first: the farther child is searched first.  The search goes
// straight on to the child it would pop next instead of pushing it, which
// keeps that order and saves a push and a pop per inner node.
template <class TestLeafEntry>
void Search(const std::vector<KdTreeNode>& nodes, std::int32_t count, float x, float z, float range,
            std::vector<std::int32_t>& stack, TestLeafEntry&& testLeafEntry)
{
    if (nodes.empty() || count <= 0)
        return;
    const float rangeSq = range * range;
    stack.clear();
    std::int32_t next = 0;
    for (;;) {
        const KdTreeNode& n = nodes[std::size_t(next)];
        if (n.m_End - n.m_Begin <= KdTreeNode::c_MaxLeafSize || n.m_Left < 0) {
            for (std::int32_t i = n.m_Begin; i < n.m_End; ++i) {
                if (!testLeafEntry(i)) {
                    stack.clear();
                    return;
                }
            }
        } else {
            const float distLeft = nodes[std::size_t(n.m_Left)].DistSqTo(x, z);
            const float distRight = nodes[std::size_t(n.m_Right)].DistSqTo(x, z);
            // A child whose rectangle lies exactly at range can still hold
            // an entry that the leaf test accepts, so the bound is inclusive.
            const bool leftInRange = distLeft <= rangeSq;
            const bool rightInRange = distRight <= rangeSq;
            const bool leftNearer = distLeft < distRight;
            const std::int32_t nearer = leftNearer ? n.m_Left : n.m_Right;
            const std::int32_t farther = leftNearer ? n.m_Right : n.m_Left;
            const bool nearerInRange = leftNearer ? leftInRange : rightInRange;
            const bool fartherInRange = leftNearer ? rightInRange : leftInRange;
            if (fartherInRange) {
                if (nearerInRange)
                    stack.push_back(nearer);
                next = farther;
                continue;
            }
            if (nearerInRange) {
                next = nearer;
                continue;
            }
        }
        if (stack.empty())
            return;
        next = stack.back();
        stack.pop_back();
    }
}

}
