#pragma once
// The frame-rate text of a debug overlay: the average of time scale / frame
// time over each half second of game time, shown in a UI-layer text
// element.  Without a text element it switches itself off.  Main thread
// only.

#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/WidgetRef.h"

class Frames : public Engine::Component {
public:
    void OnStart() override;
    void OnUpdate() override;
    // Fields: "m_Target" (path of the text element from this object),
    // "m_UpdateInterval" (seconds).
    void ReadFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<Ui::Text>& Target() { return m_Target; }
    float UpdateInterval() const { return m_UpdateInterval; }

private:
    Ui::WidgetRef<Ui::Text> m_Target;
    float m_UpdateInterval = 0.5f;
    float m_Accum = 0.0f;
    float m_Frames = 0.0f;
    float m_TimeLeft = 0.0f;
};
