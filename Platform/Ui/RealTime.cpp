#include "Platform/Ui/RealTime.h"

#include "Platform/Engine/Time.h"

namespace Ui {

float RealTime::DeltaTime() { return Engine::Time::UnscaledDeltaTime(); }

}
