/*
 * Declares a score window that counts up to num and then pops in a grade. The template supplies
 * the widgets, the curve and the two durations; the rest is running state that OnInit and OnFrame
 * fill. The const accessors let other code follow that state without changing it.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Animation/AnimationCurve.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/hud/StageClear.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class AudioClip;
class MethodTable;
class ObjectTemplate;
}

class EndShieldScore final : public WindowBase {
public:
    EndShieldScore()
        : WindowBase(WindowFamily::Hud)
    { }
    // Copies the widget references and the template fields only. The clock, score, grade, width,
    // burst and counters start from their defaults, so the copy needs its own OnInit.
    EndShieldScore(const EndShieldScore& other)
        : WindowBase(other)
        , m_Label(other.m_Label)
        , m_LabelCopy(other.m_LabelCopy)
        , m_Shield(other.m_Shield)
        , m_Sprite0(other.m_Sprite0)
        , m_Sprite1(other.m_Sprite1)
        , m_Sprite2(other.m_Sprite2)
        , ac(other.ac)
        , duration(other.duration)
        , tweenscalespritecell(other.tweenscalespritecell)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    // The grade of a score: "" below 10,000,000 and from 110,000,000 on.
    static std::string Grade(std::int64_t n);
    // The score shown at a clock value (before and during the count).
    std::int64_t ScoreAt(float clock) const;
    std::int64_t Num() const { return num; }
    const std::string& NowGrade() const { return nowgrade; }
    float Clock() const { return time; }
    int Bursts() const { return m_Burst.Count(); }
    int Pops() const { return m_Pops; }
    bool RebackShown() const { return m_IsRebackShow; }

    Ui::WidgetRef<Ui::UILabel> m_Label;
    Ui::WidgetRef<Ui::UILabel> m_LabelCopy;
    Ui::WidgetRef<Ui::UIProgressBar> m_Shield;
    Ui::WidgetRef<Ui::UISprite> m_Sprite0;
    Ui::WidgetRef<Ui::UISprite> m_Sprite1;
    Ui::WidgetRef<Ui::UISprite> m_Sprite2;

protected:
    void OnInit() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void SetNum(std::int64_t n);
    void ChangeGrade(const std::string& g);

    StageBurst m_Burst;
    Engine::AnimationCurve ac;
    float duration = 1.0f;
    // Seconds for one letter's pop, and a seventh of the count: 7 * 0.3 = 2.1 s.
    float tweenscalespritecell = 0.3f;
    std::int64_t num = 0;
    // Below zero while the count has yet to start.
    float time = -1.0f;
    std::string nowgrade;
    // Width of Sprite0 as read in OnInit, used as the offset of the two side sprites.
    int width = 0;
    int m_Pops = 0;
    bool m_IsRebackShow = false;
};
