/*
 * Makes a charge marker and runs it until it is full. Create instantiates the template and hands
 * over duration, power and world point; OnInit empties the bar; each OnFrame then places the
 * marker through the scene and UI cameras, adds to the bar and finally destroys the object. The
 * bar's own value is the record of elapsed time.
 */
#include "frontend/hud/MonsterPrePower.h"

#include <memory>
#include <string>

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UICamera.h"
#include "frontend/toolkitui/QORUiRoot.h"

MonsterPrePower* MonsterPrePower::Create(float x, float y, float z, float duration, std::int32_t powerId)
{
    // Written as a negation so that a NaN duration is refused along with 0 and negative ones.
    if (!(duration > 0.0f))
        return nullptr;
    auto original =
        std::dynamic_pointer_cast<Engine::ObjectTemplate>(ResourceSystem::GetSharedResource(c_TemplatePath, true));
    const QORUiRoot* root = QORUiRoot::Instance();
    // Without a window root the marker is still made, just with no parent.
    Engine::GameObject* panel = root ? root->DynamicWidgetPanel() : nullptr;
    Engine::GameObject* copy =
        original ? Engine::Instantiate(*original, panel ? &panel->GetTransform() : nullptr) : nullptr;
    MonsterPrePower* marker = copy ? copy->GetComponent<MonsterPrePower>() : nullptr;
    if (!marker) {
        LogicSystem::LogicErrorLog("MonsterPrePower: no marker from \"{0}\" for power {1}", std::string(c_TemplatePath),
                                   powerId);
        // A copy that lacks the marker component would otherwise stay in the scene with nothing to
        // remove it.
        if (copy)
            Engine::Destroy(copy);
        return nullptr;
    }
    marker->SetDuration(duration);
    marker->SetPowerId(powerId);
    marker->SetPosition({x, y, z});
    return marker;
}

void MonsterPrePower::OnInit()
{
    progress = GetGameObject().GetComponent<Ui::UIProgressBar>();
    if (Ui::UIProgressBar* bar = progress.Get())
        bar->SetValue(0.0f);
}

void MonsterPrePower::Follow()
{
    const Engine::Camera* scene = Engine::Camera::Main();
    // Without a main camera, x and y of the point are taken as screen coordinates.
    Engine::Vector3 screen = scene ? scene->WorldToScreenPoint(m_Pos) : Engine::Vector3(m_Pos.x, m_Pos.y, 0.0f);
    // The depth from the scene camera has no meaning for the UI camera, so it is cleared before
    // converting back.
    screen.z = 0.0f;
    const Engine::Camera* ui = Ui::UICamera::MainCamera();
    GetTransform().SetPosition(ui ? ui->ScreenToWorldPoint(screen) : Engine::Vector3::Zero());
}

void MonsterPrePower::OnFrame()
{
    // Keeps a frame that still arrives after the end from destroying the object a second time.
    if (m_Done)
        return;
    Follow();
    Ui::UIProgressBar* bar = progress.Get();
    if (!bar)
        return;
    // The share of the whole that this frame covers: 0.1 s of a 2 s duration adds 0.05.
    if (m_Duration > 0.0f)
        bar->SetValue(bar->Value() + Engine::Time::UnscaledDeltaTime() / m_Duration);
    if (bar->Value() >= 1.0f) {
        m_Done = true;
        GetGameObject().SetActive(false);
        Engine::Destroy(&GetGameObject());
    }
}
