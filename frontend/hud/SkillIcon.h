#pragma once
// Two small pieces of the skill HUD that live on templates.
//
// SkillIcon: a short-lived tappable skill icon.  A tap pushes its skill for
// the player's character, grows the icon, destroys every other
// "SkillIcon(Clone)" under the same parent at once and the tapped icon
// 0.3 s later (unscaled time); `SetCountDown` removes an untapped icon after
// its own time.  The picture on its own object's sprite is "A" for
// `kSkillQ`, "B" for `kSkillE`, "Skill2" otherwise.  Template fields:
// "duration" (the grow, 0.2 s).
//
// SkillUnlockEffect: the two-step picture of a skill unlocked.  When first
// enabled it makes its particle template ("unlockEffect1") at its place,
// shows "wei-jie-suo-ji-neng1" on its sprite "us", after `time1` seconds of
// game time "wei-jie-suo-ji-neng2", after `time2` more clears the picture
// and publishes "skill_unlock_effect" (group "effect").  Template fields:
// "unlockEffect1", "time1", "time2"; the sprite is the child "us".
//
// Main thread.

#include <span>
#include <string>

#include "GfxLogicBridge/SkillCategory.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class FieldReader;
}

class SkillIcon final : public WindowBase {
public:
    SkillIcon()
        : WindowBase(WindowFamily::Hud)
    { }
    SkillIcon(const SkillIcon& other)
        : WindowBase(other)
        , duration(other.duration)
        , m_SkillCat(other.m_SkillCat)
    { }

    void SetSkillId(SkillCategory category);
    SkillCategory GetSkillId() const { return m_SkillCat; }
    void SetIcon();
    void SetCountDown(float time) { m_CountDown = time; }
    void SetState() { }
    // The tap.
    void OnClick();

    float duration = 0.2f;

protected:
    void OnInit() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    SkillCategory m_SkillCat = SkillCategory::kNone;
    float m_CountDown = 0.0f;
    float collisonTime = 0.0f;
};
