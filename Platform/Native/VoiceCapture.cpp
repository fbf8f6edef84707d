/*
 * Turns down each recording and keeps a single flag, so the log line is written once until Reset
 * clears it.
 */
#include "Platform/Native/VoiceCapture.h"

#include "Platform/Engine/Core/Console.h"

namespace Native {
namespace {
bool& Told()
{
    static bool s_Told = false;
    return s_Told;
}
}

bool VoiceCapture::Begin()
{
    if (!Told()) {
        Told() = true;
        Engine::Console::Log(c_NoRecorderLine);
    }
    return false;
}

void VoiceCapture::End() { }

bool VoiceCapture::Recording() { return false; }

void VoiceCapture::Reset() { Told() = false; }

}
