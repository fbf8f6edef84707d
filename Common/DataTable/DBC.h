#pragma once
// The tab-separated text table reader.
//
// Format: UTF-8 (a leading byte-order mark is skipped), any line end; the
// first line names the columns; later lines starting with "#" are comments;
// rows are padded to the header's width; a row whose first field is empty
// is dropped; the first field is the row's key.

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/Foundation/MyDictionary.h"

class DBC;

class DBC_Row {
public:
    DBC_Row(const DBC* table, int rowIndex = -1) : m_DBC(table), m_RowIndex(rowIndex) {}

    const std::vector<std::string>& Data() const { return m_Data; }
    void SetData(std::vector<std::string> data) { m_Data = std::move(data); }
    std::vector<std::string>& MutableData() { return m_Data; }
    bool HasFields() const { return !m_Data.empty(); }
    int RowIndex() const { return m_RowIndex; }
    const DBC* Table() const { return m_DBC; }

    // The field of the column of that name; none when the name, the table,
    // the column or the field is missing.
    const std::string* SelectFieldByName(std::string_view name) const;
    // For each column whose name begins with prefix, in header order, the
    // field of the first column of that name. Empty for an empty prefix; none
    // when the row has no table or the table no header.
    std::optional<std::vector<std::string>> SelectFieldsByPrefix(std::string_view prefix) const;

private:
    std::vector<std::string> m_Data;
    const DBC* m_DBC;
    int m_RowIndex;
};

class DBC {
public:
    DBC() = default;
    DBC(const DBC&) = delete;
    DBC& operator=(const DBC&) = delete;

    // Loads from a file through FileReaderProxy; true when the text was read.
    bool Load(const std::string& path);
    // Loads from a stream read as UTF-8; false when the stream is none or
    // reading fails.
    bool Load(std::istream* stream);
    // Parses a whole text; false when it has no header line.
    bool LoadFromText(std::string_view text);

    int RowNum() const { return m_RowNum; }
    int ColumNum() const { return m_ColumNum; }
    const std::vector<std::string>& Header() const { return m_Header; }
    const std::string& FileName() const { return m_FileName; }
    std::int64_t FileSize() const { return m_FileSize; }

    // The first column of that name; -1 when there is none.
    int GetHeaderIndexByName(std::string_view name) const;
    const DBC_Row* GetRowByIndex(int index) const;
    // The first row whose key is the given text; none when absent.
    const DBC_Row* GetRowByKey(std::string_view key) const;

private:
    void Clear();
    void CreateIndex();

    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };

    std::vector<std::string> m_Header;
    std::vector<std::unique_ptr<DBC_Row>> m_DataBuf;
    MyDictionary<std::string, const DBC_Row*> m_HashData;
    // Column name to its first index, so that cell reads never scan the header.
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> m_ColumnIndex;
    int m_RowNum = 0;
    int m_ColumNum = 0;
    std::string m_FileName;
    std::int64_t m_FileSize = 0;
};
