/*
 * Copies a render queue derived from the front widget's draw call into the materials of a list of
 * particle systems. The list comes from authored paths or, when there are none, from a search at
 * start. Each late update walks it again, so a changed draw call queue is followed.
 */
#include "frontend/toolkitui/UIParticleRenderQ.h"

#include <string>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Ui/UIPanel.h"

void UIParticleRenderQ::ReadFields(Engine::FieldReader& fields)
{
    std::vector<std::string> paths;
    if (fields.Read("particles", paths)) {
        particles.clear();
        for (std::string& path : paths) {
            particles.emplace_back();
            particles.back().SetPath(std::move(path));
        }
    }
    frontWidget.Read(fields, "frontWidget");
}

void UIParticleRenderQ::OnStart()
{
    // Authored entries are kept as they are, even if one of them doesn't resolve later.
    if (!particles.empty())
        return;
    for (Engine::ParticleSystem* system : GetGameObject().GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        particles.emplace_back();
        particles.back().Set(system);
    }
}

void UIParticleRenderQ::OnLateUpdate() { UpdateRenderQueue(); }

void UIParticleRenderQ::UpdateRenderQueue()
{
    const Ui::UIWidget* front = frontWidget.Resolve(*this);
    const Ui::UIDrawCall* drawCall = front != nullptr ? front->DrawCall() : nullptr;
    if (drawCall == nullptr)
        return;
    // A draw call at queue 3001 gives the particles 3000.
    const int queue = drawCall->RenderQueue - 1;
    for (auto& particle : particles) {
        Engine::ParticleSystem* system = particle.Resolve(*this);
        auto* renderer = system != nullptr ? system->GetGameObject().GetComponent<Engine::Renderer>() : nullptr;
        if (renderer == nullptr || renderer->SharedMaterial() == nullptr)
            continue;
        // Comparing first avoids writing an unchanged queue every frame.
        if (auto material = renderer->GetMaterial(); material != nullptr && material->RenderQueue() != queue)
            material->SetRenderQueue(queue);
    }
}
