#pragma once
// Keeps particle systems drawn just before a widget in front of them: after
// every update of the frame, the material of each listed particle system's
// renderer takes the render queue of the front widget's draw call minus 1,
// so that the widget covers them.  Until the widget has a draw call the
// materials keep theirs.  Main thread.
//
// Template fields: "particles" (paths of child names from the object, each
// to a particle system; none authored: the particle systems under the
// object), "frontWidget" (a path to the widget).

#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Ui/UIWidget.h"
#include "Platform/Ui/WidgetRef.h"

class UIParticleRenderQ : public Engine::Component {
public:
    void ReadFields(Engine::FieldReader& fields) override;
    void OnStart() override;
    void OnLateUpdate() override;

    // The queue each particle renderer is given this frame.
    void UpdateRenderQueue();

    std::vector<Ui::WidgetRef<Engine::ParticleSystem>> particles;
    Ui::WidgetRef<Ui::UIWidget> frontWidget;
};
