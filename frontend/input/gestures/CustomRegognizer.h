#pragma once
// The drawn-shape recognizer ("OnCustomGesture"): the path one finger draws
// is sampled, normalized to a cloud of NormalizedPointCount points and
// compared with every registered template's clouds by a greedy nearest-point
// pairing; the nearest template within MaxMatchDistance is recognized.  A
// section is matched once its path has led more than FireDistance from the
// section start (judged on the position of the previous step) or when the
// finger lifts.  Like the stroke recognizer it may cut one touch into three
// sections that zigzag along the first section's axis, after a first
// section that produced a skill category.
//
// Templates are checked when registered: a template already registered, one
// whose mirror step would never advance, or one whose clouds do not hold
// NormalizedPointCount points is refused with one line naming it.  Matching
// compares clouds of equal size only and allocates nothing: the sampled
// path, the clouds and the pairing marks are kept by the recognizer.
//
// A match within a frame: every cloud first gets a bound below each of its
// pairings (each point's nearest partner, unpaired), the clouds are tried
// from the lowest bound up, and the search ends at the first bound above the
// best distance; a pairing stops once its sum exceeds it.  The result is the
// full match's, to the bit: the same template, the same distance.
//
// Off by default: a scene switches it on.  Main thread only; the section
// state and the pairing marks belong to each instance.

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector3.h"
#include "frontend/input/gestures/CustomGestureTemplate.h"
#include "frontend/input/gestures/GestureNormalizer.h"
#include "frontend/input/gestures/StrokeSections.h"
#include "frontend/input/touch/Gesture.h"

class CustomGesture final : public Gesture {
public:
    CustomGesture();

    std::vector<CloudPoint>& RawPoints() { return m_RawPoints; }
    const std::vector<CloudPoint>& RawPoints() const { return m_RawPoints; }
    std::vector<CloudPoint>& NormalizedPoints() { return m_NormalizedPoints; }
    const std::vector<CloudPoint>& NormalizedPoints() const { return m_NormalizedPoints; }
    const CustomGestureTemplate* RecognizedTemplate() const { return m_RecognizedTemplate; }
    void SetRecognizedTemplate(const CustomGestureTemplate* shape) { m_RecognizedTemplate = shape; }
    float MatchDistance() const { return m_MatchDistance; }
    void SetMatchDistance(float distance) { m_MatchDistance = distance; }
    float MatchScore() const { return m_MatchScore; }
    void SetMatchScore(float score) { m_MatchScore = score; }

private:
    std::vector<CloudPoint> m_RawPoints;
    std::vector<CloudPoint> m_NormalizedPoints;
    const CustomGestureTemplate* m_RecognizedTemplate = nullptr;
    float m_MatchDistance = 0.0f;
    float m_MatchScore = 0.0f;
};

// One section of a drawn touch.
struct SectionArg {
    float ActiveDistance = 30.0f;
    float FireDistance = 100.0f;
    // Seconds.
    float TimeOut = 5000.0f;
    Engine::Vector2 StartPos;
    float StartTime = 0.0f;

    void ReSet()
    {
        StartPos = {};
        StartTime = 0.0f;
    }
};

struct NormalizedTemplate {
    std::shared_ptr<const CustomGestureTemplate> Source;
    std::vector<CloudPoint> Points;
};

class CustomRegognizer : public SectionedRegognizer<CustomGesture, SectionArg> {
public:
    static constexpr int NormalizedPointCount = 32;

    float MinDistanceBetweenSamples = 5.0f;
    float MaxMatchDistance = 3.5f;
    // Registered, in order, by the creation step.
    std::vector<std::shared_ptr<const CustomGestureTemplate>> Templates;
    // A shape file (a path under the resource root) whose templates join
    // Templates at creation; empty for none.
    std::string TemplateFile;

    CustomRegognizer();

    std::string_view GetDefaultEventMessageName() const override { return "OnCustomGesture"; }
    void OnCreate() override;
    bool CanBegin(CustomGesture& gesture, const TouchManager::IFingerList& touches) override;
    void OnBegin(CustomGesture& gesture, const TouchManager::IFingerList& touches) override;
    GestureRecognitionState OnRecognize(CustomGesture& gesture, const TouchManager::IFingerList& touches) override;
    float CaclTowards(CustomGesture& gesture) override;
    SkillCategory CaclSkillTag(CustomGesture& gesture) override;
    void Refresh(CustomGesture& gesture) override;
    void Reset(CustomGesture& gesture, bool isPressed) override;

    bool AddTemplate(const std::shared_ptr<const CustomGestureTemplate>& shape);
    const NormalizedTemplate* FindNormalizedTemplate(const CustomGestureTemplate& shape) const;
    const std::vector<NormalizedTemplate>& NormalizedTemplates() const { return m_NormalizedTemplates; }
    bool RecognizeCustom(CustomGesture& gesture);
    // The smallest weighted pairing distance over the start points, both
    // ways; +infinity for clouds of different sizes or empty ones.
    float GreedyCloudMatch(const std::vector<CloudPoint>& points, const std::vector<CloudPoint>& refPoints);
    float CloudDistance(const std::vector<CloudPoint>& points1, const std::vector<CloudPoint>& points2, int startIndex);
    bool IsTimeOut(const CustomGesture& gesture) const;
    bool IsExceedDistance(const CustomGesture& gesture) const;
    // The facing from the first to the last raw point on the ground.
    static float CaclTowards(const std::vector<CloudPoint>& rawPoints);
    SkillCategory ReCaclSkillCategory(SkillCategory category) const;
    // The rule of ReCaclSkillCategory for `section` after a first section of
    // `first`: back along the axis in section 1, on again in section 2.
    static SkillCategory CategoryOfLaterSection(SkillCategory first, SkillCategory category, int section);
    // The category of a facing in whole degrees for a direction tolerance;
    // kNone for a facing that is not finite.
    static SkillCategory CategoryOfFacing(float towards, int tolerance);
    static bool isInExtent(int region, int angle, int tolerance);

    void SetActiveSkill(SkillCategory skill) { m_ActiveSkill = skill; }
    using SectionedRegognizer::SkillSection;
    std::array<SectionArg, SectionNumber>& SkillSection() { return m_SkillSection; }

    void ReadFields(Engine::FieldReader& fields) override;

private:
    GestureRecognitionState Succeed(CustomGesture& gesture);
    void LoadTemplateFile();
    static void Refuse(const CustomGestureTemplate& shape, const std::string& why);

    static constexpr int kStarts = (NormalizedPointCount + 4) / 5;  // every floor(sqrt(32)) = 5th point
    // A cloud's points by axis.
    struct PackedCloud {
        std::array<float, NormalizedPointCount> X{};
        std::array<float, NormalizedPointCount> Y{};
    };
    // A cloud's bounds for the drawn cloud: one per start, either way, and their least.
    struct CloudBounds {
        std::array<float, 2 * kStarts> ByStart{};
        float Least = 0.0f;
    };
    // False when a coordinate is not finite.
    static bool Pack(const std::vector<CloudPoint>& points, PackedCloud& packed);
    // The squared distances of every pair, drawn point by row.
    void SquaredDistances(const PackedCloud& cloud);
    CloudBounds BoundsOf(const PackedCloud& cloud);
    // The cloud's match when it is below `best`, else any value above it.
    float BoundedCloudMatch(const PackedCloud& cloud, const CloudBounds& bounds, float best);
    float BoundedPairing(bool drawnFirst, int start, float best);

    // Beside m_NormalizedTemplates, one for one.
    std::vector<PackedCloud> m_PackedClouds;
    // Clouds with a coordinate that is not finite: the bounds do not hold for them.
    int m_NonFiniteClouds = 0;
    std::vector<CloudBounds> m_Bounds;
    std::vector<int> m_Order;
    PackedCloud m_Drawn;
    std::array<float, NormalizedPointCount * NormalizedPointCount> m_Pairs{};
    std::array<float, NormalizedPointCount> m_Weights{};

    GestureNormalizer m_Normalizer;
    std::vector<NormalizedTemplate> m_NormalizedTemplates;
    std::vector<char> m_Matched;
};
