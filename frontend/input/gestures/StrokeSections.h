#pragma once
// What the two sectioned recognizers (the stroke and the drawn shape) share
// of their section rules: whether a touch is still under way, the four
// directions and their opposites, and how a section begins over the fingers
// the gesture already holds; and their base, SectionedRegognizer, with the
// section state and the steps both take alike.  Main thread only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "Platform/Engine/Math/Vector2.h"
#include "frontend/input/touch/Gesture.h"

enum class Section : std::int32_t { Invalid = -1, First = 0, Second = 1, Third = 2 };

namespace StrokeSections {

// A finger the gesture holds is still down.
bool AnyHeldFingerDown(const Gesture& gesture);

bool IsDirectional(SkillCategory c);

// Opposite directions differ by 2 (kSkillA/kSkillC, kSkillB/kSkillD); only
// directions have opposites, so kNone is not the opposite of kSkillA.
bool AreOpposite(SkillCategory a, SkillCategory b);

// A later section begins over the fingers the gesture already holds; the
// base has added them again, so each is kept once.  The gesture's start and
// position are the fingers' now.
void TakeFingers(Gesture& gesture, const TouchManager::IFingerList& touches);

// The first section starts where and when the gesture did; a later one
// where the fingers are, now.
template <class SectionRecord>
void StartSection(SectionRecord& section, bool first, const Gesture& gesture, const TouchManager::IFingerList& touches,
                  float now)
{
    if (first) {
        section.StartTime = gesture.StartTime();
        section.StartPos = gesture.StartPosition();
    } else {
        section.StartTime = now;
        section.StartPos = touches.GetAveragePosition();
    }
}

}

// Up to SectionNumber sections of one touch, each with its record (what
// StartSection writes and ReSet clears), after a first section whose skill
// category and facing the later ones follow.
template <class G, class SectionRecord>
class SectionedRegognizer : public GestureRecognizerBase<G> {
public:
    static constexpr int SectionNumber = 3;

    std::int32_t CaclSection() override { return static_cast<std::int32_t>(m_CurActiveSection); }

    Section CurActiveSection() const { return m_CurActiveSection; }
    SkillCategory ActiveSkill() const { return m_ActiveSkill; }
    float ActiveTowards() const { return m_ActiveTowards; }
    const std::array<SectionRecord, SectionNumber>& SkillSection() const { return m_SkillSection; }
    const Engine::Vector2& LastInputPos() const { return m_LastInputPos; }

protected:
    static bool IsUnset(const Engine::Vector2& p) { return p.x == 0.0f && p.y == 0.0f; }
    SectionRecord& Current() { return m_SkillSection[static_cast<std::size_t>(m_CurActiveSection)]; }
    const SectionRecord& Current() const { return m_SkillSection[static_cast<std::size_t>(m_CurActiveSection)]; }
    SectionRecord& Record(int section) { return m_SkillSection[static_cast<std::size_t>(section)]; }

    // The checks that open CanBegin.  A touch that ended between two
    // sections (the gesture ready, waiting for the next start) ends its
    // sections too, so that the next touch starts from the first; then the
    // base's checks (finger count, the mouse button, exclusivity, the touch
    // state, a touch that went down on a window), and no section after the
    // third or after an invalid one.
    bool MayBeginSection(G& gesture, const TouchManager::IFingerList& touches)
    {
        if (m_CurActiveSection != Section::Invalid && !StrokeSections::AnyHeldFingerDown(gesture))
            this->Reset(gesture, false);
        if (!GestureBase::CanBegin(*this, touches))
            return false;
        const auto current = static_cast<int>(m_CurActiveSection);
        return !(current > 1 || (current != -1 && gesture.IsInvalid()));
    }

    // The next section begins over the fingers.
    void BeginNextSection(G& gesture, const TouchManager::IFingerList& touches)
    {
        StrokeSections::TakeFingers(gesture, touches);
        m_CurActiveSection = static_cast<Section>(static_cast<int>(m_CurActiveSection) + 1);
        StrokeSections::StartSection(Current(), m_CurActiveSection == Section::First, gesture, touches,
                                     this->Now());
    }

    // What every reset clears: the gesture's cluster, activity, selection,
    // hint and section, and the last position.
    void ClearTouch(G& gesture)
    {
        gesture.SetClusterId(0);
        gesture.SetIsActive(false);
        gesture.SetSelectedID(-1);
        gesture.SetHintFlag(HintType::None);
        gesture.SetSectionNum(-1);
        m_LastInputPos = {};
    }

    // A press in the third section invalidates the gesture.
    void InvalidateAfterThird(G& gesture)
    {
        if (static_cast<int>(m_CurActiveSection) >= 2)
            gesture.SetIsInvalid(true);
    }

    // The end of the touch's sections: its fingers go, and the sections and
    // the first section's skill are forgotten.  Nothing before the first.
    void EndSections(G& gesture)
    {
        if (m_CurActiveSection == Section::Invalid)
            return;
        this->ReleaseFingers(gesture);
        gesture.Fingers().Clear();
        m_CurActiveSection = Section::Invalid;
        m_ActiveSkill = SkillCategory::kNone;
        m_ActiveTowards = -std::numeric_limits<float>::infinity();
        for (SectionRecord& section : m_SkillSection)
            section.ReSet();
    }

    std::array<SectionRecord, SectionNumber> m_SkillSection;
    Section m_CurActiveSection = Section::Invalid;
    SkillCategory m_ActiveSkill = SkillCategory::kNone;
    float m_ActiveTowards = -std::numeric_limits<float>::infinity();
    Engine::Vector2 m_LastInputPos;
};
