/*
 * Declares the area-clear window: OpenEffectType picks a form and starts its sounds, and
 * DestroyDefenseEffect ends it. The child paths and clips come from the fields, with defaults for
 * the paths only.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Animation/AnimationCurve.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class AudioClip;
class MethodTable;
class ObjectTemplate;
}

class StageClearEffect final : public WindowBase {
public:
    static constexpr const char* c_Template = "UI/Battle/StageClearEffect";

    StageClearEffect()
        : WindowBase(WindowFamily::Hud)
    { }
    // The clips are shared with the original through shared_ptr, not loaded again. m_Played is
    // left out, so a copy starts with an empty record.
    StageClearEffect(const StageClearEffect& other)
        : WindowBase(other)
        , m_MinPath(other.m_MinPath)
        , m_MaxPath(other.m_MaxPath)
        , audio0(other.audio0)
        , audio1(other.audio1)
        , audio2(other.audio2)
    { }

    static void DeclareMethods(Engine::MethodTable& methods);

    // 0 the small form, 1 the big form, any other value nothing.
    void OpenEffectType(int type);
    void DestroyDefenseEffect();
    // The sounds played, by field name ("audio0", "audio1", "audio2").
    const std::vector<std::string>& Played() const { return m_Played; }

protected:
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void SetShown(std::string_view path, bool shown);
    // name is only the label stored in m_Played; the sound itself comes from clip.
    void Play(const std::shared_ptr<Engine::AudioClip>& clip, const char* name);
    void PlayAudio2();

    // Path of a child below this object, looked up at each use; the fields may replace the
    // default.
    std::string m_MinPath = "minClearEffect";
    std::string m_MaxPath = "maxClearEffect";
    std::shared_ptr<Engine::AudioClip> audio0;
    std::shared_ptr<Engine::AudioClip> audio1;
    std::shared_ptr<Engine::AudioClip> audio2;
    std::vector<std::string> m_Played;
};
