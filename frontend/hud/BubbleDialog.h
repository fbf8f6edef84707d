#pragma once
// A speech bubble over a character: shows one text for two seconds of game
// time from its first frame, then destroys itself.  Each frame, after the
// frame's movement, it stands `height` above the character and `offset` to
// its side (world x); once the character is gone it stays where it was.
// The text prints as typed (markup in it colours nothing).  Main thread.
//
// Template field: "words" (the label's path from the object).

#include <string>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/toolkitui/SpeechBubbleWidget.h"

class BubbleDialog final : public SpeechBubbleWidget {
public:
    static constexpr float c_LifeSeconds = 2.0f;

    BubbleDialog() = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    void SetWords(Engine::GameObject* character, const std::string& text) override;
    // Destroys the bubble's object.
    void Disappear();

    float height = 4.2f;
    float offset = 0.2f;
    Ui::WidgetRef<Ui::UILabel> words;
    Engine::GameObject* Character() const { return playerObject.Get(); }

protected:
    void OnFrame() override;

private:
    void Follow();

    Engine::ObjectRef<Engine::GameObject> playerObject;
    float m_Age = 0.0f;
    bool m_Started = false;
};
