/*
 * Turns the XML of an obstacle map into lists of shapes by layer, and feeds some of those lists to
 * an obstacle tree. ParseTiledData checks and reads a file, then passes its bytes to
 * ParseTiledText, which sends each child of an object group through ParseObject into a local
 * Layers. That set replaces m_Layers only when the whole map has parsed. GenerateObstacleInfo and
 * the list getters read m_Layers, so they need a successful parse first and find empty lists
 * without one.
 */
#include "SpatialSystem/MapParser.h"

#include <filesystem>
#include <system_error>

#include <pugixml.hpp>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/LogSystem.h"

using ScriptRuntime::Vector3;

// The last row must stay last: FindLayer reaches it by position, as the fallback, and never
// compares its name. Its two members are the same list, so ParseObject gets one vector as both of
// its outputs there.
const MapParser::LayerEntry MapParser::s_LayerTable[] = {
    {"obstacle", &Layers::m_ObstacleAreaList, &Layers::m_ObstacleLineList},
    {"shotproof", &Layers::m_ShotproofAreaList, &Layers::m_ShotproofLineList},
    {"roadblock", &Layers::m_RoadblockAreaList, &Layers::m_RoadblockLineList},
    {"blinding", &Layers::m_BlindingAreaList, &Layers::m_BlindingLineList},
    {"energywall", &Layers::m_EnergywallAreaList, &Layers::m_EnergywallLineList},
    {"underfloor2", &Layers::m_Underfloor2AreaList, &Layers::m_Underfloor2LineList},
    {"underfloor1", &Layers::m_Underfloor1AreaList, &Layers::m_Underfloor1LineList},
    {"floor1", &Layers::m_Floor1AreaList, &Layers::m_Floor1LineList},
    {"floor2", &Layers::m_Floor2AreaList, &Layers::m_Floor2LineList},
    {"floor3", &Layers::m_Floor3AreaList, &Layers::m_Floor3LineList},
    {"floor4", &Layers::m_Floor4AreaList, &Layers::m_Floor4LineList},
    {"blindage", &Layers::m_BlindageAreaList, &Layers::m_BlindageLineList},
    // Any other name: walkable-area outlines, lines kept with the areas.
    {"", &Layers::m_WalkAreaList, &Layers::m_WalkAreaList},
};

const MapParser::LayerEntry& MapParser::FindLayer(std::string_view name)
{
    constexpr std::size_t count = sizeof(s_LayerTable) / sizeof(s_LayerTable[0]);
    for (std::size_t i = 0; i + 1 < count; ++i)
        if (s_LayerTable[i].name == name)
            return s_LayerTable[i];
    return s_LayerTable[count - 1];
}

bool MapParser::ParseTiledData(const std::string& xml_file, float width, float height)
{
    m_MapWidth = width;
    m_MapHeight = height;
    if (!FileReaderProxy::Exists(xml_file)) {
        LogSystem::Error("config xml file {0} not find!\n{1}", xml_file, "Could not find file '" + xml_file + "'.");
        return false;
    }
    std::error_code error;
    const std::uintmax_t fileSize = std::filesystem::file_size(xml_file, error);
    // When the size can't be determined the check is passed over, and ParseTiledText applies the
    // same limit to the bytes actually read. A file of exactly c_MaxFileSize is accepted.
    if (!error && fileSize > c_MaxFileSize) {
        LogSystem::Error("parse xml file {0} error!\n{1}", xml_file,
                         StringFormat("a file of {0} bytes is larger than the {1} bytes an obstacle map may have",
                                      fileSize, c_MaxFileSize));
        return false;
    }
    const auto bytes = FileReaderProxy::ReadFileAsArray(xml_file);
    if (!bytes)
        return false;
    return ParseTiledText(*bytes, xml_file, width, height);
}

bool MapParser::ParseTiledText(std::span<const std::uint8_t> bytes, const std::string& name, float width, float height)
{
    // Set before any object is parsed, because ParseObject hands both values to every TiledData it
    // creates.
    m_MapWidth = width;
    m_MapHeight = height;
    if (bytes.size() > c_MaxFileSize) {
        LogSystem::Error("parse xml file {0} error!\n{1}", name,
                         StringFormat("{0} bytes is more than an obstacle map may have", bytes.size()));
        return false;
    }
    pugi::xml_document document;
    // No document type definition is read: nothing external, no entities.
    const unsigned options = pugi::parse_default & ~pugi::parse_doctype;
    // load_buffer parses a copy of its own, so the caller's bytes stay unchanged.
    const pugi::xml_parse_result result =
        document.load_buffer(bytes.data(), bytes.size(), options, pugi::encoding_auto);
    if (!result) {
        LogSystem::Error("parse xml file {0} error!\n{1}", name,
                         StringFormat("{0} at offset {1}", result.description(), std::int64_t(result.offset)));
        return false;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "map")
        throw FormatException(
            StringFormat("obstacle map {0}: the root element is \"{1}\", not \"map\"", name, root.name()));

    // Parsed into fresh lists so that a failure leaves the previous ones.
    Layers layers;
    // Only direct children of the root are visited. Groups that share a name append to the same
    // lists, in document order.
    for (const pugi::xml_node group : root.children("objectgroup")) {
        const LayerEntry& layer = FindLayer(group.attribute("name").value());
        for (const pugi::xml_node child : group.children()) {
            try {
                // The member access binds tighter than .*, so this picks from layers the list that
                // the table row points to.
                ParseObject(child, layers.*layer.area, layers.*layer.line);
            } catch (const FormatException& e) {
                // Raised again with the map and layer names, which ParseObject doesn't know. The
                // exception leaves before m_Layers is assigned.
                throw FormatException(StringFormat("obstacle map {0}, layer \"{1}\": {2}", name,
                                                   group.attribute("name").value(), e.Message()));
            }
        }
    }
    m_Layers = std::move(layers);
    return true;
}

void MapParser::ParseObject(const pugi::xml_node& obj, std::vector<TiledData>& polygons,
                            std::vector<TiledData>& polylines) const
{
    TiledData data(m_MapWidth, m_MapHeight);
    // A node that yields no data is skipped without a log line, and the parse goes on.
    if (!data.CollectDataFromXml(obj))
        return;
    if (data.IsPolygon())
        polygons.push_back(std::move(data));
    else
        polylines.push_back(std::move(data));
}

void MapParser::AddObstacle(const std::vector<Vector3>& pts, bool isPolygon, KdObstacleTree& tree, float scale)
{
    if (pts.empty())
        return;
    std::vector<Vector3> vertices;
    // One place more than the points, for the closing vertex of a polygon.
    vertices.reserve(pts.size() + 1);
    for (const Vector3& p : pts)
        vertices.emplace_back(p.X * scale, p.Y * scale, p.Z * scale);
    if (isPolygon)
        vertices.push_back(vertices.front());
    // The tree takes consecutive repeats once, so the closing vertex adds no edge without length.
    // The returned index is dropped: a shape with fewer than two distinct vertices gives -1 and is
    // passed over silently.
    tree.AddObstacle(vertices);
}

// Only adds to the tree, neither emptying it first nor building it. The caller has to call Build
// afterwards for the new edges to enter the partition.
void MapParser::GenerateObstacleInfo(KdObstacleTree& tree, float scale) const
{
    auto addAll = [&tree, scale](const std::vector<TiledData>& list, bool isPolygon) {
        for (const TiledData& data : list)
            AddObstacle(data.GetPoints(), isPolygon, tree, scale);
    };
    // One call covers the walk layer, since its polylines are in this list too; they are passed as
    // polygons and so closed like the rest.
    addAll(m_Layers.m_WalkAreaList, true);
    addAll(m_Layers.m_ObstacleAreaList, true);
    addAll(m_Layers.m_ObstacleLineList, false);
    addAll(m_Layers.m_ShotproofAreaList, true);
    addAll(m_Layers.m_ShotproofLineList, false);
    addAll(m_Layers.m_RoadblockAreaList, true);
    addAll(m_Layers.m_RoadblockLineList, false);
}

// The reference is to the parser's own list, whose contents the next successful parse replaces.
const std::vector<TiledData>& MapParser::GetAreaList(std::string_view layer) const
{
    return m_Layers.*FindLayer(layer).area;
}

// For a name outside the table this is the very list GetAreaList returns, so a caller that goes
// through both meets each walk shape twice.
const std::vector<TiledData>& MapParser::GetLineList(std::string_view layer) const
{
    return m_Layers.*FindLayer(layer).line;
}
