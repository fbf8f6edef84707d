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
    if (bytes.size() % c_RecordSize != 0) {
        const IOException e(
            StringFormat("map patch {0}: {1} bytes are not whole 6-byte records ({2} records and a rest of {3})", name,
                         bytes.size(), bytes.size() / c_RecordSize, bytes.size() % c_RecordSize));
        LogSystem::Error("{0}\n{1}", e.Message(), e.StackTrace());
        return false;
    }
    SkippedRecords skipped(name);
    for (std::size_t at = 0; at + c_RecordSize <= bytes.size(); at += c_RecordSize) {
        const std::uint8_t* record = bytes.data() + at;
        const std::int32_t row = ReadInt16(record);
        const std::int32_t col = ReadInt16(record + 2);
        // Checked here rather than caught from Update: a damaged file may
        // hold many such records, and an exception costs a stack trace.
        const std::string problem = CoordinateProblem(row, col);
        if (!problem.empty()) {
            skipped.Add(
                StringFormat("record {0} of {1}: {2}", at / c_RecordSize, bytes.size() / c_RecordSize, problem));
            continue;
        }
        Update(row, col, record[4], record[5]);
    }
    skipped.Close();
    return true;
}

void MapPatchParser::SkippedRecords::Add(const std::string& why)
{
    if (++m_Count <= c_NamedInLog)
        LogSystem::Error("map patch {0}: {1}; the record is skipped", m_File, why);
}

void MapPatchParser::SkippedRecords::Close()
{
    if (m_Count > c_NamedInLog)
        LogSystem::Error("map patch {0}: {1} more records skipped ({2} in all)", m_File, m_Count - c_NamedInLog,
                         m_Count);
    m_Count = 0;
}

std::string MapPatchParser::CoordinateProblem(std::int32_t row, std::int32_t col)
{
    if (row > c_MaxCoordinate || col > c_MaxCoordinate)
        return "Can't support huge map (row>=10000 || col>=10000)";
    // Negative coordinates lie in no grid, and their keys would collide.
    if (row < 0 || col < 0)
        return StringFormat("Can't support negative cell ({0}, {1})", row, col);
    return {};
}

void MapPatchParser::Update(std::int32_t row, std::int32_t col, std::uint8_t obstacle, std::uint8_t oldObstacle)
{
    const std::string problem = CoordinateProblem(row, col);
    if (!problem.empty())
        throw ArgumentException(problem);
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
