/*
 * Turns the averaged finger position into stroke sections, one step at a time. CanBegin waits for
 * enough travel, and from the second section on first has SearchNextStart find where the finger
 * turned. OnRecognize then follows the section until IsExceedDistance lets it fire, and
 * CaclSkillTag names the category. The section records, m_ActiveSkill and the last two input
 * positions carry the state between steps: the first section sets m_ActiveSkill, and the turn
 * search and later categories depend on it.
 */
#include "frontend/input/gestures/EasyRegognizer.h"

#include <cmath>
#include <exception>

#include "Common/Foundation/ScriptRuntime/Vector2.h"
#include "Common/Shapes/Geometry.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "frontend/input/gestures/StrokeSections.h"

namespace {

using Mode = EasySectionArg::SkillMode;
using State = GestureRecognitionState;

float Distance(const Engine::Vector2& a, const Engine::Vector2& b) { return Engine::Vector2::Distance(a, b); }

ScriptRuntime::Vector2 Flat(const Engine::Vector2& p) { return {p.x, p.y}; }

using StrokeSections::AreOpposite;
using StrokeSections::IsDirectional;

}

void EasyRegognizer::OnCreate()
{
    // A standard exception from the base's creation is logged and goes no further; the caller sees
    // a normal return.
    try {
        GestureRecognizerBase<EasyGesture>::OnCreate();
    } catch (const std::exception& e) {
        LogException(e);
    }
}

void EasyRegognizer::OnInit()
{
    // The records hold copies of the thresholds, so a setting changed after this point doesn't
    // reach them until OnInit runs again. CaclSkillTag is the exception: it reads
    // QteActiveDistance and QteSimilarityDistance from the component itself.
    for (EasySectionArg& section : m_SkillSection)
        section =
            EasySectionArg(HintDistance, ToleranceDistance, FireDistance, QteActiveDistance, QteFireDistance, TimeOut);
}

void EasyRegognizer::SearchNextStart(const EasyGesture& gesture, const Engine::Vector2& average, int next)
{
    // A turn is found by comparing two positions, so with no earlier one this step just stores the
    // current position and leaves the search to the next step.
    if (IsUnset(m_LastInputPos)) {
        m_LastInputPos = average;
        return;
    }
    EasySectionArg& fired = Current();
    // The result is unset while the finger has not turned; CanBegin then comes back here on its
    // next call. Once it is set, CanBegin measures the travel from it instead.
    Record(next).StartPos = CalcSectionStartPos(gesture, average, m_LastInputPos, next, fired.EndPos);
    m_LastInputPos = average;
    // The way made between two sections counts towards the one that has fired. After a Reset
    // m_WasInputPos is unset, so the first leg is measured from the fired section's EndPos.
    fired.PathLength += Distance(IsUnset(m_WasInputPos) ? fired.EndPos : m_WasInputPos, average);
    m_WasInputPos = average;
}

bool EasyRegognizer::CanBegin(EasyGesture& gesture, const TouchManager::IFingerList& touches)
{
    if (!MayBeginSection(gesture, touches))
        return false;
    const auto current = static_cast<int>(m_CurActiveSection);
    const int next = current + 1;
    const EasySectionArg& upcoming = Record(next);
    // A tolerance of zero or less begins the section straight away, without a hint event or a
    // distance test.
    if (upcoming.ToleranceDistance <= 0.0f)
        return true;
    const Engine::Vector2 average = touches.GetAveragePosition();
    float d = 0.0f;
    // Index -1 means no section has begun in this touch, so the travel counts from where the
    // finger went down, and a mark left by an earlier quick turn or failure is cleared.
    if (current == -1) {
        gesture.SetIsInvalid(false);
        d = touches.GetAverageDistanceFromStart();
    } else if (IsUnset(upcoming.StartPos)) {
        SearchNextStart(gesture, average, next);
        return false;
    } else {
        d = Distance(average, upcoming.StartPos);
    }
    if (d < upcoming.HintDistance)
        return false;
    // The hint flag keeps the event to a single raise while the finger moves on between the hint
    // and tolerance distances.
    if (!gesture.IsHint()) {
        gesture.SetHintFlag(HintType::Hint);
        gesture.SetStartPosition(touches.GetAverageStartPosition());
        RaiseHintEvent(gesture);
        gesture.SetIsHint(true);
    }
    // With the defaults a normal section hints at 20 px and begins at 40 px: at 25 px the hint is
    // raised but false is returned. A section already marked Qte skips the second wait and begins
    // at 20 px.
    if (d < upcoming.ToleranceDistance && upcoming.skillmode == Mode::Normal)
        return false;
    gesture.SetIsActive(true);
    return true;
}

void EasyRegognizer::OnBegin(EasyGesture& gesture, const TouchManager::IFingerList& touches)
{
    BeginNextSection(gesture, touches);
}

State EasyRegognizer::OnRecognize(EasyGesture& gesture, const TouchManager::IFingerList& touches)
{
    if (touches.Count() != RequiredFingerCount() || m_CurActiveSection == Section::Invalid)
        return State::Failed;
    EasySectionArg& section = Current();
    const Engine::Vector2 average = touches.GetAveragePosition();
    // Tested before SetPosition below, so the position judged here is also the one RecognizeCustom
    // stores as EndPos.
    if (IsExceedDistance(gesture)) {
        if (!RecognizeCustom(gesture)) {
            gesture.SetIsInvalid(true);
            return State::Failed;
        }
        const SkillCategory category = CaclSkillTag(gesture);
        // Marks the gesture invalid although this section still ends as recognized; the mark is
        // meant for what follows in the same touch.
        if (category == SkillCategory::kSkillQ || category == SkillCategory::kSkillE)
            gesture.SetIsInvalid(true);
        // A zero length means the section fired before a step had added a leg, so the straight
        // line from its start stands in for the path.
        if (section.PathLength != 0.0f)
            section.PathLength += Distance(m_WasInputPos, gesture.Position());
        else
            section.PathLength = Distance(section.StartPos, average);
        return State::Ended;
    }
    const auto current = static_cast<int>(m_CurActiveSection);
    // The returned start is dropped; the call matters because DetectionQTE inside it may mark the
    // running section Qte, which lowers its firing distance from 50 to 10 px with the defaults.
    if (current >= 1)  // for the quick-turn switch only
        CalcSectionStartPos(gesture, average, m_LastInputPos, current, Record(current - 1).EndPos);
    gesture.SetPosition(average);
    section.PathLength += Distance(IsUnset(m_WasInputPos) ? section.StartPos : m_WasInputPos, gesture.Position());
    m_LastInputPos = gesture.Position();
    m_WasInputPos = gesture.Position();
    return State::InProgress;
}

bool EasyRegognizer::DetectionQTE(int section, const Engine::Vector2& sp, const Engine::Vector2& cp,
                                  EasySectionArg::UIMode mode)
{
    if (!m_QteEnable || section < 0 || section >= SectionNumber)
        return false;
    // Measures across the first section's axis: after a horizontal section ending at (300, 200), a
    // finger at (310, 285) is 85 px off, more than the default 80, so the section becomes Qte. The
    // mark isn't taken back here when the finger returns to the axis.
    const float offset = mode == EasySectionArg::UIMode::Horizontal ? std::fabs(cp.y - sp.y) : std::fabs(cp.x - sp.x);
    EasySectionArg& record = Record(section);
    if (offset > record.QteActiveDistance) {
        record.skillmode = Mode::Qte;
        return true;
    }
    return false;
}

Engine::Vector2 EasyRegognizer::CalcSectionStartPos(const EasyGesture& gesture, const Engine::Vector2& cp,
                                                    const Engine::Vector2& lp, int section,
                                                    const Engine::Vector2& startpos)
{
    (void)gesture;
    // Indices count from 0, so 1 and 2 are the second and third sections. Others, or a first
    // category without a direction, give the unset position.
    if ((section != 1 && section != 2) || !IsDirectional(m_ActiveSkill))
        return {};
    const bool horizontal = m_ActiveSkill == SkillCategory::kSkillA || m_ActiveSkill == SkillCategory::kSkillC;
    const auto axis = horizontal ? EasySectionArg::UIMode::Horizontal : EasySectionArg::UIMode::Vertical;
    // Evaluated before the turn test because it also changes the record's mode, which is wanted
    // even when the finger has turned back in the same step.
    const bool quickTurn = DetectionQTE(section, startpos, cp, axis);
    // The turn back along the first axis, measured from the last position.
    bool turn = false;
    // The second section runs against the first and the third runs with it again, so the
    // comparison flips. After kSkillA (right), a move from x 300 to 290 starts the second section,
    // and a later one from 200 to 205 starts the third.
    const bool second = section == 1;
    switch (m_ActiveSkill) {
    case SkillCategory::kSkillA:
        turn = second ? cp.x < lp.x : cp.x > lp.x;
        break;
    case SkillCategory::kSkillB:
        turn = second ? cp.y > lp.y : cp.y < lp.y;
        break;
    case SkillCategory::kSkillC:
        turn = second ? cp.x > lp.x : cp.x < lp.x;
        break;
    default:  // kSkillD
        turn = second ? cp.y < lp.y : cp.y > lp.y;
        break;
    }
    return quickTurn || turn ? cp : Engine::Vector2{};
}

bool EasyRegognizer::IsExceedDistance(const EasyGesture& gesture) const
{
    const EasySectionArg& section = Current();
    const float d = Distance(gesture.Position(), section.StartPos);
    if (m_QteEnable && section.skillmode == Mode::Qte)
        return d > section.QteFireDistance;
    return d > section.FireDistance;
}

bool EasyRegognizer::RecognizeCustom(EasyGesture& gesture)
{
    if (!IsExceedDistance(gesture)) {
        SetResetMode(GestureResetMode::EndOfTouchSequence);
        return false;
    }
    SetResetMode(static_cast<int>(m_CurActiveSection) < SectionNumber ? GestureResetMode::NextFrame
                                                                      : GestureResetMode::EndOfTouchSequence);
    // The next section's sideways offset and the first leg after a Reset are measured from this
    // point, so it has to be stored before the section ends.
    Current().EndPos = gesture.Position();
    return true;
}

bool EasyRegognizer::IsTimeOut(const EasyGesture& gesture) const
{
    (void)gesture;
    if (m_CurActiveSection == Section::Invalid)
        return false;
    const EasySectionArg& section = Current();
    return Now() - section.StartTime > section.TimeOut;
}

Engine::Vector3 EasyRegognizer::GetTouchToWorldPoint(const Engine::Vector2& screen)
{
    return Gesture::ScreenToGroundPoint(screen);
}

float EasyRegognizer::CaclTowards(EasyGesture& gesture)
{
    // Negative infinity stands for "no direction", a value no real angle can take.
    if (m_CurActiveSection == Section::Invalid)
        return -std::numeric_limits<float>::infinity();
    // Both ends are projected to the ground first, so the angle is that of the stroke in the
    // world's x-z plane and can differ from the screen angle that picks the category.
    const Engine::Vector3 from = GetTouchToWorldPoint(Current().StartPos);
    const Engine::Vector3 to = GetTouchToWorldPoint(gesture.Position());
    return Geometry::GetYAngle(ScriptRuntime::Vector2(from.x, from.z), ScriptRuntime::Vector2(to.x, to.z));
}

SkillCategory EasyRegognizer::CategoryOfDegrees(float degrees)
{
    if (degrees > 45.0f && degrees < 135.0f)
        return SkillCategory::kSkillA;
    if (degrees > 135.0f && degrees < 225.0f)
        return SkillCategory::kSkillB;
    if (degrees > 225.0f && degrees < 315.0f)
        return SkillCategory::kSkillC;
    return SkillCategory::kSkillD;
}

SkillCategory EasyRegognizer::CaclSkillTag(EasyGesture& gesture)
{
    if (m_CurActiveSection == Section::Invalid)
        return SkillCategory::kNone;
    const EasySectionArg& section = Current();
    // GetYAngle gives radians; the bounds in CategoryOfDegrees are degrees. A stroke from (100,
    // 100) to (160, 110) lies about 80.5 degrees clockwise from up and gives kSkillA.
    const float degrees = Geometry::GetYAngle(Flat(section.StartPos), Flat(gesture.Position())) / 3.1415927f * 180.0f;
    SkillCategory category = CategoryOfDegrees(degrees);
    // Only the first section sets the stroke's axis and world direction; later ones are
    // interpreted against m_ActiveSkill, so overwriting it there would lose the axis.
    if (m_CurActiveSection == Section::First) {
        m_ActiveSkill = category;
        m_ActiveTowards = CaclTowards(gesture);
    } else {
        category = ReCaclSkillCategory(category);
    }
    if (m_QteEnable && (category == SkillCategory::kSkillQ || category == SkillCategory::kSkillE)) {
        // A quick turn whose path is far longer than the way it made is no
        // turn at all.
        const float way = Distance(gesture.Position(), gesture.StartPosition());
        const int current = static_cast<int>(m_CurActiveSection);
        const float previous = current >= 1 ? Record(current - 1).PathLength : 0.0f;
        if (previous + section.PathLength + QteActiveDistance < way + QteSimilarityDistance)
            category = SkillCategory::kNone;
    }
    return category;
}

SkillCategory EasyRegognizer::ReCaclSkillCategory(SkillCategory category) const
{
    return CategoryOfLaterSection(m_ActiveSkill, category, static_cast<int>(m_CurActiveSection), m_QteEnable);
}

SkillCategory EasyRegognizer::CategoryOfLaterSection(SkillCategory first, SkillCategory category, int section,
                                                     bool qteEnable)
{
    // For a first kSkillA, a second section to the left and a third to the right both return
    // kSkillA. A second section to the right again matches neither test and ends as kNone.
    if (section == 1 && AreOpposite(category, first))
        return first;
    if (section == 2 && category == first)
        return first;
    if (!qteEnable)
        return SkillCategory::kNone;
    // The turn is named by its screen direction, not by its side relative to the travel: up gives
    // kSkillQ after a stroke to the right as well as after one to the left, and down gives
    // kSkillE.
    if (first == SkillCategory::kSkillA || first == SkillCategory::kSkillC) {
        if (category == SkillCategory::kSkillD)
            return SkillCategory::kSkillQ;
        if (category == SkillCategory::kSkillB)
            return SkillCategory::kSkillE;
    } else if (first == SkillCategory::kSkillB || first == SkillCategory::kSkillD) {
        if (category == SkillCategory::kSkillC)
            return SkillCategory::kSkillQ;
        if (category == SkillCategory::kSkillA)
            return SkillCategory::kSkillE;
    }
    return SkillCategory::kNone;
}

bool EasyRegognizer::isInExtent(float region, float angle, float tolerance)
{
    return region - tolerance < angle && angle < region + tolerance;
}

void EasyRegognizer::Reset(EasyGesture& gesture, bool isPressed)
{
    ClearTouch(gesture);
    gesture.SetSkillTags(SkillCategory::kNone);
    // Cleared so that the next path leg isn't measured from a position of before the reset.
    m_WasInputPos = {};
    // Quick turns come back on with each reset, so SetQteEnable(false) lasts no longer than that.
    m_QteEnable = true;
    // While the finger is down the sections are not ended here, which lets the same stroke go on
    // to its next one; a lifted finger ends them and allows a new hint.
    if (isPressed) {
        InvalidateAfterThird(gesture);
    } else if (m_CurActiveSection != Section::Invalid) {
        gesture.SetIsHint(false);
        EndSections(gesture);
    }
    gesture.SetState(State::Ready);
}

void EasyRegognizer::ReadFields(Engine::FieldReader& fields)
{
    GestureRecognizerBase<EasyGesture>::ReadFields(fields);
    fields.Read("HintDistance", HintDistance);
    fields.Read("ToleranceDistance", ToleranceDistance);
    fields.Read("FireDistance", FireDistance);
    fields.Read("QteActiveDistance", QteActiveDistance);
    fields.Read("QteFireDistance", QteFireDistance);
    fields.Read("TimeOut", TimeOut);
    fields.Read("QteSimilarityDistance", QteSimilarityDistance);
}
