// The sample scenes where the player acts carry the touch input themselves:
// the touch manager with its detectors and recognizers on one object, and in
// the battles the battle input binding and the slash-skill input, with
// templates that exist.  Each scene carries its own manager (none is kept
// across a scene load, where it would make the next scene's destroy itself).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;
const fs::path c_Resources = fs::path(ClientSourceDir()) / "data/sample/Resources";

nlohmann::json LoadScene(const std::string& name)
{
    std::ifstream in(c_Resources / "Scenes" / (name + ".scene"));
    return nlohmann::json::parse(in, nullptr, false);
}

// The top-level object of the scene that carries a component of that type.
const nlohmann::json* ObjectWith(const nlohmann::json& scene, const std::string& type)
{
    if (!scene.contains("objects"))
        return nullptr;
    for (const nlohmann::json& object : scene["objects"])
        for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
            if (component.value("type", "") == type)
                return &object;
    return nullptr;
}

// The components of that type on the object, in order.
std::vector<nlohmann::json> ComponentsOf(const nlohmann::json& object, const std::string& type)
{
    std::vector<nlohmann::json> found;
    for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
        if (component.value("type", "") == type)
            found.push_back(component.value("fields", nlohmann::json::object()));
    return found;
}

bool TemplateExists(const std::string& path)
{
    return fs::exists(c_Resources / (path + ".prefab")) || fs::exists(c_Resources / path);
}

void ExpectTouchManager(const nlohmann::json& scene, const std::vector<std::string>& recognizers)
{
    const nlohmann::json* manager = ObjectWith(scene, "TouchManager");
    ASSERT_NE(manager, nullptr) << "no touch manager";
    const nlohmann::json fields = ComponentsOf(*manager, "TouchManager").front();
    EXPECT_FALSE(fields.value("aross", false)) << "kept across scene loads";
    EXPECT_TRUE(TemplateExists(fields.value("touchProviderTemplate", "")));
    EXPECT_TRUE(TemplateExists(fields.value("mouseProviderTemplate", "")));
    for (const char* detector : {"FingerDown", "FingerUp", "FingerMotion"})
        EXPECT_EQ(ComponentsOf(*manager, detector).size(), 1u) << detector;
    for (const std::string& recognizer : recognizers)
        EXPECT_FALSE(ComponentsOf(*manager, recognizer).empty()) << recognizer << " not on the manager's object";
}

TEST(SampleSceneInput, EveryBattleSceneCarriesTheTouchManagerTheRecognizersAndTheBinding)
{
    for (const char* name : {"Training", "Stage_1001", "FirstBattle", "Arena"}) {
        SCOPED_TRACE(name);
        const nlohmann::json scene = LoadScene(name);
        ASSERT_FALSE(scene.is_discarded());
        ExpectTouchManager(scene, {"TapRecognizer", "LongPressRecognizer", "SectionedStrokeRecognizer",
                                   "DrawnShapeRecognizer"});
        const nlohmann::json* manager = ObjectWith(scene, "TouchManager");
        ASSERT_NE(manager, nullptr);
        // A single tap and a double tap, named as the binding expects it.
        const std::vector<nlohmann::json> taps = ComponentsOf(*manager, "TapRecognizer");
        ASSERT_EQ(taps.size(), 2u);
        EXPECT_EQ(taps[1].value("RequiredTaps", 1), 2);
        EXPECT_EQ(taps[1].value("EventMessageName", ""), "OnDoubleTap");
        // Drawn shapes name their gestures as strokes do, so that their skill
        // category is taken and the binding casts it.
        const nlohmann::json shapes = ComponentsOf(*manager, "DrawnShapeRecognizer").front();
        EXPECT_EQ(shapes.value("EventMessageName", ""), "OnEasyGesture");
        EXPECT_TRUE(fs::exists(c_Resources / shapes.value("TemplateFile", "?")));

        const nlohmann::json* binding = ObjectWith(scene, "ReceiveInput");
        ASSERT_NE(binding, nullptr) << "no battle input binding";
        const nlohmann::json input = ComponentsOf(*binding, "ReceiveInput").front();
        for (const char* field : {"SkillTipTemplate", "Go_Lock", "Go_Landmark"})
            EXPECT_TRUE(TemplateExists(input.value(field, ""))) << field;
        const nlohmann::json* slash = ObjectWith(scene, "ExInputEffect");
        ASSERT_NE(slash, nullptr) << "no slash-skill input";
        EXPECT_TRUE(TemplateExists(ComponentsOf(*slash, "ExInputEffect").front().value("trailTemplate", "")));
    }
}

TEST(SampleSceneInput, TheCityCarriesItsOwnTouchManagerWithTapsAndLongPresses)
{
    const nlohmann::json scene = LoadScene("MainCity");
    ASSERT_FALSE(scene.is_discarded());
    ExpectTouchManager(scene, {"TapRecognizer", "LongPressRecognizer"});
}

}  // namespace
