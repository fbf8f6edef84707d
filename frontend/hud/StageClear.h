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
