#pragma once
// The end-of-stage pieces of the battle HUD, each on an object made from a
// template:
//
//   EndShieldScore    the shield score board: reads its score from its
//                     "Label" when it first runs, waits 1 s, counts up over
//                     7 time units (2.1 s), fills the gauge "WShield" (the
//                     score over 100,000,000), then shows the grade ("D" to
//                     "S") in "Sprite0" with one burst and one letter pop,
//                     and adds the way-back control "UI/ReturnBack" once;
//   StageClear        the two-word stage-clear banner of "UI/StageClear":
//                     each word ("stage", "clear") lands by the template's
//                     animation (OnStageAnimFinished, OnClearAnimFinished);
//                     0.5 s after both have landed they slide to the centre
//                     and fade out over 0.2 s;
//   StageClearEffect  the area-clear effect: the small form (type 0) or the
//                     big one (type 1); its end animation destroys it.
//
// Bursts are the shared template "Hero_FX/1_Swordman/ui_FX_01", placed in
// front of the main camera (depth 1 for the board, 5 for the banner) and
// destroyed after `duration` seconds; none without the template.  Frame
// clocks run on unscaled time.  Missing children are skipped.  Main thread.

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
#include "frontend/windows/WindowBase.h"

namespace Engine {
class AudioClip;
class MethodTable;
class ObjectTemplate;
}

// The bursts of the board and the banner.
class StageBurst {
public:
    static constexpr const char* c_Template = "Hero_FX/1_Swordman/ui_FX_01";

    // Takes the shared template (null when it is missing).
    void Load();
    // A burst for the interface point, depth in front of the main camera,
    // gone after duration seconds; false without the template.
    bool Play(const Engine::Vector3& uiPoint, int layer, float depth, float duration);
    int Count() const { return m_Count; }

private:
    std::shared_ptr<Engine::ObjectTemplate> m_Template;
    int m_Count = 0;
};

class EndShieldScore final : public WindowBase {
public:
    EndShieldScore()
        : WindowBase(WindowFamily::Hud)
    { }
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
    float tweenscalespritecell = 0.3f;
    std::int64_t num = 0;
    float time = -1.0f;
    std::string nowgrade;
    int width = 0;
    int m_Pops = 0;
    bool m_IsRebackShow = false;
};

class StageClear final : public WindowBase {
public:
    static constexpr const char* c_Template = "UI/StageClear";

    StageClear()
        : WindowBase(WindowFamily::Hud)
    { }
    StageClear(const StageClear& other)
        : WindowBase(other)
        , m_Stage(other.m_Stage)
        , m_Clear(other.m_Clear)
        , duration(other.duration)
        , timeDelta(other.timeDelta)
    { }

    static void DeclareMethods(Engine::MethodTable& methods);
    std::span<const WidgetPath> WidgetPaths() const override;

    void SetClearType(const std::string& type);
    void OnStageAnimFinished();
    void OnClearAnimFinished();
    const std::string& ClearType() const { return m_ClearType; }
    int Bursts() const { return m_Burst.Count(); }

    Ui::WidgetRef<Ui::UISprite> m_Stage;
    Ui::WidgetRef<Ui::UISprite> m_Clear;

protected:
    void OnInit() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void Burst(Ui::UISprite& word, float scale);
    static void Leave(Ui::UISprite& word);

    StageBurst m_Burst;
    std::string m_ClearType = "stage";
    bool m_IsStageFinished = false;
    bool m_IsClearFinished = false;
    float duration = 1.0f;
    float timeDelta = 0.5f;
};

class StageClearEffect final : public WindowBase {
public:
    static constexpr const char* c_Template = "UI/Battle/StageClearEffect";

    StageClearEffect()
        : WindowBase(WindowFamily::Hud)
    { }
    StageClearEffect(const StageClearEffect& other)
        : WindowBase(other)
        , m_MinPath(other.m_MinPath)
        , m_MaxPath(other.m_MaxPath)
        , audio0(other.audio0)
        , audio1(other.audio1)
        , audio2(other.audio2)
    { }

    static void DeclareMethods(Engine::MethodTable& methods);

    // 0 the small form, 1 the big form, any other value nothing.
    void OpenEffectType(int type);
    void DestroyDefenseEffect();
    // The sounds played, by field name ("audio0", "audio1", "audio2").
    const std::vector<std::string>& Played() const { return m_Played; }

protected:
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void SetShown(std::string_view path, bool shown);
    void Play(const std::shared_ptr<Engine::AudioClip>& clip, const char* name);
    void PlayAudio2();

    std::string m_MinPath = "minClearEffect";
    std::string m_MaxPath = "maxClearEffect";
    std::shared_ptr<Engine::AudioClip> audio0;
    std::shared_ptr<Engine::AudioClip> audio1;
    std::shared_ptr<Engine::AudioClip> audio2;
    std::vector<std::string> m_Played;
};
