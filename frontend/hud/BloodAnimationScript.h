#pragma once
// A pooled floating number (damage, heal, energy, money, a screen tip): it
// lives in a pool of the toolkit's GameObjectManager, is taken, filled,
// placed and played, and resets itself at a deadline so that the pool can
// hand it out again.  The node it moves is its own object; the motion is on
// the child "Label": toolkit tweens on the label and its children, or one
// animation clip on the label (tweens win when it has both).  Hidden means
// parked at the local position (-1000, -1000, -1000), never deactivated or
// destroyed, so showing a number makes nothing.  Main thread.
//
// Template fields: "label", the path of the label whose text and colour
// are set (default "Label").

#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/CallbackList.h"
#include "Platform/Ui/UIClipPlayer.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/toolkitui/PooledFloatingText.h"

namespace Ui {
class UITweener;
}

class BloodAnimationScript : public PooledFloatingText {
public:
    static inline const Engine::Vector3 outPos{-1000.0f, -1000.0f, -1000.0f};

    BloodAnimationScript() = default;
    BloodAnimationScript(const BloodAnimationScript& other);

    std::span<const WidgetPath> WidgetPaths() const override;

    void InitState();
    void SetTimeRecycle(float timeRecycle) override;
    void SetText(const std::string& text);
    void SetTextColor(const Engine::Color& color);
    void PlayAnimation();
    void StopAnimation() override;
    bool IsActive() const override { return m_Active; }
    // The clip's finish hook, also run at the deadline.
    void AnimaionFinish();

    float TimeRecycle() const { return m_TimeRecycle; }
    Ui::UIClipPlayer* ClipPlayer() const { return m_Anim.Get(); }

    Ui::WidgetRef<Ui::UILabel> m_Label;

protected:
    void OnInit() override { InitState(); }
    void OnFrame() override;

private:
    Engine::Transform* LabelNode() const;
    // Starts the label's clip forward (activating it first, deactivating it
    // at the end) with the finish hook; false without a clip.
    bool StartClip(Engine::Transform& label);
    void DropClipPlayer();

    bool m_Active = false;
    float m_TimeRecycle = 0.0f;
    Engine::ObjectRef<Ui::UIClipPlayer> m_Anim;
    Ui::CallbackList::Id m_FinishHook = 0;
    // The label's tweens, listed into a kept list at each play and stop.
    std::vector<Ui::UITweener*> m_Tweens;
};
