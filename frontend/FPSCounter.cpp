#include "frontend/FPSCounter.h"

#include "Common/Foundation/Format.h"
#include "Platform/Engine/Time.h"

void FPSCounter::OnUpdate()
{
    time += Engine::Time::DeltaTime();
    if (time >= updateTime) {
        fps = "FPS: " + StringFormat("{0:f2}", frames / time);
        time = 0;
        frames = 1;
    } else {
        frames += 1;
    }
}
