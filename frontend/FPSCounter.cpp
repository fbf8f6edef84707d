#include "frontend/FPSCounter.h"

#include "Common/Foundation/Format.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Ui/GUI.h"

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

Ui::Rect FPSCounter::LabelBox()
{
    return Ui::Rect(static_cast<float>(Engine::Screen::Width()) - c_FromRight,
                    static_cast<float>(Engine::Screen::Height()) - c_FromBottom, c_LabelWidth, c_LabelHeight);
}

void FPSCounter::OnGUI() { Ui::GUI::Label(LabelBox(), fps); }
