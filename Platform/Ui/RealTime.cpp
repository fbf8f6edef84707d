/*
 * Passes on the engine's unscaled frame time unfiltered; Motion::FrameSeconds rejects bad
 * readings.
 */
#include "Platform/Ui/RealTime.h"

#include "Platform/Engine/Core/Time.h"

namespace Ui {

float RealTime::DeltaTime() { return Engine::Time::UnscaledDeltaTime(); }

}
