/*
 * Starts one sound from OnStart, directly or through a delayed call made by name, using the clip,
 * volume and pitch read from the template.
 */
#include "frontend/toolkitui/UIPlaySoundInvoke.h"

#include <string>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Ui/UIPlaySound.h"

void UIPlaySoundInvoke::OnStart()
{
    // A zero or negative delay plays at once.
    if (delay > 0.0f)
        InvokeLater("Play", delay);
    else
        Play();
}

void UIPlaySoundInvoke::Play() { Ui::UIPlaySound::PlaySound(audioClip, volume, pitch); }

void UIPlaySoundInvoke::ReadFields(Engine::FieldReader& fields)
{
    std::string clip;
    if (fields.Read("audioClip", clip) && !clip.empty()) {
        audioClip = fields.LoadAsset<Engine::AudioClip>(clip);
        // The clip stays null after a failed load, and reading the other fields goes on.
        if (!audioClip)
            Engine::Console::LogWarning(fields.Context() + ": no audio clip at '" + clip + "'");
    }
    fields.Read("delay", delay);
    fields.Read("volume", volume);
    fields.Read("pitch", pitch);
}

void UIPlaySoundInvoke::DeclareMethods(Engine::MethodTable& methods) { methods.Add("Play", &UIPlaySoundInvoke::Play); }
