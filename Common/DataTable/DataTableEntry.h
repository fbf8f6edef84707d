#pragma once
// One game table as the start-up's loader, the table packer and the tests
// see it: where its text lives, its root label, the name of its text asset
// in the table bundle, how to load it from either, how many rows it holds
// and how to empty it again.

#include <functional>
#include <istream>
#include <string>
#include <utility>
#include <vector>

#include "Common/DataTable/DBC.h"

// The built-in bundle that holds every table, and the word list's place in
// both storage forms.
inline constexpr const char* c_TableBundleName = "table.assetbundle";
inline constexpr const char* c_SensitiveDictionaryFile = "Public/SensitiveDictionary.txt";  // relative to the data root
inline constexpr const char* c_SensitiveDictionaryAsset = "SensitiveDictionary";

struct DataTableEntry {
    using FileLoader = std::function<void(const std::string& file, const std::string& root)>;
    using StreamLoader = std::function<void(std::istream* stream)>;
    using Resetter = std::function<void()>;

    DataTableEntry() = default;
    // An empty asset name means the root label.
    DataTableEntry(std::string file, std::string root, FileLoader load, std::function<int()> count,
                   StreamLoader loadStream = {}, std::string assetName = {}, Resetter reset = {})
        : m_File(std::move(file))
        , m_RootLabel(std::move(root))
        , m_AssetName(assetName.empty() ? m_RootLabel : std::move(assetName))
        , m_Load(std::move(load))
        , m_LoadStream(NamingTheAsset(std::move(loadStream), m_AssetName))
        , m_Count(std::move(count))
        , m_Reset(std::move(reset))
    { }

    std::string m_File;       // relative to the data root, e.g. "Public/Skill/SkillData.txt"
    std::string m_RootLabel;  // e.g. "SkillData"
    std::string m_AssetName;  // the text asset in the table bundle, e.g. "SkillData"
    FileLoader m_Load;
    // Null when the bundle lacks the asset: the provider then stays empty.
    StreamLoader m_LoadStream;
    std::function<int()> m_Count;
    // Puts the table's provider back to its freshly constructed, empty
    // state, so that the table can be loaded again in the same process.  For
    // tests only: nothing may read the provider meanwhile, and rows handed
    // out before are gone.  The entries of a provider that holds several
    // tables each empty the whole provider.
    Resetter m_Reset;

private:
    // A stream carries no name: the messages about its rows name the asset.
    static StreamLoader NamingTheAsset(StreamLoader load, const std::string& asset)
    {
        if (!load)
            return load;
        return [load = std::move(load), asset](std::istream* stream) {
            DBCSourceScope source(asset);
            load(stream);
        };
    }
};

// A fresh provider in place of the given one: its own Reset() where it has
// members that cannot be moved (locks), otherwise a newly constructed one
// assigned over it.
template <class Provider>
void ResetProvider(Provider& provider)
{
    if constexpr (requires { provider.Reset(); })
        provider.Reset();
    else
        provider = Provider();
}

// The entry of a provider with the usual shape: Load(file, root),
// Load(stream) and GetCount() on its singleton, reset by ResetProvider.
// `instance` is for the providers whose accessor has another name.
template <class Provider>
DataTableEntry ProviderTableEntry(std::string file, std::string root, Provider& (*instance)() = &Provider::Instance)
{
    return {std::move(file),
            std::move(root),
            [instance](const std::string& path, const std::string& label) { instance().Load(path, label); },
            [instance] { return int(instance().GetCount()); },
            [instance](std::istream* stream) { instance().Load(stream); },
            {},
            [instance] { ResetProvider(instance()); }};
}

// Each family of tables lists its entries in its own function; AllDataTables
// joins them in the families' order.
std::vector<DataTableEntry> AllDataTables();

// Empties every table of AllDataTables (the string dictionary among them),
// so that a test can load them again in the same process; the launch never
// calls it.
void ResetAllDataTables();
