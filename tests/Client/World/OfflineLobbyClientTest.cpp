// The offline battle's role file: its robots, and the optional hero that
// makes it a role in play for the first battle's guide.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Client/World/OfflineLobbyClient.h"

namespace {

// A bare member without braces or a trailing comma, so it has to come last in the object. Whatever
// is put before it brings its own comma, as the hero texts below do.
const std::string c_Robots = R"("robots": [{"robotId": 1001, "guid": 7, "equips": [{"itemId": 3001, "slot": 0, "guid": 8}]}])";

TEST(OfflineLobbyClientTest, TheHeroBlockIsReadOrRefusedWithItsReason)
{
    struct Case {
        const char* Name;
        // Pasted in as it stands, so it ends with a comma unless empty.
        std::string Hero;  // the "hero" member, or empty for none
        bool Loads;
        // 0 means that no hero is expected after a successful load.
        int HeroId;
        // Pairs of skill id and level. A skill given without a level is expected at level 1, so
        // {"id": 1001} becomes {1001, 1}.
        std::vector<std::pair<int, int>> Skills;
        // Only a part of the message that must occur in it, and looked at just for the refused
        // cases.
        std::string Error;
    };
    const std::vector<Case> cases = {
        {"no hero", "", true, 0, {}, ""},
        {"a warrior with two skills", R"("hero": {"heroId": 1, "skills": [{"id": 1001}, {"id": 1002, "level": 3}]},)",
         true, 1, {{1001, 1}, {1002, 3}}, ""},
        {"a mage without skills", R"("hero": {"heroId": 3, "level": 5},)", true, 3, {}, ""},
        {"hero id 0", R"("hero": {"heroId": 0},)", false, 0, {}, "the hero needs a hero id and a level above 0"},
        {"level 0", R"("hero": {"heroId": 1, "level": 0},)", false, 0, {}, "the hero needs a hero id and a level above 0"},
        {"no hero id", R"("hero": {"level": 1},)", false, 0, {}, "heroId"},
        {"a skill without its id", R"("hero": {"heroId": 1, "skills": [{"level": 1}]},)", false, 0, {}, "id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new client for each case, so no hero is carried over from the case before.
        OfflineLobbyClient client;
        std::string error;
        const std::string json = R"({"guid": 5, "nickname": "Rookie", )" + c.Hero + c_Robots + "}";
        EXPECT_EQ(client.Load(json, error), c.Loads) << error;
        // A loaded file gives a current role even without a hero, and a refused one gives none.
        EXPECT_EQ(client.HasCurrentRole(), c.Loads);
        if (!c.Loads) {
            EXPECT_NE(error.find(c.Error), std::string::npos) << error;
            EXPECT_FALSE(client.GetHero().has_value()) << "a refused file leaves no hero behind";
            continue;
        }
        EXPECT_EQ(client.GetHero().has_value(), c.HeroId != 0);
        // The expectation above does not stop the test when it fails, so this guards the
        // dereferences.
        if (client.GetHero()) {
            EXPECT_EQ(client.GetHero()->HeroId, c.HeroId);
            EXPECT_EQ(client.GetHero()->Skills, c.Skills);
        }
    }
}

// The same client loads twice, so the second load has to clear the hero as well as fill in what
// its file holds.
TEST(OfflineLobbyClientTest, ASecondFileWithoutAHeroDropsTheFirstOnesHero)
{
    OfflineLobbyClient client;
    std::string error;
    ASSERT_TRUE(client.Load(R"({"guid": 5, "nickname": "A", "hero": {"heroId": 2}, )" + c_Robots + "}", error));
    // Without this the last check could pass merely because no hero had ever been read.
    ASSERT_TRUE(client.GetHero().has_value());
    ASSERT_TRUE(client.Load(R"({"guid": 6, "nickname": "B", )" + c_Robots + "}", error));
    EXPECT_FALSE(client.GetHero().has_value());
}

}  // namespace
