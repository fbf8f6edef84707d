#include "frontend/resupdate/CoroutineInsManager.h"

#include "Platform/Engine/Core/GameObject.h"

CoroutineInsManager* CoroutineInsManager::Instance()
{
    if (s_Instance)
        return s_Instance;
    Engine::GameObject* host = Engine::GameObject::FindActive(c_HostObjectName);
    if (!host)
        return nullptr;
    s_Instance = host->GetComponent<CoroutineInsManager>();
    if (!s_Instance)
        s_Instance = host->AddComponent<CoroutineInsManager>();
    return s_Instance;
}

void CoroutineInsManager::OnDestroy()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

Engine::RoutineHandle CoroutineInsManager::Wait(MyAction<> callBack, float timeSecconds)
{
    return StartRoutine(WaitRoutine(std::move(callBack), timeSecconds));
}

Engine::Routine CoroutineInsManager::WaitRoutine(MyAction<> callBack, float seconds)
{
    co_await Engine::Wait::Seconds{seconds};
    if (callBack)
        callBack();
}
