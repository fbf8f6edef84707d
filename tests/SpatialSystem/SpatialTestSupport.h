#pragma once
// Helpers of the spatial tests: files on disk read through FileReaderProxy,
// cell map and patch bytes, small grids drawn as text, and a space object.

#include <gtest/gtest.h>

#include <any>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "SpatialSystem/CellManager.h"
#include "SpatialSystem/ISpaceObject.h"

namespace SpatialTest {

using Bytes = std::vector<std::uint8_t>;

// A fresh directory whose files FileReaderProxy reads from disk; the data
// home path points at it for the test's lifetime.
class ScratchFiles {
public:
    ScratchFiles()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_Dir = std::filesystem::temp_directory_path() / ("h7spatial_" + std::string(info->test_suite_name()) + "_" +
                                                          info->name() + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(m_Dir);
        FileReaderProxy::RegisterReadFileHandler(
            delegate_ReadFile([](std::string path) -> std::optional<std::vector<std::uint8_t>> {
                std::ifstream in(path, std::ios::binary);
                if (!in)
                    return std::nullopt;
                return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
            }));
        HomePath::SetCurHomePath(m_Dir.string());
    }
    ~ScratchFiles()
    {
        FileReaderProxy::RegisterReadFileHandler({});
        HomePath::SetCurHomePath("");
        std::error_code ignored;
        std::filesystem::remove_all(m_Dir, ignored);
    }
    ScratchFiles(const ScratchFiles&) = delete;
    ScratchFiles& operator=(const ScratchFiles&) = delete;

    // Writes the file and returns its full path.
    std::string Write(const std::string& name, const Bytes& bytes) const
    {
        const auto path = m_Dir / name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path.string();
    }
    std::string Write(const std::string& name, const std::string& text) const
    {
        return Write(name, Bytes(text.begin(), text.end()));
    }
    std::string PathOf(const std::string& name) const { return (m_Dir / name).string(); }

private:
    std::filesystem::path m_Dir;
};

inline void AppendDouble(Bytes& out, double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        out.push_back(std::uint8_t(bits >> (8 * i)));
}

// The bytes of a cell map file: the three doubles, then the statuses.
inline Bytes CellMapBytes(double width, double height, double cellWidth, const Bytes& statuses)
{
    Bytes out;
    AppendDouble(out, width);
    AppendDouble(out, height);
    AppendDouble(out, cellWidth);
    out.insert(out.end(), statuses.begin(), statuses.end());
    return out;
}

struct PatchRecord {
    std::int16_t row;
    std::int16_t col;
    std::uint8_t newStatus;
    std::uint8_t oldStatus;
};

inline Bytes PatchBytes(const std::vector<PatchRecord>& records)
{
    Bytes out;
    for (const auto& r : records) {
        out.push_back(std::uint8_t(std::uint16_t(r.row) & 0xFF));
        out.push_back(std::uint8_t(std::uint16_t(r.row) >> 8));
        out.push_back(std::uint8_t(std::uint16_t(r.col) & 0xFF));
        out.push_back(std::uint8_t(std::uint16_t(r.col) >> 8));
        out.push_back(r.newStatus);
        out.push_back(r.oldStatus);
    }
    return out;
}

// A grid drawn as rows of text, the first line being row 0: '.' open,
// '#' blocked (status 1), '~' blocked but passable (0x0D).
inline void DrawGrid(CellManager& cells, const std::vector<std::string>& rows, float cellWidth = 1.0f)
{
    const int rowCount = int(rows.size());
    const int colCount = int(rows.front().size());
    // Extents that size the grid to exactly these rows and columns (an odd
    // column count, so that no extra row is added).
    ASSERT_EQ(colCount % 2, 1) << "draw grids with an odd number of columns";
    ASSERT_TRUE(cells.Init(float(colCount - 1) * cellWidth, float(rowCount - 1) * cellWidth, cellWidth));
    ASSERT_EQ(cells.GetMaxRow(), rowCount);
    ASSERT_EQ(cells.GetMaxCol(), colCount);
    for (int r = 0; r < rowCount; ++r)
        for (int c = 0; c < colCount; ++c)
            cells.SetCellStatus(r, c,
                                rows[std::size_t(r)][std::size_t(c)] == '#'   ? 0x01
                                : rows[std::size_t(r)][std::size_t(c)] == '~' ? 0x0D
                                                                              : 0x00);
}

// A space object whose values the test sets.
class TestSpaceObject : public ISpaceObject {
public:
    TestSpaceObject(std::uint32_t id, SpatialObjType type, ScriptRuntime::Vector3 position, float radius = 0.5f)
        : m_Position(position)
        , m_Id(id)
        , m_Type(type)
        , m_Radius(radius)
    { }

    std::uint32_t GetID() const override { return m_Id; }
    SpatialObjType GetObjType() const override { return m_Type; }
    ScriptRuntime::Vector3 GetPosition() const override { return m_Position; }
    float GetRadius() const override { return m_Radius; }
    ScriptRuntime::Vector3 GetVelocity() const override { return m_Velocity; }
    bool IsAvoidable() const override { return m_Avoidable; }
    std::vector<ISpaceObject*>& GetCollideObjects() override { return m_Contacts; }
    void OnDepartObject(ISpaceObject* obj) override
    {
        m_Departed.push_back(obj);
        std::erase(m_Contacts, obj);
    }
    std::any RealObject() const override { return m_Id; }

    ScriptRuntime::Vector3 m_Position;
    ScriptRuntime::Vector3 m_Velocity;
    bool m_Avoidable = true;
    std::vector<ISpaceObject*> m_Contacts;
    std::vector<ISpaceObject*> m_Departed;

private:
    std::uint32_t m_Id;
    SpatialObjType m_Type;
    float m_Radius;
};

}
