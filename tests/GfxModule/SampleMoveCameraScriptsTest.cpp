// Every statement of the sample skill scripts that names a movement or
// camera trigger loads under that trigger's parameter layout.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "Support/CameraMoveFixture.h"
#include "TestPaths.h"

using namespace CameraMoveTests;

namespace {

TEST_F(CameraMoveFixture, SampleScriptsUseTheMovementAndCameraTriggersInTheirLoadedForms)
{
    // A line counts only if it starts with one of these names and ends with ");", blanks aside.
    // Triggers that open a block or carry a trailing comment are therefore passed over. Group 1
    // holds the text without the surrounding blanks.
    const std::regex statement(
        R"(^\s*((movecontrol|charge|jump|timescale|movechild|startcurvemove|shakecamera2|settransform|rotate|)"
        R"(checkonground|enablechangedir|setcamerafollowspeed|resetcamerafollowspeed|movecamera|facetotarget|)"
        R"(rotatecamera|simulatemove|exchangeposition|move2targetpos|crosssummonmove|storepos|restorepos|)"
        R"(blackscene|fieldofview|cullingmask|facetoattacker|skyboxmaterial|setmaincamera|)"
        R"(startcurvemovefortarget|startcurvemovewithouttime|movesync)\(.*\);)\s*$)");
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ClientSourceDir()) /
                                                                 "data/sample/Public/SkillDsl")) {
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch match;
            if (!std::regex_match(line, match, statement))
                continue;
            SCOPED_TRACE(entry.path().filename().string() + ": " + match[1].str());
            // Each match is wrapped in a minimal skill of its own. A refused layout may show as a
            // false result or as an exception, and both count as failures.
            EXPECT_NO_THROW(
                EXPECT_TRUE(m_Store.LoadSkillText("skill(1) { section(100) { " + match[1].str() + " }; };")));
            ++checked;
        }
    }
    // Guards against passing without having checked a single statement, for instance after the
    // scripts' layout changes.
    EXPECT_GT(checked, 0);
}

}
