#pragma once

#include <string>

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Text/I18NStringConfig.h"
#include "Common/Foundation/MyDictionary.h"

class I18NStringConfigProvider : public DictionaryProvider<I18NStringConfig> {
public:
    static I18NStringConfigProvider& Instance();

    // The first row (in file order) whose Chinese text is str.
    const I18NStringConfig* GetDataByZhCn(std::string_view str) const;

protected:
    void AfterLoad() override;

private:
    MyDictionary<std::string, const I18NStringConfig*> m_I18NstringConfig;
};
