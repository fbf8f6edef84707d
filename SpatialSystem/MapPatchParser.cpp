#include "SpatialSystem/MapPatchParser.h"

#include <filesystem>
#include <system_error>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/LogSystem.h"

namespace {
// Patches change a few cells; anything near this size is not a patch.
constexpr std::uintmax_t c_MaxPatchFileSize = 64u * 1024u * 1024u;

std::int16_t ReadInt16(const std::uint8_t* bytes) { return std::int16_t(std::uint16_t(bytes[0] | (bytes[1] << 8))); }
}

bool MapPatchParser::Load(const std::string& filename)
{
    if (!FileReaderProxy::Exists(filename))
        return true;
    std::error_code error;
    const std::uintmax_t fileSize = std::filesystem::file_size(filename, error);
    if (!error && fileSize > c_MaxPatchFileSize) {
        LogSystem::Error("{0}\n{1}", StringFormat("map patch {0}: a file of {1} bytes is too large", filename, fileSize),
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
    // Recorded into a copy so that a refused file changes nothing.
    MapPatchParser staged;
    staged.m_PatchDatas = m_PatchDatas;
    try {
        if (bytes.size() % c_RecordSize != 0)
            throw IOException(StringFormat("map patch {0}: {1} bytes are not whole 6-byte records ({2} records and a rest of {3})", name,
                                           bytes.size(), bytes.size() / c_RecordSize, bytes.size() % c_RecordSize));
        for (std::size_t at = 0; at + c_RecordSize <= bytes.size(); at += c_RecordSize) {
            const std::uint8_t* record = bytes.data() + at;
            try {
                staged.Update(ReadInt16(record), ReadInt16(record + 2), record[4], record[5]);
            } catch (const ArgumentException& e) {
                LogSystem::Error("{0}\n{1}", e.Message(), e.StackTrace());
                LogSystem::Error("map patch {0} refused at record {1} of {2}", name, at / c_RecordSize,
                                 bytes.size() / c_RecordSize);
                return false;
            }
        }
    } catch (const std::exception& e) {
        LogSystem::Error("{0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
        return false;
    }
    m_PatchDatas = std::move(staged.m_PatchDatas);
    return true;
}

void MapPatchParser::Update(std::int32_t row, std::int32_t col, std::uint8_t obstacle, std::uint8_t oldObstacle)
{
    if (row > c_MaxCoordinate || col > c_MaxCoordinate)
        throw ArgumentException("Can't support huge map (row>=10000 || col>=10000)");
    // Negative coordinates lie in no grid, and their keys would collide.
    if (row < 0 || col < 0)
        throw ArgumentException(StringFormat("Can't support negative cell ({0}, {1})", row, col));
    ObstacleInfo& info = m_PatchDatas[EncodeKey(row, col)];
    info.m_UpdatedValue = obstacle;
    info.m_OldValue = oldObstacle;
}

void MapPatchParser::VisitPatches(const MyAction<int, int, std::uint8_t>& visitor) const
{
    for (const auto& [key, info] : m_PatchDatas) {
        if (info.m_UpdatedValue == info.m_OldValue)
            continue;
        std::int32_t row = 0, col = 0;
        DecodeKey(key, row, col);
        visitor(row, col, info.m_UpdatedValue);
    }
}
