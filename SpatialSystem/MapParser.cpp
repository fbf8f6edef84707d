#include "SpatialSystem/MapParser.h"

#include <filesystem>
#include <system_error>

#include <pugixml.hpp>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/LogSystem.h"

using ScriptRuntime::Vector3;

const MapParser::LayerEntry MapParser::s_LayerTable[] = {
    {"obstacle", &Layers::obstacle_area_list_, &Layers::obstacle_line_list_},
    {"shotproof", &Layers::shotproof_area_list_, &Layers::shotproof_line_list_},
    {"roadblock", &Layers::roadblock_area_list_, &Layers::roadblock_line_list_},
    {"blinding", &Layers::blinding_area_list_, &Layers::blinding_line_list_},
    {"energywall", &Layers::energywall_area_list_, &Layers::energywall_line_list_},
    {"underfloor2", &Layers::underfloor2_area_list_, &Layers::underfloor2_line_list_},
    {"underfloor1", &Layers::underfloor1_area_list_, &Layers::underfloor1_line_list_},
    {"floor1", &Layers::floor1_area_list_, &Layers::floor1_line_list_},
    {"floor2", &Layers::floor2_area_list_, &Layers::floor2_line_list_},
    {"floor3", &Layers::floor3_area_list_, &Layers::floor3_line_list_},
    {"floor4", &Layers::floor4_area_list_, &Layers::floor4_line_list_},
    {"blindage", &Layers::blindage_area_list_, &Layers::blindage_line_list_},
    // Any other name: walkable-area outlines, lines kept with the areas.
    {"", &Layers::walk_area_list_, &Layers::walk_area_list_},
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
    map_width_ = width;
    map_height_ = height;
    if (!FileReaderProxy::Exists(xml_file)) {
        LogSystem::Error("config xml file {0} not find!\n{1}", xml_file, "Could not find file '" + xml_file + "'.");
        return false;
    }
    std::error_code error;
    const std::uintmax_t fileSize = std::filesystem::file_size(xml_file, error);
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
    map_width_ = width;
    map_height_ = height;
    if (bytes.size() > c_MaxFileSize) {
        LogSystem::Error("parse xml file {0} error!\n{1}", name,
                         StringFormat("{0} bytes is more than an obstacle map may have", bytes.size()));
        return false;
    }
    pugi::xml_document document;
    // No document type definition is read: nothing external, no entities.
    const unsigned options = pugi::parse_default & ~pugi::parse_doctype;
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
    for (const pugi::xml_node group : root.children("objectgroup")) {
        const LayerEntry& layer = FindLayer(group.attribute("name").value());
        for (const pugi::xml_node child : group.children()) {
            try {
                ParseObject(child, layers.*layer.area, layers.*layer.line);
            } catch (const FormatException& e) {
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
    TiledData data(map_width_, map_height_);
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
    vertices.reserve(pts.size() + 1);
    for (const Vector3& p : pts)
        vertices.emplace_back(p.X * scale, p.Y * scale, p.Z * scale);
    if (isPolygon)
        vertices.push_back(vertices.front());
    tree.AddObstacle(vertices);
}

void MapParser::GenerateObstacleInfo(KdObstacleTree& tree, float scale) const
{
    auto addAll = [&tree, scale](const std::vector<TiledData>& list, bool isPolygon) {
        for (const TiledData& data : list)
            AddObstacle(data.GetPoints(), isPolygon, tree, scale);
    };
    addAll(m_Layers.walk_area_list_, true);
    addAll(m_Layers.obstacle_area_list_, true);
    addAll(m_Layers.obstacle_line_list_, false);
    addAll(m_Layers.shotproof_area_list_, true);
    addAll(m_Layers.shotproof_line_list_, false);
    addAll(m_Layers.roadblock_area_list_, true);
    addAll(m_Layers.roadblock_line_list_, false);
}

const std::vector<TiledData>& MapParser::GetAreaList(std::string_view layer) const
{
    return m_Layers.*FindLayer(layer).area;
}

const std::vector<TiledData>& MapParser::GetLineList(std::string_view layer) const
{
    return m_Layers.*FindLayer(layer).line;
}
