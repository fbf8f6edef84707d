/*
 * Loads gift packs with the chosen item table in force. Each Load opens an ItemTableScope before
 * handing over to the base class, because the rows look up their items during that call.
 */
#include "Common/DataTable/Item/GiftConfigProvider.h"

#include "Common/DataTable/Item/ItemConfigProvider.h"

GiftConfigProvider& GiftConfigProvider::Instance()
{
    static GiftConfigProvider s_Instance;
    return s_Instance;
}

void GiftConfigProvider::Load(const std::string& file, const std::string& root)
{
    // The scope lasts until Load returns or throws, and then the thread's earlier item table
    // applies again.
    GiftConfig::ItemTableScope scope(m_Items ? *m_Items : ItemConfigProvider::Instance());
    DictionaryProvider::Load(file, root);
}

void GiftConfigProvider::Load(std::istream* stream)
{
    GiftConfig::ItemTableScope scope(m_Items ? *m_Items : ItemConfigProvider::Instance());
    DictionaryProvider::Load(stream);
}
