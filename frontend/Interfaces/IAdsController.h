#pragma once
// What the root object and the hall call of the shops' ads controller
// (AdsController).  Main thread.

#include <cstdint>

#include "Common/Foundation/Delegate.h"

// What the ads service answers for a rewarded ad.
enum class AdsResult : std::int32_t { Failed = 0, Skipped = 1, Finished = 2 };

class IAdsController {
public:
    virtual ~IAdsController() = default;
    // Keeps the ads service's object across scene loads and creates the ads
    // controller (AdsController.Instance); throws when the ads service's
    // object is missing.
    virtual void Create() = 0;
    // Shows a rewarded ad and calls back with the service's answer.
    virtual void ShowRewardedAds(const MyAction<AdsResult>& callback) = 0;

    static IAdsController& Null();
};

class NullAdsController : public IAdsController {
public:
    void Create() override { }
    // No ads service: every ad fails.
    void ShowRewardedAds(const MyAction<AdsResult>& callback) override
    {
        if (callback)
            callback(AdsResult::Failed);
    }
};

inline IAdsController& IAdsController::Null()
{
    static NullAdsController s_Null;
    return s_Null;
}
