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
        LoadThenIndex([&] { m_Mgr.CollectDataFromDBC(file, root); });
    }
    // The stream form: the bytes of the data bundle's entry.
    void Load(std::istream* stream)
    {
        LoadThenIndex([&] { m_Mgr.CollectDataFromDBC(stream); });
    }

    const TRow* GetDataById(int id) const { return m_Mgr.GetDataById(id); }
    int GetCount() const { return m_Mgr.GetDataCount(); }
    const DataDictionaryMgr<TRow>& Manager() const { return m_Mgr; }

protected:
    // What a load that throws part-way (a repeated id) does to the provider's
    // own indexes; the manager keeps the rows before the throw either way,
    // and the error still leaves Load.
    enum class IndexOnFailedLoad {
        Skip,      // AfterLoad is not called: the indexes stay as they were
        RowsRead,  // AfterLoad indexes the rows read, so that indexes and look-up agree
    };

    DictionaryProvider() = default;
    explicit DictionaryProvider(IndexOnFailedLoad onFailedLoad)
        : m_IndexOnFailedLoad(onFailedLoad)
    { }
    DictionaryProvider(DictionaryProvider&&) = default;
    DictionaryProvider& operator=(DictionaryProvider&&) = default;

    // Builds the provider's own indexes once the rows are in.
    virtual void AfterLoad() { }

    DataDictionaryMgr<TRow> m_Mgr;

private:
    template <class LoadFn>
    void LoadThenIndex(LoadFn load)
    {
        try {
            load();
        } catch (...) {
            if (m_IndexOnFailedLoad == IndexOnFailedLoad::RowsRead)
                AfterLoad();
            throw;
        }
        AfterLoad();
    }

    IndexOnFailedLoad m_IndexOnFailedLoad = IndexOnFailedLoad::Skip;
};
