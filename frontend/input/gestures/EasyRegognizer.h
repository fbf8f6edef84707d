#pragma once
// The sectioned stroke recognizer ("OnEasyGesture"): one continuous stroke
// of one finger becomes up to three skill sections.  The first section's
// screen direction (right, down, left, up) picks kSkillA..kSkillD; while the
// finger stays down the stroke may zigzag back and forth along that axis
// (second and third sections keep the first category) or break off across
// it by more than QteActiveDistance (a quick turn: kSkillQ or kSkillE, and
// no further section in that touch).
//
// Positions are screen pixels, origin bottom-left, y up; (0, 0) means unset,
// so a finger exactly at (0, 0) is taken as unset.  Times are seconds of the
// clock that steps the recognizer: the base's fixed physics step.  Firing is
// judged on the Position stored by the previous step, one step behind the
// finger.
//
// The section state (CurActiveSection and the records) belongs to each
// instance: two recognizers never disturb each other.  A step allocates
// nothing.  Main thread only.

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector3.h"
#include "frontend/input/gestures/StrokeSections.h"
#include "frontend/input/touch/Gesture.h"

// One section of a stroke: its thresholds (copied from the recognizer) and
// what the stroke did in it.
struct EasySectionArg {
    enum class SkillMode : std::int32_t { Normal = 0, Qte = 1 };
    // The axis of the first section.
    enum class UIMode : std::int32_t { Horizontal = 0, Vertical = 1 };

    EasySectionArg()
        : EasySectionArg(20.0f, 40.0f, 50.0f, 80.0f, 10.0f, 2000.0f)
    { }
    EasySectionArg(float hint, float tolerance, float fire, float qteActive, float qteFire, float timeOut)
        : HintDistance(hint)
        , ToleranceDistance(tolerance)
        , FireDistance(fire)
        , QteActiveDistance(qteActive)
        , QteFireDistance(qteFire)
        , TimeOut(timeOut)
    { }

    // Clears what the stroke did; keeps the thresholds.
    void ReSet()
    {
        StartPos = {};
        StartTime = 0.0f;
        EndPos = {};
        skillmode = SkillMode::Normal;
        PathLength = 0.0f;
    }

    float HintDistance;
    float ToleranceDistance;
    float FireDistance;
    float QteActiveDistance;
    float QteFireDistance;
    float TimeOut;
    Engine::Vector2 StartPos;
    float StartTime = 0.0f;
    Engine::Vector2 EndPos;
    SkillMode skillmode = SkillMode::Normal;
    float PathLength = 0.0f;
};

class EasyGesture final : public Gesture { };

class EasyRegognizer : public SectionedRegognizer<EasyGesture, EasySectionArg> {
public:
    // Settings of the component (scene fields of the same names).
    float HintDistance = 20.0f;
    float ToleranceDistance = 40.0f;
    float FireDistance = 50.0f;
    float QteActiveDistance = 80.0f;
    float QteFireDistance = 10.0f;
    // Seconds; consulted by IsTimeOut only.
    float TimeOut = 2000.0f;
    float QteSimilarityDistance = 1.0f;

    std::string_view GetDefaultEventMessageName() const override { return "OnEasyGesture"; }
    void OnCreate() override;
    void OnInit() override;
    bool CanBegin(EasyGesture& gesture, const TouchManager::IFingerList& touches) override;
    void OnBegin(EasyGesture& gesture, const TouchManager::IFingerList& touches) override;
    GestureRecognitionState OnRecognize(EasyGesture& gesture, const TouchManager::IFingerList& touches) override;
    float CaclTowards(EasyGesture& gesture) override;
    SkillCategory CaclSkillTag(EasyGesture& gesture) override;
    void Refresh(EasyGesture& gesture) override { gesture.SetIsInvalid(false); }
    void Reset(EasyGesture& gesture, bool isPressed) override;

    // A quick turn: the sideways offset of cp from sp (across the axis)
    // passes the section's QteActiveDistance; the section becomes Qte.
    bool DetectionQTE(int section, const Engine::Vector2& sp, const Engine::Vector2& cp, EasySectionArg::UIMode mode);
    // The start of the next section, or unset while none is found.
    Engine::Vector2 CalcSectionStartPos(const EasyGesture& gesture, const Engine::Vector2& cp,
                                        const Engine::Vector2& lp, int section, const Engine::Vector2& startpos);
    bool RecognizeCustom(EasyGesture& gesture);
    bool IsExceedDistance(const EasyGesture& gesture) const;
    bool IsTimeOut(const EasyGesture& gesture) const;
    static Engine::Vector3 GetTouchToWorldPoint(const Engine::Vector2& screen);
    SkillCategory ReCaclSkillCategory(SkillCategory category) const;
    // The rule of ReCaclSkillCategory: the category of `section` (1 or 2)
    // drawn in direction `category` after a first section of `first`.
    static SkillCategory CategoryOfLaterSection(SkillCategory first, SkillCategory category, int section,
                                                bool qteEnable);
    // region - tolerance < angle < region + tolerance.
    static bool isInExtent(float region, float angle, float tolerance);
    // The category of a screen direction in degrees clockwise from up; the
    // bounds 45, 135, 225 and 315 give kSkillD.
    static SkillCategory CategoryOfDegrees(float degrees);

    bool QteEnable() const { return m_QteEnable; }
    void SetQteEnable(bool enable) { m_QteEnable = enable; }
    const Engine::Vector2& WasInputPos() const { return m_WasInputPos; }

    void ReadFields(Engine::FieldReader& fields) override;

private:
    // The start-point search of CanBegin, one step of it.
    void SearchNextStart(const EasyGesture& gesture, const Engine::Vector2& average, int next);

    Engine::Vector2 m_WasInputPos;
    bool m_QteEnable = true;
};
