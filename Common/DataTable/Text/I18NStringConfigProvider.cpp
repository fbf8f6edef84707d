/*
 * Adds a second index to the table, from the Chinese text to its row.
 */
#include "Common/DataTable/Text/I18NStringConfigProvider.h"

I18NStringConfigProvider& I18NStringConfigProvider::Instance()
{
    static I18NStringConfigProvider s_Instance;
    return s_Instance;
}

void I18NStringConfigProvider::AfterLoad()
{
    // TryAdd lets the first row keep a repeated text. The index stores plain pointers to rows that
    // the manager holds.
    for (const auto& row : m_Mgr.Rows())
        m_I18NstringConfig.TryAdd(row->Chinese, row.get());
}

const I18NStringConfig* I18NStringConfigProvider::GetDataByZhCn(std::string_view str) const
{
    const I18NStringConfig* row = nullptr;
    return m_I18NstringConfig.TryGetValue(str, row) ? row : nullptr;
}
