/*
 * Runs one rewarded-video request at a time. The pending callback doubles as the waiting flag: a
 * request stores it, the frame step tests for a ready video, and either showing the video or
 * giving up clears it. Once a video is handed to the service the controller is free for the next
 * request.
 */
#include "frontend/shops/AdsController.h"

#include <exception>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogSystem.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Native/AdsService.h"

namespace {
Engine::ObjectRef<AdsController> s_Instance;
}

AdsController& AdsController::Instance()
{
    if (AdsController* live = s_Instance.Get())
        return *live;
    Engine::GameObject* host = Engine::GameObject::FindActive(c_HostName);
    if (!host) {
        host = Engine::CreateGameObject(c_HostName);
        // Applied only to a host made here; one found by name is used as it is.
        Engine::KeepAcrossSceneLoads(*host);
    }
    AdsController* controller = host->GetComponent<AdsController>();
    if (!controller)
        controller = host->AddComponent<AdsController>();
    s_Instance = controller;
    controller->InitAds();
    return *controller;
}

bool AdsController::HasInstance() { return s_Instance.Get() != nullptr; }

void AdsController::InitAds()
{
    if (!Native::AdsService::IsSupported()) {
        Engine::Console::LogError("平台不支持广告");
        return;
    }
    Native::AdsService::Initialize(GameID(), isTestModel);
    Native::AdsService::SetDebugMode(true);
    Engine::Console::LogError("广告初始化完成");
}

void AdsController::ShowRewardedAds(const MyAction<AdsResult>& adsResultCallback)
{
    // No service, or a video already awaited: this request fails at once
    // rather than wait for ever or beside the other.
    if (!Native::AdsService::IsInitialized() || m_Pending) {
        if (adsResultCallback)
            adsResultCallback(AdsResult::Failed);
        return;
    }
    // An empty callback is replaced by one that does nothing, because an empty m_Pending would
    // mean that no request is waiting.
    m_Pending = adsResultCallback ? adsResultCallback : MyAction<AdsResult>([](AdsResult) {});
    m_WaitStarted = Engine::Time::GameTimeAsDouble();
    m_FirstStep = true;
    Engine::Console::LogError("广告开始加载");
    // The first check is on the request's own frame.
    OnUpdate();
}

void AdsController::OnUpdate()
{
    if (!m_Pending)
        return;
    const bool first = m_FirstStep;
    m_FirstStep = false;
    if (Native::AdsService::IsReady(c_Placement)) {
        Engine::Console::LogError("广告开始播放");
        // Cleared before Show, so a new request made from the result callback is not refused as a
        // second one.
        MyAction<AdsResult> callback = std::move(m_Pending);
        m_Pending = {};
        Native::AdsService::ShowOptions options;
        // The lambda owns a copy of the callback and does not refer to the controller, so the
        // answer can arrive after the controller is gone. Standard exceptions are logged here and
        // do not reach the service.
        options.resultCallback = [callback](int result) {
            try {
                callback(static_cast<AdsResult>(result));
            } catch (const std::exception& e) {
                LogSystem::Error("AdsController: the ad's result callback threw: {0}", ExceptionMessage(e));
            }
        };
        Native::AdsService::Show(options);
        return;
    }
    // Readiness is tested first, so a video ready just at the limit is still shown. With 30 s and
    // a start at 100.0, a step at 129.9 keeps waiting and one at 130.0 fails. The request's own
    // step cannot time out, even with a limit of 0.
    if (!first && Engine::Time::GameTimeAsDouble() - m_WaitStarted >= static_cast<double>(s_WaitSeconds)) {
        LogSystem::Warn("AdsController: no video ready after {0} s", s_WaitSeconds);
        Finish(AdsResult::Failed);
    }
}

void AdsController::Finish(AdsResult result)
{
    MyAction<AdsResult> callback = std::move(m_Pending);
    m_Pending = {};
    if (callback)
        callback(result);
}

void AdsController::OnDestroy()
{
    // A request still waiting learns it failed.
    if (m_Pending)
        Finish(AdsResult::Failed);
}

AdsControllerEntry& AdsControllerEntry::Instance()
{
    static AdsControllerEntry s_Entry;
    return s_Entry;
}

void AdsControllerEntry::Create() { AdsController::Instance(); }

void AdsControllerEntry::ShowRewardedAds(const MyAction<AdsResult>& callback)
{
    AdsController::Instance().ShowRewardedAds(callback);
}
