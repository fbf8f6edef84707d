/*
 * Keeps the single advert settings provider, built on first use.
 */
#include "Common/DataTable/Activity/AdvertisementConfigProvider.h"

AdvertisementConfigProvider& AdvertisementConfigProvider::Instance()
{
    static AdvertisementConfigProvider s_Instance;
    return s_Instance;
}
