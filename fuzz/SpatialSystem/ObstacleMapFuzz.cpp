// The obstacle map reader on arbitrary bytes: parse, turn the shapes into
// obstacles, build the obstacle tree and query it.
#include <cstddef>
#include <cstdint>
#include <span>

#include "Common/Foundation/ClientException.h"
#include "SpatialSystem/KdObstacleTree.h"
#include "SpatialSystem/MapParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    MapParser parser;
    try {
        if (!parser.ParseTiledText(std::span<const std::uint8_t>(data, size), "fuzz.xml", 200.0f, 200.0f))
            return 0;
    } catch (const ClientException&) {
        return 0;
    }
    KdObstacleTree tree;
    parser.GenerateObstacleInfo(tree, 0.5f);
    tree.Build();
    KdObstacleTree::NeighborList list;
    tree.Query(ScriptRuntime::Vector3(50, 0, 50), 30.0f, list);
    return 0;
}
