/*
 * Reads cell changes for a map from fixed-size binary records and replays those that alter a
 * value. Load checks and reads the file, LoadFromBytes decodes the records, and Update stores each
 * one in m_PatchDatas under a key made from its row and column. VisitPatches turns the keys back
 * into cells for the visitor. Loading never empties m_PatchDatas, so several patches add up in one
 * parser.
 */
#include "SpatialSystem/MapPatchParser.h"

#include <filesystem>
#include <system_error>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/LogSystem.h"

namespace {
// Patches change a few cells; anything near this size is not a patch.
constexpr std::uintmax_t c_MaxPatchFileSize = 64u * 1024u * 1024u;

// Low byte first, then reinterpreted as signed: 0x2C 0x01 gives 300, while 0xFF 0xFF gives -1,
// which Update rejects.
std::int16_t ReadInt16(const std::uint8_t* bytes) { return std::int16_t(std::uint16_t(bytes[0] | (bytes[1] << 8))); }
}

bool MapPatchParser::Load(const std::string& filename)
{
    // A patch is optional, so a missing file counts as success and changes nothing.
    if (!FileReaderProxy::Exists(filename))
        return true;
    std::error_code error;
    const std::uintmax_t fileSize = std::filesystem::file_size(filename, error);
    if (!error && fileSize > c_MaxPatchFileSize) {
        LogSystem::Error("{0}\n{1}",
                         StringFormat("map patch {0}: a file of {1} bytes is too large", filename, fileSize),
                         CurrentStackTrace());
        return false;
    }
    const auto bytes = FileReaderProxy::ReadFileAsArray(filename);
    if (!bytes)
        return false;
    return LoadFromBytes(*bytes, filename);
}

bool MapPatchParser::LoadFromBytes(std::span<const std::uint8_t> bytes, const std::string& name)
{
    // Records while six bytes remain; a shorter tail is ignored.  A record
    // that names no cell ends the load: the records before it stay.
    for (std::size_t at = 0; at + c_RecordSize <= bytes.size(); at += c_RecordSize) {
        const std::uint8_t* record = bytes.data() + at;
        const std::int32_t row = ReadInt16(record);
        const std::int32_t col = ReadInt16(record + 2);
        try {
            Update(row, col, record[4], record[5]);
        } catch (const ClientException& e) {
            // The record number counts from 0: offset 12 is reported as record 2, the third one.
            LogSystem::Error("{0}\n{1}",
                             StringFormat("map patch {0}, record {1}: {2}", name, at / c_RecordSize, e.Message()),
                             e.StackTrace());
            return false;
        }
    }
    return true;
}

std::string MapPatchParser::CoordinateProblem(std::int32_t row, std::int32_t col)
{
    if (row > c_MaxCoordinate || col > c_MaxCoordinate)
        return "Can't support huge map (row>=10000 || col>=10000)";
    // Negative coordinates lie in no grid, and their keys would decode to
    // another cell: (1, -5) would write cell (0, 9995).
    if (row < 0 || col < 0)
        return StringFormat("Can't support negative cell ({0}, {1})", row, col);
    return {};
}

void MapPatchParser::Update(std::int32_t row, std::int32_t col, std::uint8_t obstacle, std::uint8_t oldObstacle)
{
    const std::string problem = CoordinateProblem(row, col);
    if (!problem.empty())
        throw ArgumentException(problem);
    // Reached only with a valid cell, so a rejected one leaves no entry behind. A cell given twice
    // keeps both values of its last record, the old value included.
    ObstacleInfo& info = m_PatchDatas[EncodeKey(row, col)];
    info.m_UpdatedValue = obstacle;
    info.m_OldValue = oldObstacle;
}

void MapPatchParser::VisitPatches(const MyAction<int, int, std::uint8_t>& visitor) const
{
    for (const auto& [key, info] : m_PatchDatas) {
        // A record whose new value equals its old one stays stored but is not reported.
        if (info.m_UpdatedValue == info.m_OldValue)
            continue;
        std::int32_t row = 0, col = 0;
        DecodeKey(key, row, col);
        visitor(row, col, info.m_UpdatedValue);
    }
}
