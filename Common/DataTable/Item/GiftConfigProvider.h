#pragma once
// The gift packs, by gift id.  The item table must be loaded first: each
// pack counts its bag slots against it while it is read.

#include <istream>
#include <string>

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Item/GiftConfig.h"

class ItemConfigProvider;

class GiftConfigProvider : public DictionaryProvider<GiftConfig> {
public:
    // Counts against the game's item table.
    GiftConfigProvider() = default;
    // Counts against another item table, which outlives the loads.
    explicit GiftConfigProvider(const ItemConfigProvider& items)
        : m_Items(&items)
    { }

    // The game's one instance; tests make their own.
    static GiftConfigProvider& Instance();

    void Load(const std::string& file, const std::string& root);
    void Load(std::istream* stream);

private:
    const ItemConfigProvider* m_Items = nullptr;
};
