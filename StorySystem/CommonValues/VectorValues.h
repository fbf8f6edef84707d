#pragma once
// Vector, quaternion and Euler values over the logic layer's own vector
// types.  A Vector2 stands for the X and Z of a Vector3.  Each takes exactly
// its number of parameters; any other count never gets a result.

#include <array>
#include <string>

#include "Common/Foundation/ScriptRuntime/Quaternion.h"
#include "Common/Foundation/ScriptRuntime/Vector2.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "Common/Foundation/ScriptRuntime/Vector4.h"
#include "StorySystem/CommonValues/ValueSupport.h"
#include "StorySystem/IStoryValue.h"

// N typed parameters; Derived supplies c_Keyword and Compute(params).
template <class Derived, class P, std::size_t N>
class FixedParamValue : public StoryValueBase<Derived> {
public:
    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override
    {
        const auto* call = StoryValueSupport::AcceptCall(param, Derived::c_Keyword);
        if (call == nullptr || call->GetParamNum() != static_cast<int>(N))
            return;
        for (std::size_t i = 0; i < N; ++i)
            m_Params[i].InitFromDsl(*call->GetParam(static_cast<int>(i)));
        TryUpdateValue();
    }
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override
    {
        for (auto& p : m_Params)
            p.Evaluate(iterator, args);
        TryUpdateValue();
    }
    void Evaluate(StoryInstance& instance) override
    {
        for (auto& p : m_Params)
            p.Evaluate(instance);
        TryUpdateValue();
    }

private:
    void TryUpdateValue()
    {
        std::array<P, N> values;
        for (std::size_t i = 0; i < N; ++i) {
            if (!m_Params[i].HaveValue())
                return;
            values[i] = m_Params[i].Value();
        }
        this->m_Value = Derived::Compute(values);
        this->m_HaveValue = true;
    }
    std::array<StoryValue<P>, N> m_Params;
};

#define STORY_FIXED_VALUE(Class, Keyword, P, N)                                 \
    class Class final : public FixedParamValue<Class, P, N> {                   \
    public:                                                                     \
        static constexpr std::string_view c_Keyword = Keyword;                  \
        static StoryObject Compute(const std::array<P, N>& p);                  \
    }

STORY_FIXED_VALUE(Vector2Value, "vector2", float, 2);
STORY_FIXED_VALUE(Vector3Value, "vector3", float, 3);
STORY_FIXED_VALUE(Vector4Value, "vector4", float, 4);
STORY_FIXED_VALUE(QuaternionValue, "quaternion", float, 4);
// Yaw, pitch and roll in radians.
STORY_FIXED_VALUE(EularValue, "eular", float, 3);
// A text of numbers, two (three) to a vector; a piece that is no number or
// an incomplete last group raises an error.
STORY_FIXED_VALUE(Vector2ListValue, "vector2list", std::string, 1);
STORY_FIXED_VALUE(Vector3ListValue, "vector3list", std::string, 1);
STORY_FIXED_VALUE(Vector2DistanceValue, "vector2dist", ScriptRuntime::Vector2, 2);
// The distance on the ground plane: heights do not count.
STORY_FIXED_VALUE(Vector3DistanceValue, "vector3dist", ScriptRuntime::Vector3, 2);
STORY_FIXED_VALUE(Vector2To3Value, "vector2to3", ScriptRuntime::Vector2, 1);
STORY_FIXED_VALUE(Vector3To2Value, "vector3to2", ScriptRuntime::Vector3, 1);

#undef STORY_FIXED_VALUE
