// The updater's readers of downloaded data: version files (the INI form),
// the resource version and cache tables, and the client resource list.
// The first byte picks the reader; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "frontend/resupdate/ClientResVersionProvider.h"
#include "frontend/resupdate/ConfigFile.h"
#include "frontend/resupdate/ResCacheProvider.h"
#include "frontend/resupdate/ResFileStore.h"
#include "frontend/resupdate/ResVersionProvider.h"
#include "frontend/resupdate/VersionInfo.h"

// The first byte is taken modulo 4, so 5 reaches the same reader as 1. Input that a reader refuses
// ends in a plain return of 0; only a broken property traps, which stops the process and so is
// reported.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
    case 0:
        // Exceptions are an accepted answer to malformed text. A trap is not an exception, so this
        // catch cannot hide one.
        try {
            VersionInfo info;
            info.Load("fuzz.txt", text);
            if (!info.Version)
                __builtin_trap();
            (void)info.Version->GetVersionStr();
            ConfigFile config("fuzz.txt", text);
            // What is written reads back as the same table.
            ConfigFile again("fuzz.txt", config.ToText().empty() ? std::string_view("#") : config.ToText());
            // Only the number of entries is compared, not their keys or values.
            if (again.Size() != config.Size())
                __builtin_trap();
        } catch (const std::exception&) {
        }
        break;
    case 1: {
        // The table is a singleton that outlives one call. It is cleared before and after, so that
        // a result depends on this input's bytes alone.
        ResVersionProvider& table = ResVersionProvider::Instance();
        table.Clear();
        if (table.CollectDataFromDBC(text))
            for (const auto& row : table.GetData()) {
                // Compares addresses: two kept rows sharing an id would trap, since the lookup can
                // return only one of them.
                if (table.GetDataById(row->m_Id) != row.get())
                    __builtin_trap();
                (void)ResFileStore::IsSafeRelativeName(row->m_AssetBundleName);
            }
        table.Clear();
        break;
    }
    case 2: {
        ResCacheProvider& table = ResCacheProvider::Instance();
        table.Clear();
        if (table.CollectDataFromDBC(text))
            for (const ResCacheData* row : table.GetArray()) {
                ResCacheContainer container;
                table.SearchCacheDataRecursively(*row, container);
                // A row collected without its id, or an id without its row, traps.
                if (container.Rows.size() != container.Ids.size())
                    __builtin_trap();
            }
        table.Clear();
        break;
    }
    default: {
        ClientResVersionProvider& list = ClientResVersionProvider::Instance();
        list.Clear();
        // The result is ignored: here the reader only has to survive the bytes.
        list.CollectDataFromDBC(text);
        list.Clear();
        break;
    }
    }
    return 0;
}
