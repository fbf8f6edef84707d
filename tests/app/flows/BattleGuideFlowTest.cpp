// The first battle's guide played by hand: a new role on the first battle's
// scene, whose story drives the battle guide.  The joystick hint stops the
// battle and a drag sets it going with one "guidemoved"; the common attack's
// hint stops it and a press and release send one "guideattacked"; the first
// skill casts once, presses within its lock cast nothing and the next ends
// the step; in the next battle the skill bar casts on its own.
#include "../ClientRunFixture.h"

#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

namespace {

using namespace clientrun;

// What the run had counted when the script printed "note TEXT".
struct Counted {
    // Category -> (starts, breaks) of the player's skill requests.
    std::map<int, std::pair<int, int>> Skills;
    // Story message -> count.
    std::map<std::string, int> Guide;
    double GameTime = -1;
    double TimeScale = -1;

    int Starts(int category) const
    {
        auto it = Skills.find(category);
        return it == Skills.end() ? 0 : it->second.first;
    }
    int Breaks(int category) const
    {
        auto it = Skills.find(category);
        return it == Skills.end() ? 0 : it->second.second;
    }
    int Messages(const std::string& name) const
    {
        auto it = Guide.find(name);
        return it == Guide.end() ? 0 : it->second;
    }
};

// The lines the run printed after the note: skill requests, the guide's
// story messages, the game time and its scale.
std::optional<Counted> CountedAt(const std::string& out, const std::string& note)
{
    const std::vector<std::string> lines = Lines(out);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].ends_with(": note " + note))
            continue;
        Counted counted;
        for (std::size_t j = i + 1; j < lines.size() && j <= i + 4; ++j) {
            const std::string& line = lines[j];
            auto after = [&line](const std::string& key) -> std::optional<std::string> {
                const std::size_t at = line.find(key);
                if (at == std::string::npos)
                    return std::nullopt;
                return line.substr(at + key.size());
            };
            if (auto skills = after("player skill requests: ")) {
                std::istringstream in(*skills);
                for (std::string part; std::getline(in, part, ';');) {
                    int category = 0, starts = 0, breaks = 0;
                    if (std::sscanf(part.c_str(), " category %d: %d start%*[s,] %d break", &category, &starts,
                                    &breaks) == 3)
                        counted.Skills[category] = {starts, breaks};
                }
            } else if (auto guide = after("guide story messages: ")) {
                std::istringstream in(*guide);
                for (std::string part; std::getline(in, part, ',');) {
                    char name[64] = {};
                    int count = 0;
                    if (std::sscanf(part.c_str(), " %63s %d", name, &count) == 2)
                        counted.Guide[name] = count;
                }
            } else if (auto time = after("game time ")) {
                std::sscanf(time->c_str(), "%lf s, time scale %lf", &counted.GameTime, &counted.TimeScale);
            }
        }
        return counted;
    }
    return std::nullopt;
}

std::vector<std::string> ErrorLinesOf(const std::string& log)
{
    std::vector<std::string> errors;
    for (const std::string& line : Lines(log))
        if (line.find("[Error]") != std::string::npos)
            errors.push_back(line);
    return errors;
}

constexpr int c_FirstSkill = 2;  // the category of the first skill button

TEST_F(ClientRunTest, TheFirstBattlesGuideTeachesTheStickTheAttackAndTheFirstSkill)
{
    const std::string script = "data/sample/UiScripts/battle-guide.txt";
    ClientRun run = Run({"--stage", "7001", "--seed", "1", "--manual-fight", "--offline-role",
                         "data/sample/Client/FirstBattleRole.json", "--ui-script", script});
    // The script leaves the first battle for the next one: the first one is
    // never decided.
    EXPECT_EQ(run.Status, ClientExit::BattleNotFinished) << run.Out << run.Err;
    ASSERT_NE(run.Out.find("UI script " + script + ": 50 lines done\n"), std::string::npos) << run.Out;
    auto at = [&run](const std::string& note) {
        std::optional<Counted> counted = CountedAt(run.Out, note);
        EXPECT_TRUE(counted.has_value()) << note << "\n" << run.Out;
        return counted.value_or(Counted{});
    };

    // The joystick hint holds the battle still: 30 frames later the game
    // time has not moved.
    const Counted hint = at("joystick hint");
    const Counted held = at("joystick hint held");
    EXPECT_EQ(hint.TimeScale, 0.0);
    EXPECT_EQ(held.TimeScale, 0.0);
    EXPECT_DOUBLE_EQ(held.GameTime, hint.GameTime);
    EXPECT_EQ(held.Messages("guidemoved"), 0);
    // The drag set it going (until the story's next hint stopped it again)
    // and queued one "guidemoved".
    const Counted moved = at("moved");
    EXPECT_GT(moved.GameTime, held.GameTime);
    EXPECT_EQ(moved.Messages("guidemoved"), 1);
    EXPECT_EQ(moved.Messages("guideattacked"), 0);

    // The common attack's hint holds it; a press and a release set it
    // going and send one "guideattacked".
    const Counted attackHint = at("attack hint");
    EXPECT_EQ(attackHint.TimeScale, 0.0);
    const Counted attacked = at("attacked");
    EXPECT_GT(attacked.GameTime, attackHint.GameTime);
    EXPECT_EQ(attacked.Messages("guideattacked"), 1);
    EXPECT_EQ(attacked.Messages("guidemoved"), 1);

    // The first skill's hint holds it; the first press casts once.
    const Counted skillHint = at("skill hint");
    EXPECT_EQ(skillHint.TimeScale, 0.0);
    EXPECT_DOUBLE_EQ(skillHint.GameTime, attacked.GameTime);
    EXPECT_EQ(skillHint.Starts(c_FirstSkill), 0);
    const Counted first = at("first skill");
    EXPECT_EQ(first.Starts(c_FirstSkill), 1) << run.Out;
    EXPECT_EQ(first.TimeScale, 1.0);
    // Two presses within the 1.8 s lock cast nothing.
    const Counted locked = at("within the lock");
    EXPECT_LT(locked.GameTime - first.GameTime, 1.8);
    EXPECT_EQ(locked.Starts(c_FirstSkill), 1) << run.Out;
    // The first press after it ends the step, without a cast.
    const Counted ended = at("step ended");
    EXPECT_GT(ended.GameTime - first.GameTime, 1.8);
    EXPECT_EQ(ended.Starts(c_FirstSkill), 1) << run.Out;
    // Every release went out as a break all the same.
    EXPECT_EQ(ended.Breaks(c_FirstSkill), 4) << run.Out;

    // The next battle's skill bar has no guide over it: a press casts.
    const Counted next = at("next battle");
    const Counted own = at("own cast");
    EXPECT_EQ(own.Starts(c_FirstSkill) - next.Starts(c_FirstSkill), 1) << run.Out;
    EXPECT_EQ(own.Breaks(c_FirstSkill) - next.Breaks(c_FirstSkill), 1) << run.Out;
    EXPECT_EQ(own.Messages("guidemoved"), 1);
    EXPECT_EQ(own.Messages("guideattacked"), 1);

    const std::string log = LogicLog();
    EXPECT_NE(log.find("first battle: on to the training grounds"), std::string::npos) << log;
    EXPECT_EQ(log.find("NewbieGuide: "), std::string::npos) << "the guide refused nothing";
    EXPECT_EQ(ErrorLinesOf(log), std::vector<std::string>{});
}

// Without a role in play (the offline battle's usual pilot) the scene's guide
// is inert: the story's hints are ignored and the battle is never held still.
TEST_F(ClientRunTest, TheFirstBattleWithoutANewRoleIsNeverHeldStill)
{
    ClientRun run = Run({"--stage", "7001", "--seed", "1", "--seconds", "20"});
    EXPECT_EQ(run.Status, ClientExit::BattleNotFinished) << run.Out << run.Err;
    const std::string log = LogicLog();
    EXPECT_NE(log.find("NewbieGuide: OnStartGuide ignored: the guide is inert"), std::string::npos) << log;
    EXPECT_EQ(ErrorLinesOf(log), std::vector<std::string>{});
}

}  // namespace
