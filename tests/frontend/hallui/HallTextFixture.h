#pragma once
// A headless UI scene for the hall's text utilities: fresh tables (the test
// loads the rows it needs from text), the translation manager at language
// type 1 with nothing resolved, and the text builder's caches empty.

#include <sstream>
#include <string>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/WindowFixture.h"
#include "Common/DataTable/Text/I18NStringConfigProvider.h"
#include "Common/DataTable/Text/LanguageTypeConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "frontend/hallui/HallTextComponents.h"
#include "frontend/hallui/I18NManager.h"
#include "frontend/hallui/UIStrBuilder.h"

namespace FrontendTests {

// The language table of the sample data: type 0 Chinese to 5 Korea.
inline constexpr const char* c_LanguageRows = "Id\tFieldName\tTranslate\n"
                                              "0\tChinese\tzh\n1\tEnglish\ten\n2\tJapan\tja\n"
                                              "3\tGermany\tde\n4\tRussia\tru\n5\tKorea\tko\n";

class HallTextFixture : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        ResetAllDataTables();
        I18NManager::Instance().Reset();
        UIStrBuilder::Reset();
        RegisterHallTextComponents();
    }
    void TearDown() override
    {
        WindowFixture::TearDown();
        I18NManager::Instance().Reset();
        UIStrBuilder::Reset();
        ResetAllDataTables();
    }

    template <class Provider>
    static void LoadRows(Provider& provider, const std::string& rows)
    {
        std::istringstream in(rows);
        provider.Load(&in);
    }
    static void LoadLanguages(const std::string& rows = c_LanguageRows)
    {
        LoadRows(LanguageTypeConfigProvider::Instance(), rows);
    }
    // Rows of "Id, Chinese, English, Japan" (the other columns empty).
    static void LoadTranslations(const std::string& rows)
    {
        LoadRows(I18NStringConfigProvider::Instance(), "Id\tChinese\tEnglish\tJapan\tGermany\tRussia\tKorea\n" + rows);
    }
};

}
