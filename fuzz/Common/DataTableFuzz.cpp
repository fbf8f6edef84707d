// Table files come from downloaded bundles: the reader and the typed cell
// reads must take any bytes, and the key index must find each row's key.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Common/DataTable/DBC.h"
#include "Common/DataTable/DBCUtil.h"
#include "Common/Foundation/LogSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    DBC table;
    table.LoadFromText(std::string_view(reinterpret_cast<const char*>(data), size));
    for (int i = 0; i < table.RowNum(); ++i) {
        const DBC_Row* row = table.GetRowByIndex(i);
        const DBC_Row* first = table.GetRowByKey(row->Key());
        if (!first || first->Key() != row->Key() || first > row || row->Data().size() < table.Header().size())
            __builtin_trap();
        // The typed reads are bounded as the rows are: 64 rows of 64 columns
        // and the last, so that a wide damaged table stays a quick input.
        if (i >= 64)
            continue;
        const std::vector<std::string>& header = table.Header();
        for (std::size_t j = 0; j < header.size(); ++j) {
            if (j >= 64 && j + 1 != header.size())
                continue;
            const std::string& column = header[j];
            (void)DBCUtil::ExtractNumeric<int>(row, column, 0);
            (void)DBCUtil::ExtractNumeric<float>(row, column, 0.f);
            (void)DBCUtil::ExtractNumeric<std::int64_t>(row, column, 0);
            (void)DBCUtil::ExtractBool(row, column, false);
            (void)DBCUtil::ExtractNumericList<int>(row, column);
            (void)DBCUtil::ExtractNumericList<float>(row, column);
        }
        (void)DBCUtil::ExtractNodeByPrefix(row, "A");
    }
    return 0;
}
