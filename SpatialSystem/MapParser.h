#pragma once
// Reads an obstacle map in the Tiled editor's XML into shapes by layer and
// turns the shapes of the obstacle-bearing layers into obstacles for local
// avoidance.
//
// The parts read: the root "map", its "objectgroup" children with their
// "name", and in each group the "object" elements (see TiledData).  Layer
// names are compared exactly.  "obstacle", "shotproof" and "roadblock" bear
// obstacles; "blinding", "energywall", "underfloor2", "underfloor1",
// "floor1" to "floor4" and "blindage" are kept but add none; a group of any
// other name is walkable-area outline whose polygons and polylines all
// become closed obstacle polygons.
//
// The XML is read without a document type definition: nothing external is
// ever fetched and no entity is expanded beyond the predefined ones.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "SpatialSystem/KdObstacleTree.h"
#include "SpatialSystem/TiledData.h"

class MapParser {
public:
    using Vector3 = ScriptRuntime::Vector3;

    // Larger files are refused before they are read.
    static constexpr std::uintmax_t c_MaxFileSize = 32u * 1024u * 1024u;

    // Stores the map size (used to flip the vertical axis) and parses the
    // file through FileReaderProxy into the lists.  False, with an error
    // line, when the file is missing, unreadable or not well-formed XML.
    // A root that is not "map", or an object without a numeric "x" and "y",
    // raises FormatException.  A parse that fails leaves the lists as they were.
    bool ParseTiledData(const std::string& xml_file, float width, float height);
    // The same over the bytes of a whole file; name is for the log.
    bool ParseTiledText(std::span<const std::uint8_t> bytes, const std::string& name, float width, float height);

    // Adds the shapes of the obstacle-bearing layers to the tree: walk
    // areas, obstacle areas and lines, shotproof areas and lines, roadblock
    // areas and lines, in that order, every point multiplied by scale.
    void GenerateObstacleInfo(KdObstacleTree& tree, float scale) const;

    // Parses one node of an object group into the polygon or the polyline list.
    void ParseObject(const pugi::xml_node& obj, std::vector<TiledData>& polygons,
                     std::vector<TiledData>& polylines) const;
    // One shape as an obstacle: a polygon gets its first point again at the
    // end, closing the ring; a shape without points adds nothing.
    static void AddObstacle(const std::vector<Vector3>& pts, bool isPolygon, KdObstacleTree& tree, float scale);

    // The polygons and polylines of a layer name; every name outside the
    // table (such as "walk") gives the walkable-area list, which also holds
    // their lines.
    const std::vector<TiledData>& GetAreaList(std::string_view layer) const;
    const std::vector<TiledData>& GetLineList(std::string_view layer) const;

private:
    struct Layers {
        std::vector<TiledData> m_WalkAreaList;
        std::vector<TiledData> m_ObstacleAreaList, m_ObstacleLineList;
        std::vector<TiledData> m_ShotproofAreaList, m_ShotproofLineList;
        std::vector<TiledData> m_RoadblockAreaList, m_RoadblockLineList;
        std::vector<TiledData> m_BlindingAreaList, m_BlindingLineList;
        std::vector<TiledData> m_EnergywallAreaList, m_EnergywallLineList;
        std::vector<TiledData> m_Underfloor2AreaList, m_Underfloor2LineList;
        std::vector<TiledData> m_Underfloor1AreaList, m_Underfloor1LineList;
        std::vector<TiledData> m_Floor1AreaList, m_Floor1LineList;
        std::vector<TiledData> m_Floor2AreaList, m_Floor2LineList;
        std::vector<TiledData> m_Floor3AreaList, m_Floor3LineList;
        std::vector<TiledData> m_Floor4AreaList, m_Floor4LineList;
        std::vector<TiledData> m_BlindageAreaList, m_BlindageLineList;
    };
    struct LayerEntry {
        std::string_view name;
        std::vector<TiledData> Layers::*area;
        std::vector<TiledData> Layers::*line;
    };
    static const LayerEntry s_LayerTable[];
    static const LayerEntry& FindLayer(std::string_view name);

    float m_MapWidth = 0.0f;
    float m_MapHeight = 0.0f;
    Layers m_Layers;
};
