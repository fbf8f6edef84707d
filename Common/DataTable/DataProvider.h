#pragma once
// The common shape of a table provider: one dictionary manager, loaded once
// at launch, then read from both threads without locks.

#include <istream>
#include <string>

#include "Common/DataTable/DataDictionaryMgr.h"

template <class TRow>
class DictionaryProvider {
public:
    virtual ~DictionaryProvider() = default;

    // The path form: the table's text file under the data root.
    void Load(const std::string& file, const std::string& root)
    {
        m_Mgr.CollectDataFromDBC(file, root);
        AfterLoad();
    }
    // The stream form: the bytes of the data bundle's entry.
    void Load(std::istream* stream)
    {
        m_Mgr.CollectDataFromDBC(stream);
        AfterLoad();
    }

    const TRow* GetDataById(int id) const { return m_Mgr.GetDataById(id); }
    int GetCount() const { return m_Mgr.GetDataCount(); }
    const DataDictionaryMgr<TRow>& Manager() const { return m_Mgr; }

protected:
    // Builds the provider's own indexes once the rows are in.
    virtual void AfterLoad() {}

    DataDictionaryMgr<TRow> m_Mgr;
};
