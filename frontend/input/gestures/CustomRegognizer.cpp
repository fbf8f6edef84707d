/*
 * Recognizes drawn shapes by turning the finger's path into a cloud of 32 points and finding the
 * nearest registered template cloud, in linked sections that can follow each other. OnCreate
 * registers the templates; then CanBegin decides when a section starts, OnBegin opens it, and
 * OnRecognize samples the finger and calls RecognizeCustom once it lifts or has moved far enough.
 * CaclSkillTag turns a facing into a direction category and keeps the first section's, against
 * which later sections are judged. The packed clouds run parallel to the normalized templates, and
 * the drawn cloud, pair table and bounds are shared scratch, so only one match can run at a time.
 */
#include "frontend/input/gestures/CustomRegognizer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numeric>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Common/Foundation/ScriptRuntime/Vector2.h"
#include "Common/Shapes/Geometry.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "frontend/input/gestures/StrokeSections.h"

namespace {

using State = GestureRecognitionState;

// Starting capacities only: the vectors can still grow past them.
constexpr std::size_t kRawRoom = 256;
constexpr std::size_t kCloudRoom = 64;
constexpr float kRadiansPerDegree = 0.017453289f;
// More mirrored copies than this come from a mistyped angle, not a shape.
constexpr float kMaxRotateAngle = 360.0f;

// Square roots of n values in place (n a multiple of 4), each rounded as
// std::sqrt rounds it.
void SqrtInPlace(float* values, int n)
{
#if defined(__SSE2__)
    for (int i = 0; i + 4 <= n; i += 4)
        _mm_storeu_ps(values + i, _mm_sqrt_ps(_mm_loadu_ps(values + i)));
#else
    for (int i = 0; i < n; ++i)
        values[i] = std::sqrt(values[i]);
#endif
}

// The match tries every floor(sqrt(n))-th point as a start.
static_assert(CustomRegognizer::NormalizedPointCount == 32, "the bounds' starts are every 5th of 32 points");

using StrokeSections::AreOpposite;
using StrokeSections::IsDirectional;

}

CustomGesture::CustomGesture()
{
    m_RawPoints.reserve(kRawRoom);
    m_NormalizedPoints.reserve(kCloudRoom);
}

CustomRegognizer::CustomRegognizer()
{
    m_Matched.assign(NormalizedPointCount, 0);
    // The weight of the k-th pairing from a start, as CloudDistance computes it.
    constexpr int n = NormalizedPointCount;
    // The first pairing counts 1, the 17th 0.5 and the last 1/32, so early pairings dominate the
    // sum.
    for (int k = 0; k < n; ++k)
        m_Weights[static_cast<std::size_t>(k)] = 1.0f - static_cast<float>(k) / static_cast<float>(n);
    // A scene switches the recognizer on.
    SetEnabled(false);
}

void CustomRegognizer::OnCreate()
{
    try {
        GestureRecognizerBase<CustomGesture>::OnCreate();
        // These three describe the same set of clouds and have to be emptied together.
        m_NormalizedTemplates.clear();
        m_PackedClouds.clear();
        m_NonFiniteClouds = 0;
        // Runs before the loop, so that shapes from the file and shapes already in the list are
        // registered alike. A refused shape does not stop the others.
        LoadTemplateFile();
        for (const auto& shape : Templates)
            AddTemplate(shape);
    } catch (const std::exception& e) {
        LogException(e);
    }
}

void CustomRegognizer::LoadTemplateFile()
{
    if (TemplateFile.empty())
        return;
    auto loaded = CustomGestureTemplates::Load(Engine::Resources::Root() + "/" + TemplateFile);
    // Load has already logged the reason; Templates then stays unchanged.
    if (!loaded)
        return;
    for (auto& shape : *loaded)
        Templates.push_back(std::move(shape));
}

void CustomRegognizer::Refuse(const CustomGestureTemplate& shape, const std::string& why)
{
    Engine::Console::LogError("AddTemplate refused: template \"" + shape.Name + "\" " + why);
}

// Compares addresses, not names or points: two objects with equal content are two templates. The
// returned pointer holds only until AddTemplate next grows the list.
const NormalizedTemplate* CustomRegognizer::FindNormalizedTemplate(const CustomGestureTemplate& shape) const
{
    for (const NormalizedTemplate& entry : m_NormalizedTemplates)
        if (entry.Source.get() == &shape)
            return &entry;
    return nullptr;
}

// Builds and checks all the clouds of a shape before storing the first, so a refused shape leaves
// no part of itself behind. Returns false for null, for a shape already registered and for a
// refused one.
bool CustomRegognizer::AddTemplate(const std::shared_ptr<const CustomGestureTemplate>& shape)
{
    if (!shape)
        return false;
    if (FindNormalizedTemplate(*shape)) {
        Engine::Console::Log("AddTemplate Exist");
        return false;
    }
    // A step whose integer part is below 1 would never advance the copies,
    // and an angle that is not a number would never end them.
    const bool stepOk = std::isfinite(shape->RotateStep) && shape->RotateStep >= 1.0f &&
                        std::isfinite(shape->RotateAngle) && shape->RotateAngle <= kMaxRotateAngle;
    // Without isRotate the step and angle are not used, so their values do not matter. An angle of
    // 0 or below passes and makes no copies.
    if (shape->isRotate && !stepOk) {
        Refuse(*shape, "has a mirror step below 1 degree or an angle outside 0..360");
        return false;
    }
    std::vector<CloudPoint> points;
    points.reserve(static_cast<std::size_t>(shape->PointCount()));
    for (int i = 0; i < shape->PointCount(); ++i)
        points.push_back({shape->GetStrokeId(i), shape->GetPosition(i)});
    std::vector<NormalizedTemplate> clouds;
    clouds.push_back({shape, m_Normalizer.Apply(points, NormalizedPointCount)});
    // Without points there is no pivot to read.
    if (shape->isRotate && !points.empty()) {
        // The pivot is the middle entry of the point list, not the centre of the box: of 5 points,
        // the one at index 2.
        const Engine::Vector2 c = shape->GetPosition(shape->PointCount() / 2);
        // The fraction is dropped: a step of 18.9 turns by 18.
        const int step = static_cast<int>(shape->RotateStep);
        // With an angle of 360 and a step of 18, k runs from 18 to 342 and gives 19 copies, 20
        // clouds with the shape itself.
        for (int k = step; static_cast<float>(k) < shape->RotateAngle; k += step) {
            // A reflection about the line through the pivot at 90 + k/2
            // degrees; the copy is one stroke.
            const float theta = static_cast<float>(k) * kRadiansPerDegree;
            const float cosine = std::cos(theta);
            const float sine = std::sin(theta);
            std::vector<CloudPoint> copy;
            copy.reserve(points.size());
            for (const CloudPoint& p : points) {
                const float dx = p.Position.x - c.x;
                const float dy = p.Position.y - c.y;
                // At k = 90 the cosine is 0 and the sine 1, so an offset of (1, 0) from the pivot
                // becomes (0, -1).
                copy.push_back({0, {c.x - dx * cosine - dy * sine, c.y - dx * sine + dy * cosine}});
            }
            clouds.push_back({shape, m_Normalizer.Apply(copy, NormalizedPointCount)});
        }
    }
    // The packed form and the bounded match work on exactly this many points, so one cloud of
    // another size refuses the whole shape.
    for (const NormalizedTemplate& cloud : clouds)
        if (static_cast<int>(cloud.Points.size()) != NormalizedPointCount) {
            Refuse(*shape, "makes a cloud of " + std::to_string(cloud.Points.size()) + " points, not " +
                               std::to_string(NormalizedPointCount));
            return false;
        }
    for (NormalizedTemplate& cloud : clouds) {
        // Both lists must grow in step, because the match uses one index for both. A cloud with a
        // value that is not finite is still stored, but a single one sends every match down the
        // plain path in RecognizeCustom.
        if (!Pack(cloud.Points, m_PackedClouds.emplace_back()))
            ++m_NonFiniteClouds;
        m_NormalizedTemplates.push_back(std::move(cloud));
    }
    // Sized here, so that the resizes in RecognizeCustom normally have nothing to allocate.
    m_Bounds.resize(m_NormalizedTemplates.size());
    m_Order.resize(m_NormalizedTemplates.size());
    return true;
}

// Decides whether the section after the current one may start; current is -1 before the first. The
// first needs the fingers to move ActiveDistance from their start. A later one passes through
// three stages over several calls: note a position, wait until the finger turns back past it and
// take that place as StartPos, then wait for ActiveDistance from there.
bool CustomRegognizer::CanBegin(CustomGesture& gesture, const TouchManager::IFingerList& touches)
{
    if (!MayBeginSection(gesture, touches))
        return false;
    const auto current = static_cast<int>(m_CurActiveSection);
    SectionArg& next = m_SkillSection[static_cast<std::size_t>(current + 1)];
    // Such a section starts at once, with neither the reversal test nor the hint below.
    if (next.ActiveDistance <= 0.0f)
        return true;
    const Engine::Vector2 average = touches.GetAveragePosition();
    float d = 0.0f;
    if (current == -1) {
        gesture.SetIsInvalid(false);
        d = touches.GetAverageDistanceFromStart();
    } else if (IsUnset(next.StartPos)) {
        if (IsUnset(m_LastInputPos)) {
            m_LastInputPos = average;
            return false;
        }
        // The reversal is measured from the first position seen after the
        // previous section ended.
        const bool second = current == 0;
        bool back = false;
        // The second section must run against the first and the third along it again. For kSkillA
        // the second waits until x falls below the noted x, the third until it rises above it.
        switch (m_ActiveSkill) {
        case SkillCategory::kSkillA:
            back = second ? average.x < m_LastInputPos.x : average.x > m_LastInputPos.x;
            break;
        case SkillCategory::kSkillB:
            back = second ? average.y > m_LastInputPos.y : average.y < m_LastInputPos.y;
            break;
        case SkillCategory::kSkillC:
            back = second ? average.x > m_LastInputPos.x : average.x < m_LastInputPos.x;
            break;
        case SkillCategory::kSkillD:
            back = second ? average.y < m_LastInputPos.y : average.y > m_LastInputPos.y;
            break;
        default:
            break;
        }
        // A first section without a direction never sets StartPos here, so the stage after it is
        // not reached this way.
        if (IsDirectional(m_ActiveSkill) && back)
            next.StartPos = average;
        return false;
    } else {
        d = Engine::Vector2::Distance(average, next.StartPos);
    }
    if (d < next.ActiveDistance)
        return false;
    // IsActive keeps the hint from being raised again while the gesture stays active. The start
    // position is set first, so that it is in place when the event goes out.
    if (!gesture.IsActive()) {
        gesture.SetHintFlag(HintType::Hint);
        gesture.SetStartPosition(touches.GetAverageStartPosition());
        RaiseHintEvent(gesture);
        gesture.SetIsActive(true);
    }
    return true;
}

void CustomRegognizer::OnBegin(CustomGesture& gesture, const TouchManager::IFingerList& touches)
{
    BeginNextSection(gesture, touches);
    gesture.RawPoints().clear();
    // OnRecognize measures its first gap from the last raw point, so the list must not be empty
    // when sampling starts.
    gesture.RawPoints().push_back({0, gesture.Position()});
}

State CustomRegognizer::Succeed(CustomGesture& gesture)
{
    // A match without a category still ends the gesture as recognized; only the success hint is
    // left out.
    if (gesture.SkillTags() != SkillCategory::kNone)
        gesture.SetHintFlag(HintType::RSucceed);
    return State::Ended;
}

// The order of the tests decides the outcome: too many fingers fail first, then a lifted finger is
// matched, even in a frame where the time has also run out, and only then do the time and the
// distance count.
State CustomRegognizer::OnRecognize(CustomGesture& gesture, const TouchManager::IFingerList& touches)
{
    if (m_CurActiveSection == Section::Invalid)
        return State::Failed;
    const int required = RequiredFingerCount();
    if (touches.Count() > required) {
        gesture.SetHintFlag(HintType::RFailure);
        return State::Failed;
    }
    if (touches.Count() < required) {  // the finger lifted: match what was drawn
        if (!RecognizeCustom(gesture)) {
            gesture.SetHintFlag(HintType::RFailure);
            return State::Failed;
        }
        return Succeed(gesture);
    }
    if (IsTimeOut(gesture)) {
        gesture.SetHintFlag(HintType::RFailure);
        return State::Failed;
    }
    // Tests the position stored by the previous call. The call that crosses FireDistance therefore
    // still samples and returns InProgress, and the next one matches with that crossing position
    // already stored.
    if (!IsExceedDistance(gesture)) {
        gesture.SetPosition(touches.GetAveragePosition());
        std::vector<CloudPoint>& raw = gesture.RawPoints();
        const Engine::Vector2 gap = gesture.Position() - raw.back().Position;
        // Measured from the last kept sample and compared as squares, so slow movement adds up:
        // with a minimum of 10 and steps of 4, the third step (144 > 100) is kept.
        if (gap.SqrMagnitude() > MinDistanceBetweenSamples * MinDistanceBetweenSamples)
            raw.push_back({0, gesture.Position()});
        return State::InProgress;
    }
    if (!RecognizeCustom(gesture)) {
        // Only this failure, with the finger still down, sets the mark; Refresh clears it, as does
        // CanBegin when it measures a first section.
        gesture.SetIsInvalid(true);
        gesture.SetHintFlag(HintType::RFailure);
        return State::Failed;
    }
    return Succeed(gesture);
}

// Finds the nearest cloud and sets the template, distance, score and reset mode. The earlier
// result is wiped first, so a failed call does not leave an old template on the gesture.
bool CustomRegognizer::RecognizeCustom(CustomGesture& gesture)
{
    gesture.SetRecognizedTemplate(nullptr);
    gesture.SetMatchDistance(0.0f);
    gesture.SetMatchScore(0.0f);
    gesture.NormalizedPoints().clear();
    // A single sample has no shape. This return leaves the reset mode as it was.
    if (gesture.RawPoints().size() < 2)
        return false;
    const std::vector<CloudPoint>& cloud = m_Normalizer.Apply(gesture.RawPoints(), NormalizedPointCount);
    gesture.NormalizedPoints().assign(cloud.begin(), cloud.end());
    float best = std::numeric_limits<float>::infinity();
    const CustomGestureTemplate* found = nullptr;
    const std::vector<CloudPoint>& drawn = gesture.NormalizedPoints();
    // The quick path needs 32 drawn points, finite values everywhere and lists of equal length. A
    // NaN would break the ordering of the sort and the minima, so otherwise the plain comparison
    // below runs over all the clouds.
    if (static_cast<int>(drawn.size()) == NormalizedPointCount && Pack(drawn, m_Drawn) && m_NonFiniteClouds == 0 &&
        m_PackedClouds.size() == m_NormalizedTemplates.size()) {
        const int clouds = static_cast<int>(m_PackedClouds.size());
        m_Bounds.resize(static_cast<std::size_t>(clouds));
        m_Order.resize(static_cast<std::size_t>(clouds));
        for (int k = 0; k < clouds; ++k)
            m_Bounds[static_cast<std::size_t>(k)] = BoundsOf(m_PackedClouds[static_cast<std::size_t>(k)]);
        std::iota(m_Order.begin(), m_Order.end(), 0);
        // Visiting the lowest bound first tends to find a small best early, which lets the loop
        // stop sooner. The index breaks ties, so the order is fully determined.
        std::sort(m_Order.begin(), m_Order.end(), [this](int a, int b) {
            const float la = m_Bounds[static_cast<std::size_t>(a)].Least;
            const float lb = m_Bounds[static_cast<std::size_t>(b)].Least;
            return la < lb || (la == lb && a < b);
        });
        int bestIndex = -1;
        for (const int k : m_Order) {
            const CloudBounds& bounds = m_Bounds[static_cast<std::size_t>(k)];
            // The bounds only rise from here, so no later cloud can do better. An equal bound must
            // go on, since that cloud may tie and have the lower index.
            if (bounds.Least > best)
                break;
            // A result above best only says that the cloud is no better; it need not be its real
            // distance.
            const float d = BoundedCloudMatch(m_PackedClouds[static_cast<std::size_t>(k)], bounds, best);
            // The earliest of equal matches wins, as in template order.
            if (d < best || (d == best && bestIndex >= 0 && k < bestIndex)) {
                best = d;
                bestIndex = k;
            }
        }
        if (bestIndex >= 0 && best < std::numeric_limits<float>::infinity())
            found = m_NormalizedTemplates[static_cast<std::size_t>(bestIndex)].Source.get();
    } else {
        for (const NormalizedTemplate& entry : m_NormalizedTemplates) {
            const float d = GreedyCloudMatch(drawn, entry.Points);
            if (d < best) {  // strictly: the earliest of equal matches wins
                best = d;
                found = entry.Source.get();
            }
        }
    }
    if (found) {
        gesture.SetRecognizedTemplate(found);
        gesture.SetMatchDistance(best);
        // A limit of 0 or less lets nothing match (and divides by nothing).
        if (MaxMatchDistance > 0.0f)
            gesture.SetMatchScore(std::max((MaxMatchDistance - best) / MaxMatchDistance, 0.0f));
    }
    // The template and distance stay on the gesture even when the score is 0 and the match fails.
    const bool matched = gesture.MatchScore() > 0.0f;
    // Another section may follow only a match that has a category and is at section index 1 or
    // lower. The recognizer then resets in the next frame instead of waiting for the touches to
    // end.
    const bool more =
        matched && static_cast<int>(m_CurActiveSection) <= 1 && gesture.SkillTags() != SkillCategory::kNone;
    SetResetMode(more ? GestureResetMode::NextFrame : GestureResetMode::EndOfTouchSequence);
    return matched;
}

// Tries each start both ways round, because greedy pairing is not symmetric. For 32 points the
// step is 5, so the starts are 0, 5 up to 30, which makes 14 pairings. Empty clouds or different
// sizes give infinity, which beats no other match.
float CustomRegognizer::GreedyCloudMatch(const std::vector<CloudPoint>& points,
                                         const std::vector<CloudPoint>& refPoints)
{
    float best = std::numeric_limits<float>::infinity();
    if (points.empty() || points.size() != refPoints.size())
        return best;
    const int n = static_cast<int>(points.size());
    const int step = std::max(1, static_cast<int>(std::floor(std::sqrt(static_cast<float>(n)))));
    for (int start = 0; start < n; start += step) {
        best = std::min(best, CloudDistance(points, refPoints, start));
        best = std::min(best, CloudDistance(refPoints, points, start));
    }
    return best;
}

// Walks once round points1 from startIndex and gives each point the nearest partner not yet taken,
// so the start changes both the pairs and their weights.
float CustomRegognizer::CloudDistance(const std::vector<CloudPoint>& points1, const std::vector<CloudPoint>& points2,
                                      int startIndex)
{
    const int n = static_cast<int>(points1.size());
    // With fewer partners than points, some points would be left without one.
    if (n == 0 || points2.size() < points1.size() || startIndex < 0 || startIndex >= n)
        return std::numeric_limits<float>::infinity();
    if (m_Matched.size() < static_cast<std::size_t>(n))
        m_Matched.resize(static_cast<std::size_t>(n));
    std::fill(m_Matched.begin(), m_Matched.begin() + n, 0);
    float sum = 0.0f;
    int i = startIndex;
    do {
        int nearest = -1;
        float nearestDistance = std::numeric_limits<float>::infinity();
        const Engine::Vector2& p = points1[static_cast<std::size_t>(i)].Position;
        for (int j = 0; j < n; ++j) {
            if (m_Matched[static_cast<std::size_t>(j)])
                continue;
            const float d = Engine::Vector2::Distance(p, points2[static_cast<std::size_t>(j)].Position);
            if (d < nearestDistance) {
                nearestDistance = d;
                nearest = j;
            }
        }
        // A point without any finite distance to a free partner finds none and adds nothing to the
        // sum.
        if (nearest >= 0) {
            m_Matched[static_cast<std::size_t>(nearest)] = 1;
            // Counts steps from the start, across the wrap: with n = 32 and start 5, point 5
            // weighs 1 and point 4, reached last, weighs 1/32.
            const float weight = 1.0f - static_cast<float>((i - startIndex + n) % n) / static_cast<float>(n);
            sum += nearestDistance * weight;
        }
        i = (i + 1) % n;
    } while (i != startIndex);
    return sum;
}

// Splits the points into x and y arrays, filling missing ones with 0 and ignoring any beyond the
// arrays. Returns false when a copied value is not finite; the arrays are filled all the same.
bool CustomRegognizer::Pack(const std::vector<CloudPoint>& points, PackedCloud& packed)
{
    bool finite = true;
    for (std::size_t i = 0; i < packed.X.size(); ++i) {
        const bool has = i < points.size();
        packed.X[i] = has ? points[i].Position.x : 0.0f;
        packed.Y[i] = has ? points[i].Position.y : 0.0f;
        finite = finite && std::isfinite(packed.X[i]) && std::isfinite(packed.Y[i]);
    }
    return finite;
}

// Rows are drawn points and columns are cloud points: the pair of drawn point 2 and cloud point 3
// is at 2 * 32 + 3 = 67. Needs m_Drawn packed first, and leaves the roots to the caller.
void CustomRegognizer::SquaredDistances(const PackedCloud& cloud)
{
    constexpr int n = NormalizedPointCount;
    for (int i = 0; i < n; ++i) {
        const float px = m_Drawn.X[static_cast<std::size_t>(i)];
        const float py = m_Drawn.Y[static_cast<std::size_t>(i)];
        float* row = m_Pairs.data() + i * n;
        // As Vector2::Distance squares them: (a - b) for each axis, x first.
        for (int j = 0; j < n; ++j) {
            const float dx = px - cloud.X[static_cast<std::size_t>(j)];
            const float dy = py - cloud.Y[static_cast<std::size_t>(j)];
            row[j] = dx * dx + dy * dy;
        }
    }
}

// Gives each pairing of the match a lower limit by letting every point take its nearest partner
// even if another point has it too. If the nearest is 0.1 away but taken, the real pairing pays
// perhaps 0.3, never less than 0.1. Reads m_Drawn, which must be packed.
CustomRegognizer::CloudBounds CustomRegognizer::BoundsOf(const PackedCloud& cloud)
{
    constexpr int n = NormalizedPointCount;
    // Each point's squared distance to its nearest partner: the drawn
    // points' (row minima), then the cloud's (column minima), computed as
    // SquaredDistances computes each pair.
    std::array<float, 2 * n> nearest;
    float* rows = nearest.data();
    float* columns = nearest.data() + n;
#if defined(__SSE2__)
    static_assert(n % 4 == 0);
    const __m128 inf = _mm_set1_ps(std::numeric_limits<float>::infinity());
    for (int b = 0; b < n; b += 4) {
        _mm_storeu_ps(rows + b, inf);
        _mm_storeu_ps(columns + b, inf);
    }
    // Takes the drawn points one at a time and updates the minima of four cloud points at once.
    for (int i = 0; i < n; ++i) {
        const __m128 px = _mm_set1_ps(m_Drawn.X[static_cast<std::size_t>(i)]);
        const __m128 py = _mm_set1_ps(m_Drawn.Y[static_cast<std::size_t>(i)]);
        for (int b = 0; b < n; b += 4) {
            const __m128 dx = _mm_sub_ps(px, _mm_loadu_ps(cloud.X.data() + b));
            const __m128 dy = _mm_sub_ps(py, _mm_loadu_ps(cloud.Y.data() + b));
            const __m128 v = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy));
            _mm_storeu_ps(columns + b, _mm_min_ps(v, _mm_loadu_ps(columns + b)));
        }
    }
    // Computes the same pairs again with the loops exchanged, so that the row minima also update
    // four at a time instead of being searched for within a vector.
    for (int j = 0; j < n; ++j) {
        const __m128 cx = _mm_set1_ps(cloud.X[static_cast<std::size_t>(j)]);
        const __m128 cy = _mm_set1_ps(cloud.Y[static_cast<std::size_t>(j)]);
        for (int b = 0; b < n; b += 4) {
            const __m128 dx = _mm_sub_ps(_mm_loadu_ps(m_Drawn.X.data() + b), cx);
            const __m128 dy = _mm_sub_ps(_mm_loadu_ps(m_Drawn.Y.data() + b), cy);
            const __m128 v = _mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy));
            _mm_storeu_ps(rows + b, _mm_min_ps(v, _mm_loadu_ps(rows + b)));
        }
    }
#else
    std::fill(nearest.begin(), nearest.end(), std::numeric_limits<float>::infinity());
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const float dx = m_Drawn.X[static_cast<std::size_t>(i)] - cloud.X[static_cast<std::size_t>(j)];
            const float dy = m_Drawn.Y[static_cast<std::size_t>(i)] - cloud.Y[static_cast<std::size_t>(j)];
            const float v = dx * dx + dy * dy;
            rows[i] = v < rows[i] ? v : rows[i];
            columns[j] = v < columns[j] ? v : columns[j];
        }
#endif
    // The root keeps the order of the squares, so it can wait until the minima are known: 64 roots
    // instead of 1024.
    SqrtInPlace(nearest.data(), 2 * n);
    // A pairing adds, in its order and with its weights, a distance no
    // smaller than each point's nearest: the same sum over the nearest is
    // no larger, rounding included.  The starts' sums run side by side.
    CloudBounds bounds;
    bounds.Least = std::numeric_limits<float>::infinity();
    for (int way = 0; way < 2; ++way) {
        // Holding the values twice in a row saves the wrap: start 30 with k = 3 reads entry 33,
        // which is point 1 again.
        std::array<float, 2 * n> twice;
        std::copy_n(nearest.data() + way * n, n, twice.data());
        std::copy_n(nearest.data() + way * n, n, twice.data() + n);
        std::array<float, kStarts> sums{};
        // k is the outer loop so that each sum adds its terms in the order of the real pairing;
        // another order could round a limit above the sum it must not exceed.
        for (int k = 0; k < n; ++k)
            for (int s = 0; s < kStarts; ++s)
                sums[static_cast<std::size_t>(s)] += twice[static_cast<std::size_t>(s * 5 + k)] * m_Weights[static_cast<std::size_t>(k)];
        for (int s = 0; s < kStarts; ++s) {
            // The limits with the drawn points first come before those with the cloud first;
            // BoundedCloudMatch indexes them the same way.
            bounds.ByStart[static_cast<std::size_t>(way * kStarts + s)] = sums[static_cast<std::size_t>(s)];
            bounds.Least = std::min(bounds.Least, sums[static_cast<std::size_t>(s)]);
        }
    }
    return bounds;
}

// Returns the exact match distance when it is at most best, otherwise some value above best, which
// may be infinity. It overwrites the pair table for this cloud.
float CustomRegognizer::BoundedCloudMatch(const PackedCloud& cloud, const CloudBounds& bounds, float best)
{
    SquaredDistances(cloud);
    SqrtInPlace(m_Pairs.data(), static_cast<int>(m_Pairs.size()));
    float match = std::numeric_limits<float>::infinity();
    for (int s = 0; s < kStarts; ++s)
        for (int way = 0; way < 2; ++way) {
            const float bound = std::min(best, match);
            // Skips only when the limit is strictly above the bound, because an equal one may
            // still belong to a tie that the caller has to see.
            if (bounds.ByStart[static_cast<std::size_t>(way * kStarts + s)] > bound)
                continue;
            match = std::min(match, BoundedPairing(way == 0, s * 5, bound));
        }
    return match;
}

// The same greedy walk as CloudDistance, but reading the distances from m_Pairs, which must
// already hold the roots for this cloud.
float CustomRegognizer::BoundedPairing(bool drawnFirst, int start, float best)
{
    constexpr int n = NormalizedPointCount;
    std::array<char, n> matched{};
    // Drawn first pairs row i with the cloud's points; the cloud first reads the columns.
    const int rowStep = drawnFirst ? n : 1;
    const int columnStep = drawnFirst ? 1 : n;
    float sum = 0.0f;
    int i = start;
    do {
        int nearest = -1;
        float nearestDistance = std::numeric_limits<float>::infinity();
        // With the cloud first and i = 5, the line starts at entry 5 and goes on to 37, 69 and so
        // on, down column 5.
        const float* line = m_Pairs.data() + i * rowStep;
        for (int j = 0; j < n; ++j) {
            if (matched[static_cast<std::size_t>(j)])
                continue;
            const float d = line[j * columnStep];
            if (d < nearestDistance) {
                nearestDistance = d;
                nearest = j;
            }
        }
        if (nearest >= 0) {
            matched[static_cast<std::size_t>(nearest)] = 1;
            sum += nearestDistance * m_Weights[static_cast<std::size_t>((i - start + n) % n)];
            // Distances and weights are not negative, so the sum can only grow. The partial sum
            // returned is above best and loses every comparison.
            if (sum > best)
                return sum;
        }
        i = (i + 1) % n;
    } while (i != start);
    return sum;
}

bool CustomRegognizer::IsTimeOut(const CustomGesture& gesture) const
{
    (void)gesture;
    // Without an active section there is no start time to compare, so nothing times out.
    if (m_CurActiveSection == Section::Invalid)
        return false;
    // A section that has lasted exactly TimeOut is still in time.
    return Now() - Current().StartTime > Current().TimeOut;
}

bool CustomRegognizer::IsExceedDistance(const CustomGesture& gesture) const
{
    if (m_CurActiveSection == Section::Invalid)
        return false;
    // The straight distance from the section's start, not the length of the path: a loop that
    // comes back to its start does not exceed it.
    return Engine::Vector2::Distance(gesture.Position(), Current().StartPos) > Current().FireDistance;
}

float CustomRegognizer::CaclTowards(CustomGesture& gesture)
{
    const CustomGestureTemplate* shape = gesture.RecognizedTemplate();
    // Minus infinity stands for no facing; CategoryOfFacing turns it into kNone.
    if (!shape || !shape->isCaclTowards)
        return -std::numeric_limits<float>::infinity();
    return CaclTowards(gesture.RawPoints());
}

// Uses only the first and last samples, projected onto the ground, so the path between them does
// not affect the facing. The ground plane is x and z, hence z as the second coordinate.
float CustomRegognizer::CaclTowards(const std::vector<CloudPoint>& rawPoints)
{
    if (rawPoints.size() < 2)
        return -std::numeric_limits<float>::infinity();
    const Engine::Vector3 from = Gesture::ScreenToGroundPoint(rawPoints.front().Position);
    const Engine::Vector3 to = Gesture::ScreenToGroundPoint(rawPoints.back().Position);
    return Geometry::GetYAngle(ScriptRuntime::Vector2(from.x, from.z), ScriptRuntime::Vector2(to.x, to.z));
}

// Both ends are excluded. Region 360 also has to take in angles just past 0: with a tolerance of
// 10, an angle of 5 becomes 365 and lies between 350 and 370.
bool CustomRegognizer::isInExtent(int region, int angle, int tolerance)
{
    if (region == 360 && angle < region - tolerance)
        angle += 360;
    return region - tolerance < angle && angle < region + tolerance;
}

// Takes radians and compares whole degrees. With a tolerance of 35, 1.4 radians is 80 degrees and
// falls in the sector around 90, while 125 to 145 belongs to no sector. Above 45 the sectors
// overlap and the first one tested wins: with 60, an angle of 130 gives kSkillA.
SkillCategory CustomRegognizer::CategoryOfFacing(float towards, int tolerance)
{
    // Minus infinity (no facing) has no direction, and truncating a value
    // that is not finite, or out of range, to an integer would be undefined.
    const float degrees = towards / 3.1415927f * 180.0f;
    if (!std::isfinite(degrees) || std::fabs(degrees) >= 1.0e6f)
        return SkillCategory::kNone;
    int a = static_cast<int>(degrees);
    const int t = tolerance;
    if (90 - t < a && a < 90 + t)
        return SkillCategory::kSkillA;
    if (180 - t < a && a < 180 + t)
        return SkillCategory::kSkillB;
    if (270 - t < a && a < 270 + t)
        return SkillCategory::kSkillC;
    // Moves small angles up a full turn, so that 5 degrees is tested as 365 against the sector
    // around 360.
    if (a < 360 - t)
        a += 360;
    return 360 - t < a && a < 360 + t ? SkillCategory::kSkillD : SkillCategory::kNone;
}

// The first section has to come through here before a later one is judged, since it stores the
// category that CanBegin and ReCaclSkillCategory compare with.
SkillCategory CustomRegognizer::CaclSkillTag(CustomGesture& gesture)
{
    const CustomGestureTemplate* shape = gesture.RecognizedTemplate();
    // Without a recognized template the sectors are 35 degrees to each side.
    const SkillCategory category = CategoryOfFacing(gesture.Towards(), shape ? shape->tolerance : 35);
    if (m_CurActiveSection == Section::First) {
        m_ActiveSkill = category;
        // Computed straight from the samples, so it is a facing even when the template asks for
        // none.
        m_ActiveTowards = CaclTowards(gesture.RawPoints());
        return category;
    }
    return ReCaclSkillCategory(category);
}

SkillCategory CustomRegognizer::ReCaclSkillCategory(SkillCategory category) const
{
    return CategoryOfLaterSection(m_ActiveSkill, category, static_cast<int>(m_CurActiveSection));
}

// A later section reports the first one's category, not its own: the second must point the
// opposite way, the third the same way again. Otherwise the result is kNone.
SkillCategory CustomRegognizer::CategoryOfLaterSection(SkillCategory first, SkillCategory category, int section)
{
    if (section == 1)
        return category != first && AreOpposite(category, first) ? first : SkillCategory::kNone;
    if (section == 2)
        return category == first ? first : SkillCategory::kNone;
    return SkillCategory::kNone;
}

void CustomRegognizer::Refresh(CustomGesture& gesture)
{
    gesture.SetIsInvalid(false);
    Reset(gesture, false);
}

// Both ways end in Ready. Only the pressed one resets every section and drops the samples here;
// after the other, OnBegin clears them before the next section samples.
void CustomRegognizer::Reset(CustomGesture& gesture, bool isPressed)
{
    ClearTouch(gesture);
    if (isPressed) {
        InvalidateAfterThird(gesture);
        for (SectionArg& section : m_SkillSection)
            section.ReSet();
        gesture.RawPoints().clear();
    } else {
        EndSections(gesture);
    }
    gesture.SetState(State::Ready);
}

// Has to run before OnCreate, which loads TemplateFile once; setting the name later registers
// nothing by itself.
void CustomRegognizer::ReadFields(Engine::FieldReader& fields)
{
    GestureRecognizerBase<CustomGesture>::ReadFields(fields);
    fields.Read("MinDistanceBetweenSamples", MinDistanceBetweenSamples);
    fields.Read("MaxMatchDistance", MaxMatchDistance);
    fields.Read("TemplateFile", TemplateFile);
}
