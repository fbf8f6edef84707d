/*
 * Drives a heap that holds indices into a caller's node array and orders them by cast. Nodes are
 * pushed, have their cast lowered in place and are reported through Improve so that the heap can
 * move them up; popping must then give ascending order. Each node also records its own place in
 * the heap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "SpatialSystem/PathNodeHeap.h"

namespace {

// Nodes with random f, some of them lowered while open, come off in order
// of f (of equal f, the larger g first), each once, and leave the heap
// with their place cleared.
TEST(PathNodeHeap, PopsLeastFirstAfterImprovements)
{
    std::mt19937 random(5u);
    for (int round = 0; round < 50; ++round) {
        std::vector<PathNode> nodes(1 + random() % 300);
        // The heap refers to nodes by index, and cast is set before Push because it decides the
        // node's place.
        PathNodeHeap heap(nodes);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            nodes[i].from_start_cast = float(random() % 20);
            nodes[i].cast = nodes[i].from_start_cast + float(random() % 20);
            heap.Push(std::int32_t(i));
        }
        for (int k = 0; k < 100; ++k) {
            PathNode& node = nodes[random() % nodes.size()];
            const float lower = float(random() % 5);
            // Skips a decrease that would make cast negative.
            if (node.cast < lower)
                continue;
            node.cast -= lower;
            // Improve follows each decrease at once; until then the node may be smaller than its
            // parent, which breaks the heap order.
            heap.Improve(std::int32_t(&node - nodes.data()));
        }
        std::vector<bool> popped(nodes.size(), false);
        const PathNode* previous = nullptr;
        while (!heap.Empty()) {
            const std::int32_t top = heap.Pop();
            const PathNode& node = nodes[std::size_t(top)];
            ASSERT_FALSE(popped[std::size_t(top)]);
            popped[std::size_t(top)] = true;
            EXPECT_FALSE(node.IsOpen());
            if (previous != nullptr) {
                ASSERT_LE(previous->cast, node.cast);
                if (previous->cast == node.cast) {
                    EXPECT_GE(previous->from_start_cast, node.from_start_cast);
                }
            }
            previous = &node;
        }
        EXPECT_TRUE(std::all_of(popped.begin(), popped.end(), [](bool b) { return b; }));
    }
}

TEST(PathNodeHeap, KeepsEachOpenNodesPlace)
{
    std::vector<PathNode> nodes(8);
    PathNodeHeap heap(nodes);
    for (std::int32_t i = 0; i < 8; ++i) {
        nodes[std::size_t(i)].cast = float(8 - i);
        heap.Push(i);
    }
    for (const PathNode& node : nodes)
        EXPECT_TRUE(node.IsOpen());
    // Casts ran from 8 down to 1, so node 3 had 5. At 0.5 it passes node 7, which holds 1 and is
    // popped next.
    nodes[3].cast = 0.5f;
    heap.Improve(3);
    EXPECT_EQ(nodes[3].heap_index, 0) << "the improved node is on top";
    EXPECT_EQ(heap.Pop(), 3);
    EXPECT_EQ(heap.Pop(), 7);
    EXPECT_EQ(heap.Count(), 6u);
}

}
