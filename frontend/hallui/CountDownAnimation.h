#pragma once
// A count-down effect played three times, at three moments after each
// enabling: every play makes a short-lived copy of the effect at the marked
// position, destroyed `duration` seconds later.  A play never happens in
// the frame of its enabling (a time of 0 plays one frame later); each
// enabling adds its own three plays.  Main thread only.

#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"

namespace Engine {
class FieldReader;
class GameObject;
}

class CountDownAnimation final : public Engine::Component {
public:
    Engine::ObjectRef<Engine::GameObject> effectCount;
    float playTimeCount1 = 0.0f;
    float playTimeCount2 = 0.0f;
    float playTimeCount3 = 0.0f;
    Engine::ObjectRef<Engine::GameObject> posCount;
    float duration = 2.0f;

    void PlayEffectCount();
    // Plays still waiting.
    std::size_t PendingCount() const { return m_Pending.size(); }
    // Copies made so far.
    std::size_t PlayedCount() const { return m_Played; }

    void OnEnable() override;
    void OnUpdate() override;
    // "effectCount" and "posCount" (child paths), the three times and "duration".
    void ReadFields(Engine::FieldReader& fields) override;

private:
    struct Pending {
        float Left = 0.0f;
        int StartFrame = 0;
    };
    // Child paths a template authored, resolved when the component is enabled.
    void ResolvePaths();
    std::string m_EffectPath;
    std::string m_PosPath;
    std::vector<Pending> m_Pending;
    std::size_t m_Played = 0;
};
