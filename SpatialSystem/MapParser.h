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
        std::vector<TiledData> walk_area_list_;
        std::vector<TiledData> obstacle_area_list_, obstacle_line_list_;
        std::vector<TiledData> shotproof_area_list_, shotproof_line_list_;
        std::vector<TiledData> roadblock_area_list_, roadblock_line_list_;
        std::vector<TiledData> blinding_area_list_, blinding_line_list_;
        std::vector<TiledData> energywall_area_list_, energywall_line_list_;
        std::vector<TiledData> underfloor2_area_list_, underfloor2_line_list_;
        std::vector<TiledData> underfloor1_area_list_, underfloor1_line_list_;
        std::vector<TiledData> floor1_area_list_, floor1_line_list_;
        std::vector<TiledData> floor2_area_list_, floor2_line_list_;
        std::vector<TiledData> floor3_area_list_, floor3_line_list_;
        std::vector<TiledData> floor4_area_list_, floor4_line_list_;
        std::vector<TiledData> blindage_area_list_, blindage_line_list_;
    };
    struct LayerEntry {
        std::string_view name;
        std::vector<TiledData> Layers::*area;
        std::vector<TiledData> Layers::*line;
    };
    static const LayerEntry s_LayerTable[];
    static const LayerEntry& FindLayer(std::string_view name);

    float map_width_ = 0.0f;
    float map_height_ = 0.0f;
    Layers m_Layers;
};
