#pragma once
// A tuning aid: at its first frame it writes its curve's keys to the engine
// console as code lines, "keyframe(time, value, inTangent, outTangent);",
// ready to paste.  Main thread only.

#include <optional>
#include <string>

#include "Platform/Engine/Animation/AnimationCurve.h"
#include "Platform/Engine/Core/Component.h"

class PrintCurve : public Engine::Component {
public:
    void OnStart() override;
    // Field "m_Curve": an array of keys, each [time, value] or [time, value,
    // inTangent, outTangent]; a tangent may be "Infinity" or "-Infinity"
    // (a step).
    void ReadFields(Engine::FieldReader& fields) override;

    const std::optional<Engine::AnimationCurve>& Curve() const { return m_Curve; }
    void SetCurve(std::optional<Engine::AnimationCurve> curve) { m_Curve = std::move(curve); }

    // The console text for a curve's keys, in curve order.
    static std::string KeyframeLines(const Engine::AnimationCurve& curve);

private:
    std::optional<Engine::AnimationCurve> m_Curve;
};
