#pragma once
// The rewarded-advert settings; the readers use the row with key 1.

#include "Common/DataTable/IData.h"

class AdvertisementConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;
    // Adverts a player may watch.
    int m_WatchNum = 0;
    // Time one watched advert takes off a running upgrade.
    int m_UpgradeReduceTime = 0;
    int m_TimeInterval = 0;
};
