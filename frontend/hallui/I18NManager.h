#pragma once
// The hall's translation by Chinese source text.  The translation table
// ("Client/I18NStringConfig.txt") holds one row per source text and one
// column per language; the language table ("Client/LanguageTypeConfig.txt")
// names the column of each language type.  The manager knows the current
// language type (1 when made) and tells the localization components when it
// changes.
//
// The column of the current language is resolved once per language change
// (at the first look-up after it), not by name on every look-up; a failed
// resolution (no row for the language, no column of its name) is retried by
// the next look-up, so tables loaded after the manager was made are seen.
// A language table reloaded under a resolved column is seen at the next
// change of the language type.
// Main thread only.

#include <string>
#include <string_view>

#include "Common/DataTable/Text/I18NStringConfig.h"
#include "Common/Foundation/Delegate.h"

class I18NManager {
public:
    static I18NManager& Instance();

    int curLanguageType() const { return m_CurLanguageType; }
    // Stores the type and, when it differs from the current one, calls
    // every callback of OnCurLanguageChanged.
    void SetCurLanguageType(int languageType);
    // The type from the device's system language, without callbacks: the
    // Chinese ones 0, Japanese 2, German 3, Russian 4, Korean 5, any other 1.
    void SetAwakeLangugeType();

    // The translation of a Chinese source text into the current language;
    // empty text without a row, a language row or a column.
    std::string GetI18NStringByZhCn(std::string_view strZH);
    // The same text, or null: no copy (valid until the tables are reloaded).
    const std::string* FindI18NStringByZhCn(std::string_view strZH);
    // The translation row of id in the current language; empty text without
    // the row.  A language type without a language row, or a row naming no
    // column, raises KeyNotFoundException.
    std::string GetI18NStringById(int id);
    // The icon name of an icon id: empty for every id (no table maps them).
    std::string GetImageI18NIconById(int id) const;

    // The text column a language table's FieldName names, or null.
    using Column = std::string I18NStringConfig::*;
    static Column ColumnByName(std::string_view fieldName);

    // Called on every change of the language type.
    MyAction<> OnCurLanguageChanged;

    // Back to language type 1, no callbacks, nothing resolved (tests).
    void Reset();

private:
    I18NManager() = default;
    // The current language's column, resolved if need be; null when it
    // cannot be.
    Column CurrentColumn();

    int m_CurLanguageType = 1;
    Column m_Column = nullptr;
};
