/*
 * Declares a HUD window that shows two pictures in turn on one sprite, with the template name and
 * both durations read from its fields.
 */
#pragma once

#include <span>
#include <string>

#include "GfxLogicBridge/SkillCategory.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class FieldReader;
}

class SkillUnlockEffect final : public WindowBase {
public:
    SkillUnlockEffect()
        : WindowBase(WindowFamily::Hud)
    { }
    // m_Step and m_Left are left out, so a copy starts at step 0 and stays idle until its own
    // OnInit runs.
    SkillUnlockEffect(const SkillUnlockEffect& other)
        : WindowBase(other)
        , us(other.us)
        , unlockEffect1(other.unlockEffect1)
        , time1(other.time1)
        , time2(other.time2)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Ui::UISprite> us;
    std::string unlockEffect1;
    float time1 = 0.0f;
    float time2 = 0.0f;

protected:
    void OnInit() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    // 0 not started, 1 first picture, 2 second picture, 3 ended.
    int m_Step = 0;
    float m_Left = 0.0f;
};
