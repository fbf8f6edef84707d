/*
 * Looks up camera rows by hero id, which works because CameraConfig returns its hero id as key.
 */
#pragma once
// The follow camera per hero.

#include "Common/DataTable/Action/CameraConfig.h"
#include "Common/DataTable/DataProvider.h"

class CameraConfigProvider : public DictionaryProvider<CameraConfig> {
public:
    static CameraConfigProvider& Instance();

    const CameraConfig* GetCameraConfig(int heroId) const { return GetDataById(heroId); }
};
