/*
 * Plays one pulse of a HUD label: it grows while rising to its place, drifts down slightly, then
 * fades while rising on, and the object is recycled. The rest scale is read once in OnInit, the
 * rest position anew at each use. The last frame puts back alpha, scale, clock and the first-frame
 * mark, because the next use of the same object starts from them.
 */
#include "frontend/hud/AttrackEffect.h"

#include <cmath>
#include <string>

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UISprite.h"

Ui::UILabel* AttrackEffect::Label()
{
    if (!m_Label.Get())
        m_Label = GetGameObject().GetComponent<Ui::UILabel>();
    return m_Label.Get();
}

void AttrackEffect::OnInit()
{
    // The position is taken on the first frame, where the one who placed
    // the label has put it by then.
    oldfontscale = GetTransform().LocalScale();
}

void AttrackEffect::OnFrame()
{
    Engine::Transform& node = GetTransform();
    if (signforinitpos) {
        signforinitpos = false;
        oldpos = node.LocalPosition();
    }
    time += Engine::Time::UnscaledDeltaTime();
    const float t = time;
    Ui::UILabel* label = Label();
    auto height = [&](float y) { node.SetLocalPosition(Engine::Vector3(oldpos.x, y, oldpos.z)); };
    // The height climbs from 32 units below the rest position: at 0.08 s it is 16 below, with 0.24
    // added to the x and y scale.
    if (t <= c_Rise) {
        node.SetLocalScale(Engine::Vector3(oldfontscale.x + 3.0f * t, oldfontscale.y + 3.0f * t, oldfontscale.z));
        height(oldpos.y + (t - c_Rise) * 200.0f);
    } else if (t <= c_Settle) {
        height(oldpos.y + (t - c_Settle) * -5.0f);
    } else {
        if (label)
            label->SetAlpha(1.0f - (t - c_Settle) / 0.2f);
        height(oldpos.y + (t - c_Settle) * 200.0f);
    }
    if (t > c_End) {
        if (label)
            label->SetAlpha(1.0f);
        node.SetLocalScale(oldfontscale);
        time = 0.0f;
        signforinitpos = true;
        ++m_Returns;
        ResourceSystem::RecycleObject(&GetGameObject());
    }
}
