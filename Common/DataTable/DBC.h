#pragma once
// The tab-separated text table reader.
//
// Format: UTF-8 (a leading byte-order mark is skipped), any line end; the
// first line names the columns; later lines starting with "#" are comments;
// rows are padded to the header's width; a row whose first field is empty
// is dropped; the first field is the row's key.
//
// A table keeps its text in one buffer it owns; rows and cells are views
// into it, valid while the table lives and is not loaded again.

#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class DBC;

class DBC_Row {
public:
    // One cell: a range of the table's text.
    struct Cell {
        std::uint32_t m_Offset = 0;
        std::uint32_t m_Size = 0;
    };

    // The fields of a row, each a view of the table's text.
    class Fields {
    public:
        class Iterator {
        public:
            using iterator_category = std::random_access_iterator_tag;
            using value_type = std::string_view;
            using difference_type = std::ptrdiff_t;
            using pointer = void;
            using reference = std::string_view;

            Iterator() = default;
            Iterator(const char* text, const Cell* cell)
                : m_Text(text)
                , m_Cell(cell)
            { }
            std::string_view operator*() const { return {m_Text + m_Cell->m_Offset, m_Cell->m_Size}; }
            std::string_view operator[](difference_type n) const { return *(*this + n); }
            Iterator& operator++()
            {
                ++m_Cell;
                return *this;
            }
            Iterator operator++(int)
            {
                Iterator old = *this;
                ++m_Cell;
                return old;
            }
            Iterator& operator--()
            {
                --m_Cell;
                return *this;
            }
            Iterator operator--(int)
            {
                Iterator old = *this;
                --m_Cell;
                return old;
            }
            Iterator& operator+=(difference_type n)
            {
                m_Cell += n;
                return *this;
            }
            Iterator& operator-=(difference_type n)
            {
                m_Cell -= n;
                return *this;
            }
            friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
            friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
            friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
            friend difference_type operator-(const Iterator& a, const Iterator& b) { return a.m_Cell - b.m_Cell; }
            friend bool operator==(const Iterator& a, const Iterator& b) { return a.m_Cell == b.m_Cell; }
            friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.m_Cell <=> b.m_Cell; }

        private:
            const char* m_Text = nullptr;
            const Cell* m_Cell = nullptr;
        };

        Fields() = default;
        Fields(const char* text, const Cell* cells, std::size_t count)
            : m_Text(text)
            , m_Cells(cells)
            , m_Count(count)
        { }

        std::size_t size() const { return m_Count; }
        bool empty() const { return m_Count == 0; }
        // Unchecked, as for a vector.
        std::string_view operator[](std::size_t i) const { return {m_Text + m_Cells[i].m_Offset, m_Cells[i].m_Size}; }
        Iterator begin() const { return {m_Text, m_Cells}; }
        Iterator end() const { return {m_Text, m_Cells + m_Count}; }

    private:
        const char* m_Text = nullptr;
        const Cell* m_Cells = nullptr;
        std::size_t m_Count = 0;
    };

    // A row of that table with no fields.
    explicit DBC_Row(const DBC* table, int rowIndex = -1)
        : m_DBC(table)
        , m_RowIndex(rowIndex)
    { }

    Fields Data() const;
    bool HasFields() const { return m_CellCount != 0; }
    int RowIndex() const { return m_RowIndex; }
    const DBC* Table() const { return m_DBC; }
    // The row's line in the table's text, from 1 (the header); 0 for a row
    // that was not read from text.
    int LineNumber() const { return m_Line; }
    // The row's first field; empty for a row without fields.
    std::string_view Key() const;

    // The field of the column of that name; none when the name, the table,
    // the column or the field is missing.
    std::optional<std::string_view> SelectFieldByName(std::string_view name) const;
    // For each column whose name begins with prefix, in header order, the
    // field of the first column of that name. Empty for an empty prefix; none
    // when the row has no table or the table no header.
    std::optional<std::vector<std::string>> SelectFieldsByPrefix(std::string_view prefix) const;

private:
    friend class DBC;
    DBC_Row(const DBC* table, std::uint32_t firstCell, std::uint32_t cellCount, int line)
        : m_DBC(table)
        , m_FirstCell(firstCell)
        , m_CellCount(cellCount)
        , m_Line(line)
    { }

    const DBC* m_DBC;
    std::uint32_t m_FirstCell = 0;
    std::uint32_t m_CellCount = 0;
    int m_RowIndex = -1;
    int m_Line = 0;
};

// Names the source of the tables that this thread loads from streams while
// the scope lives (the bundle asset the bytes came from), so that the
// messages about their rows say which table they are about.
class DBCSourceScope {
public:
    explicit DBCSourceScope(std::string name);
    ~DBCSourceScope();
    DBCSourceScope(const DBCSourceScope&) = delete;
    DBCSourceScope& operator=(const DBCSourceScope&) = delete;

    // The innermost scope's name on this thread; empty outside any scope.
    static const std::string& Current();

private:
    std::string m_Outer;
};

class DBC {
public:
    // Cells that do not convert are logged one by one up to this many per
    // table; the rest are counted in one line when the table is dropped or
    // loaded again.
    static constexpr int c_LoggedBadCells = 5;

    DBC() = default;
    ~DBC();
    DBC(const DBC&) = delete;
    DBC& operator=(const DBC&) = delete;

    // Loads from a file through FileReaderProxy; true when the text was read.
    bool Load(const std::string& path);
    // Loads from a stream read as UTF-8; false when the stream is none or
    // reading fails.
    bool Load(std::istream* stream);
    // Parses an open text reader to its end; false when it holds no header
    // line.  A reader that fails while it is read raises IOException.
    bool LoadFromStream(std::istream& reader);
    // Parses a whole text; false when it has no header line. sourceName
    // names it in messages (the current DBCSourceScope when empty).
    bool LoadFromText(std::string_view text, std::string sourceName = {});

    int RowNum() const { return m_RowNum; }
    int ColumNum() const { return m_ColumNum; }
    const std::vector<std::string>& Header() const { return m_Header; }
    const std::string& FileName() const { return m_FileName; }
    std::int64_t FileSize() const { return m_FileSize; }
    // What the table was read from, for messages: the file, or the source
    // named by the DBCSourceScope of a stream load; empty when unknown.
    const std::string& SourceName() const { return m_SourceName; }

    // The first column of that name; -1 when there is none.
    int GetHeaderIndexByName(std::string_view name) const;
    const DBC_Row* GetRowByIndex(int index) const;
    // The first row whose key is the given text; none when absent.
    const DBC_Row* GetRowByKey(std::string_view key) const;

    // A cell of row that does not convert: logged with the table's source,
    // the row's line and key and the column, while fewer than
    // c_LoggedBadCells were; counted otherwise.  makeError() gives the error
    // text, and is called only for a cell that is logged: a table of
    // thousands of bad cells makes five texts, not thousands.
    template <class MakeError>
    void ReportBadCell(const DBC_Row& row, std::string_view column, MakeError&& makeError) const
    {
        if (CountBadCell())
            LogBadCell(row, column, makeError());
    }
    // The number of cells reported since the table was loaded.
    int BadCellCount() const { return m_BadCells.load(std::memory_order_relaxed); }
    // The number of bad-cell error texts made for this table since it was
    // loaded: one per logged cell, none for a cell that is only counted.
    int BadCellMessagesMade() const { return m_BadCellMessages.load(std::memory_order_relaxed); }

private:
    friend class DBC_Row;

    // One slot of the key index: a key's hash and its row's index plus one
    // (0: a free slot).  Open addressing over a flat array, so that an
    // insertion costs one probe of memory that is mostly cached.
    struct KeySlot {
        std::uint32_t m_Hash = 0;
        std::uint32_t m_Row = 0;
    };

    void Clear();
    // textSize: the size of a text refused before it was copied.
    bool Parse(std::string text, std::string sourceName, std::size_t textSize = 0);
    void ReadRows(std::size_t pos);
    void ReserveRows(std::size_t rowsStart, std::size_t pos);
    void CreateIndex();
    // The slot that holds key, or the free slot where it would go.
    std::size_t FindKeySlot(std::string_view key, std::uint32_t hash) const;
    // Counts one bad cell; true when it is among the first c_LoggedBadCells.
    bool CountBadCell() const;
    void LogBadCell(const DBC_Row& row, std::string_view column, std::string_view error) const;
    void ReportUnloggedBadCells() noexcept;
    DBC_Row::Fields FieldsOf(const DBC_Row& row) const
    {
        return {m_Text.data(), m_Cells.data() + row.m_FirstCell, row.m_CellCount};
    }

    // One slot of the column index: a name's hash and its first column
    // (-1: a free slot).  Flat like the key index: a table of thousands of
    // columns read cell by cell by name looks a column up for every cell.
    struct ColumnSlot {
        std::uint32_t m_Hash = 0;
        std::int32_t m_Column = -1;
    };
    void CreateColumnIndex();
    // The slot that holds name, or the free slot where it would go.
    std::size_t FindColumnSlot(std::string_view name, std::uint32_t hash) const;

    // The text the cells point into; never changed while rows exist.
    std::string m_Text;
    std::vector<DBC_Row::Cell> m_Cells;
    std::vector<std::string> m_Header;
    std::vector<DBC_Row> m_DataBuf;
    // The key index: the first row of each key.
    std::vector<KeySlot> m_HashData;
    // Column name to its first index, so that cell reads never scan the header.
    std::vector<ColumnSlot> m_ColumnSlots;
    // For each column, the first column of its name.
    std::vector<int> m_FirstColumn;
    int m_RowNum = 0;
    int m_ColumNum = 0;
    std::string m_FileName;
    std::string m_SourceName;
    std::int64_t m_FileSize = 0;
    // Rows are read from several threads once loaded.
    mutable std::atomic<int> m_BadCells{0};
    mutable std::atomic<int> m_BadCellMessages{0};
};

inline DBC_Row::Fields DBC_Row::Data() const { return m_DBC && m_CellCount ? m_DBC->FieldsOf(*this) : Fields(); }
