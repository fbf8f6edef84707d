#pragma once
// The single access point to the platform's rewarded-video ads service.  It
// lives on the ads host object, which survives scene loads; start-up makes
// it (Create).  A request waits frame by frame until the service has a video
// ready and then shows it; the service's answer reaches the caller's
// callback unchanged.  A request answers Failed at once on a platform
// without ads and while another one waits, and a wait ends with Failed after
// WaitSeconds().  Main thread.

#include <string>

#include "Common/Foundation/Delegate.h"
#include "Platform/Engine/Core/Component.h"
#include "frontend/Interfaces/IAdsController.h"

class AdsController : public Engine::Component {
public:
    static constexpr const char* c_HostName = "AdsHost";
    static constexpr const char* c_Placement = "rewardedVideo";

    // The live controller, made on the host object (and the host object
    // made, kept across scene loads) on first use.
    static AdsController& Instance();
    static bool HasInstance();
    static const std::string& GameID() { return AndroidGameID; }

    void InitAds();
    void ShowRewardedAds(const MyAction<AdsResult>& adsResultCallback);
    bool IsWaiting() const { return static_cast<bool>(m_Pending); }

    // Settings of the build.
    static inline std::string AndroidGameID = "1000001";
    static inline std::string IosGameID = "1000002";
    static inline bool isTestModel = false;
    static void SetWaitSeconds(float seconds) { s_WaitSeconds = seconds; }
    static float WaitSeconds() { return s_WaitSeconds; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Finish(AdsResult result);

    static inline float s_WaitSeconds = 30.0f;
    MyAction<AdsResult> m_Pending;
    double m_WaitStarted = 0.0;
    bool m_FirstStep = true;
};

// The environment's entry: start-up and the hall reach the controller here.
class AdsControllerEntry final : public IAdsController {
public:
    static AdsControllerEntry& Instance();
    void Create() override;
    void ShowRewardedAds(const MyAction<AdsResult>& callback) override;
};
