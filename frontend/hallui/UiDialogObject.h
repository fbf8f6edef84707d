#pragma once
// A scene object that plays effects and sounds for a scene's story, and
// tells the story when the player's own character walks into (1) or out of
// (0) its trigger volume, by the story message MessageName.  Idle (and its
// trigger silent) from creation until PlayParticle.  Scene set-up calls its
// operations by name.  Main thread only.

#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"

class UiDialogObject : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods);

    std::string MessageName;
    bool IsStopped = true;

    // Every renderer on the object and its children.
    void SetVisible(bool visible);
    void PlayParticle();
    void StopParticle();
    // The audio source of that index among the object's own; an index out
    // of range does nothing.
    void PlaySound(int index);
    void StopSound(int index);

    void OnTriggerEnter(Engine::Collider& other) override { Triggered(other, 1); }
    void OnTriggerExit(Engine::Collider& other) override { Triggered(other, 0); }
    void ReadFields(Engine::FieldReader& fields) override;

private:
    void Triggered(Engine::Collider& other, int inside);
};
