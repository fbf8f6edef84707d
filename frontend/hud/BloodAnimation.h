#pragma once
// A one-shot floating pop-up (an item sale's income, a gold purchase): it
// plays the motion of its child "Label" once, tweens or one clip, and when
// the clip ends gives its object back to the resource pool (an object the
// pool did not hand out stays where it is).  A tween-driven pop-up stays in
// its end pose.  Main thread.

#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/CallbackList.h"
#include "Platform/Ui/UIClipPlayer.h"
#include "frontend/windows/WindowBase.h"

class BloodAnimation : public WindowBase {
public:
    BloodAnimation()
        : WindowBase(WindowFamily::Hud)
    { }
    BloodAnimation(const BloodAnimation& other)
        : WindowBase(other)
    { }

    void PlayAnimation();
    void AnimaionFinish();

    Ui::UIClipPlayer* ClipPlayer() const { return anim.Get(); }

private:
    Engine::ObjectRef<Ui::UIClipPlayer> anim;
    Ui::CallbackList::Id m_FinishHook = 0;
};
