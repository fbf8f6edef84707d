/*
 * Finds texts in the translation table by a column chosen at run time. The language type selects a
 * row of the language table, that row's FieldName selects a member pointer in c_Columns, and the
 * pointer reads the text from a translation row. CurrentColumn keeps the result in m_Column, which
 * the look-ups share, so code that changes m_CurLanguageType has to clear m_Column too.
 */
#include "frontend/hallui/I18NManager.h"

#include <utility>

#include "Common/DataTable/Text/I18NStringConfigProvider.h"
#include "Common/DataTable/Text/LanguageTypeConfigProvider.h"
#include "Common/Foundation/ClientException.h"
#include "Platform/Engine/Core/Application.h"

namespace {

constexpr std::pair<std::string_view, I18NManager::Column> c_Columns[] = {
    {"Chinese", &I18NStringConfig::Chinese}, {"English", &I18NStringConfig::English},
    {"Japan", &I18NStringConfig::Japan},     {"Germany", &I18NStringConfig::Germany},
    {"Russia", &I18NStringConfig::Russia},   {"Korea", &I18NStringConfig::Korea},
};

int LanguageTypeOf(Engine::SystemLanguage language)
{
    // These numbers are row ids in the language table, not positions in c_Columns; the row's
    // FieldName decides the column.
    switch (language) {
    case Engine::SystemLanguage::Chinese:
    case Engine::SystemLanguage::ChineseSimplified:
    case Engine::SystemLanguage::ChineseTraditional:
        return 0;
    case Engine::SystemLanguage::Japanese:
        return 2;
    case Engine::SystemLanguage::German:
        return 3;
    case Engine::SystemLanguage::Russian:
        return 4;
    case Engine::SystemLanguage::Korean:
        return 5;
    default:
        return 1;
    }
}

// Returns a reference to a lasting string, so the conditionals below can pick it or a table text
// without making a temporary.
const std::string& EmptyText()
{
    static const std::string s_Empty;
    return s_Empty;
}

}

I18NManager& I18NManager::Instance()
{
    static I18NManager s_Instance;
    return s_Instance;
}

void I18NManager::SetCurLanguageType(int languageType)
{
    if (languageType == m_CurLanguageType)
        return;
    m_CurLanguageType = languageType;
    // Cleared before the callbacks run, so a listener that fetches its text again gets the new
    // language, not the old column.
    m_Column = nullptr;
    OnCurLanguageChanged.InvokeIfAny();
}

void I18NManager::SetAwakeLangugeType()
{
    const int languageType = LanguageTypeOf(Engine::Application::GetSystemLanguage());
    if (languageType != m_CurLanguageType)
        m_Column = nullptr;
    m_CurLanguageType = languageType;
}

I18NManager::Column I18NManager::ColumnByName(std::string_view fieldName)
{
    for (const auto& [name, column] : c_Columns)
        if (name == fieldName)
            return column;
    return nullptr;
}

I18NManager::Column I18NManager::CurrentColumn()
{
    if (m_Column)
        return m_Column;
    if (const LanguageTypeConfig* language = LanguageTypeConfigProvider::Instance().GetDataById(m_CurLanguageType))
        m_Column = ColumnByName(language->FieldName);
    return m_Column;
}

const std::string* I18NManager::FindI18NStringByZhCn(std::string_view strZH)
{
    const Column column = CurrentColumn();
    if (!column)
        return nullptr;
    const I18NStringConfig* row = I18NStringConfigProvider::Instance().GetDataByZhCn(strZH);
    // For a FieldName of "Japan" the column is &I18NStringConfig::Japan, and this gives the
    // address of the row's Japan text.
    return row ? &(row->*column) : nullptr;
}

std::string I18NManager::GetI18NStringByZhCn(std::string_view strZH)
{
    const std::string* text = FindI18NStringByZhCn(strZH);
    return text ? *text : EmptyText();
}

std::string I18NManager::GetI18NStringById(int id)
{
    const Column column = CurrentColumn();
    if (!column)
        throw KeyNotFoundException("no translation column for the language type " + std::to_string(m_CurLanguageType));
    const I18NStringConfig* row = I18NStringConfigProvider::Instance().GetDataById(id);
    return row ? row->*column : EmptyText();
}

std::string I18NManager::GetImageI18NIconById(int id) const
{
    (void)id;
    return {};
}

void I18NManager::Reset()
{
    m_CurLanguageType = 1;
    m_Column = nullptr;
    // Drops the listeners as well; later changes reach only those added after the reset.
    OnCurLanguageChanged = nullptr;
}
