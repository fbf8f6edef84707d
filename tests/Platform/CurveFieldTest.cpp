// Animation curves authored as template fields.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Animation/CurveField.h"

namespace EngineTests {
namespace {

// Feeds JSON fields to ReadCurveField and checks its result, the curve and the reported errors. An
// absent field returns false without an error, while a malformed one returns false with exactly
// one. An empty array is a valid curve without keys, which evaluates to 0.
TEST(CurveFieldTest, KeysOfTwoOrFourNumbersMakeTheCurveAndAnythingElseIsAnError)
{
    struct Case {
        const char* Name;
        const char* Fields;
        bool Read;
        // A value of -1 marks a read that fails, where the curve must stay unchanged.
        int Keys;
        // The two-key curves rise evenly from 0 to 1, so they pass 0.5 in the middle with sloped
        // or flat tangents alike.
        float AtHalf;
        const char* Error;
    };
    const Case cases[] = {
        {"keys with tangents", R"({"curve": [[0, 0, 0, 1], [1, 1, 1, 0]]})", true, 2, 0.5f, nullptr},
        {"keys without tangents are flat", R"({"curve": [[0, 0], [1, 1]]})", true, 2, 0.5f, nullptr},
        {"a held key", R"({"curve": [[0, 3]]})", true, 1, 3.0f, nullptr},
        {"unsorted keys are sorted", R"({"curve": [[1, 1, 1, 0], [0, 0, 0, 1]]})", true, 2, 0.5f, nullptr},
        {"no keys", R"({"curve": []})", true, 0, 0.0f, nullptr},
        {"absent", R"({})", false, -1, 0.0f, nullptr},
        {"not an array", R"({"curve": 2})", false, -1, 0.0f, "got number"},
        {"a key of three", R"({"curve": [[0, 0, 1]]})", false, -1, 0.0f, "key 0 is not 2 or 4 numbers"},
        {"a key that is text", R"({"curve": [[0, 0], [1, "one"]]})", false, -1, 0.0f, "key 1 holds string"},
        {"a key that is no array", R"({"curve": [5]})", false, -1, 0.0f, "key 0 is not 2 or 4 numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        nlohmann::json json = nlohmann::json::parse(c.Fields);
        // The reader takes a pointer to the JSON value, so the value is declared first and
        // outlives it.
        Engine::FieldReader fields(&json, "Test");
        // Starts with one key of value 7, which none of the cases contains, so an untouched curve
        // can be told from one that was read.
        Engine::AnimationCurve curve({{0.0f, 7.0f}});
        EXPECT_EQ(Engine::ReadCurveField(fields, "curve", curve), c.Read);
        if (c.Keys >= 0) {
            EXPECT_EQ(curve.Length(), c.Keys);
            EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), c.AtHalf);
        } else {
            // Left as it was.
            EXPECT_EQ(curve.Length(), 1);
            EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 7.0f);
        }
        if (c.Error) {
            ASSERT_EQ(fields.Errors().size(), 1u);
            EXPECT_NE(fields.Errors()[0].find(c.Error), std::string::npos) << fields.Errors()[0];
            EXPECT_NE(fields.Errors()[0].find("field curve"), std::string::npos);
        } else {
            EXPECT_TRUE(fields.Errors().empty());
        }
    }
}

}
}
