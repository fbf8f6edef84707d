#pragma once
// A map patch: a binary file beside a scene's cell map (its name with
// ".patch" appended) that overrides single cell statuses.  Little-endian,
// no header, 6-byte records to the end of the file: int16 row, int16
// column, the new status byte and the old status byte.
//
// Records are read while six bytes remain; a shorter tail is ignored.  A
// record whose row or column is negative or 10000 or more names no cell: it
// ends the load with an error line, and the records before it stay.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>

#include "Common/Foundation/Delegate.h"

class MapPatchParser {
public:
    struct ObstacleInfo {
        std::uint8_t m_OldValue = 0;
        std::uint8_t m_UpdatedValue = 0;
    };

    static constexpr std::size_t c_RecordSize = 6;
    static constexpr std::int32_t c_MaxCoordinate = 9999;

    // Reads a patch file through FileReaderProxy.  A missing file is normal:
    // the table stays empty and nothing is reported (true).  False, with an
    // error line, when the file cannot be read or is refused, or when a
    // record ended the load (the records before it are kept).
    bool Load(const std::string& filename);
    // The same from the bytes of a whole file; name is for the log.
    bool LoadFromBytes(std::span<const std::uint8_t> bytes, const std::string& name);

    // Records one change; a later record for the same cell replaces both
    // values.  Raises ArgumentException for a row or column outside 0..9999.
    void Update(std::int32_t row, std::int32_t col, std::uint8_t obstacle, std::uint8_t oldObstacle);
    // Why a record for that cell cannot be kept; empty when it can.
    static std::string CoordinateProblem(std::int32_t row, std::int32_t col);

    // Calls visitor(row, col, new status) for every cell whose new status
    // differs from its old one, in ascending key order.
    void VisitPatches(const MyAction<int, int, std::uint8_t>& visitor) const;

    const std::map<std::int32_t, ObstacleInfo>& GetPatchDatas() const { return m_PatchDatas; }

    static std::int32_t EncodeKey(std::int32_t row, std::int32_t col) { return row * 10000 + col; }
    static void DecodeKey(std::int32_t key, std::int32_t& row, std::int32_t& col)
    {
        row = key / 10000;
        col = key % 10000;
    }

private:
    std::map<std::int32_t, ObstacleInfo> m_PatchDatas;
};
