// Battles played by hand through the battle's touch input, as a player plays
// them: the on-screen joystick walks the player's mecha, the skill bar's
// button and a stroke drawn on the ground cast the first skill, a tap and a
// long press go to the logic, and each battle reaches its result window.
// F8, the keyboard's switch between joystick and touch control, is a
// developer's key: the runs are --debug runs.
#include "../ClientRunFixture.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace clientrun;

constexpr int c_FirstSkill = 2;  // the category of the first skill button and of a stroke to the right

struct Where {
    double X = 0, Z = 0, Facing = 0;
};

// The "where player: (x, y, z) facing H" lines of a run, in order.
std::vector<Where> PlayerPositions(const std::string& out)
{
    std::vector<Where> found;
    const std::string key = ": where player: (";
    for (const std::string& line : Lines(out)) {
        const std::size_t at = line.find(key);
        double y = 0;
        Where w;
        if (at != std::string::npos &&
            std::sscanf(line.c_str() + at + key.size(), "%lf, %lf, %lf) facing %lf", &w.X, &y, &w.Z, &w.Facing) == 4)
            found.push_back(w);
    }
    return found;
}

// The "... requests: ..." line that follows the script's "note TEXT": what
// the run had counted by then (the equipment's or the skills').
std::string RequestsAt(const std::string& out, const std::string& note, const std::string& kind)
{
    const std::vector<std::string> lines = Lines(out);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i].ends_with(": note " + note))
            continue;
        for (std::size_t j = i + 1; j < lines.size() && j <= i + 4; ++j)
            if (const std::size_t at = lines[j].find("player " + kind + " requests: "); at != std::string::npos)
                return lines[j].substr(at);
    }
    return "";
}

// The starts of the first skill the run had counted when the script printed "note TEXT".
std::optional<int> FirstSkillStartsAt(const std::string& out, const std::string& note)
{
    const std::string line = RequestsAt(out, note, "skill");
    if (line.empty())
        return std::nullopt;
    const std::string key = "category " + std::to_string(c_FirstSkill) + ": ";
    const std::size_t category = line.find(key);
    return category == std::string::npos ? 0 : std::atoi(line.c_str() + category + key.size());
}

// The battle summary's "Player: K kills, D damage dealt, T damage taken, N
// skills started; ..." line.
struct PlayerRecord {
    int Kills = 0;
    long long Dealt = 0, Taken = 0;
    int Started = 0;
};

std::optional<PlayerRecord> PlayerLine(const std::string& out)
{
    for (const std::string& line : Lines(out)) {
        PlayerRecord r;
        if (std::sscanf(line.c_str(), "Player: %d kills, %lld damage dealt, %lld damage taken, %d skills started",
                        &r.Kills, &r.Dealt, &r.Taken, &r.Started) == 4)
            return r;
    }
    return std::nullopt;
}

std::optional<int> SkillsStarted(const std::string& out)
{
    const std::optional<PlayerRecord> record = PlayerLine(out);
    return record ? std::optional<int>(record->Started) : std::nullopt;
}

std::vector<std::string> ErrorLinesOf(const std::string& log)
{
    std::vector<std::string> errors;
    for (const std::string& line : Lines(log))
        if (line.find("[Error]") != std::string::npos)
            errors.push_back(line);
    return errors;
}

// What each hand-played script shows of the joystick, the button and the stroke.
void ExpectTheJoystickWalksAndTheButtonAndTheStrokeCast(const ClientRun& run, double heading)
{
    // The stick held for its seconds walks the mecha several units along the
    // stick's world direction, and turns it that way.
    const std::vector<Where> walk = PlayerPositions(run.Out);
    ASSERT_EQ(walk.size(), 2u) << run.Out;
    const double dx = walk[1].X - walk[0].X, dz = walk[1].Z - walk[0].Z;
    EXPECT_GT(std::hypot(dx, dz), 5.0) << run.Out;
    const double walked = std::atan2(dx, dz) * 180.0 / 3.14159265358979323846;
    EXPECT_LT(std::fabs(std::remainder(walked - heading, 360.0)), 10.0) << walked;
    EXPECT_LT(std::fabs(std::remainder(walk[1].Facing - heading, 360.0)), 1.0) << walk[1].Facing;

    auto at = [&run](const std::string& note) {
        std::optional<int> starts = FirstSkillStartsAt(run.Out, note);
        EXPECT_TRUE(starts.has_value()) << note << "\n" << run.Out;
        return starts.value_or(-1);
    };
    EXPECT_EQ(at("skill button") - at("before the button"), 1) << run.Out;
    // The stroke's first section waits in the binding for the logic's
    // go-ahead, which lets it go as one request of its skill.
    EXPECT_EQ(at("stroke") - at("before the stroke"), 1) << run.Out;
    // Taps and long presses on open ground cast no skill.
    EXPECT_EQ(at("tap and long press"), at("stroke")) << run.Out;
}

TEST_F(ClientRunTest, TheTrainingGroundsPlayedByHandWalkCastAndEndOnTheResult)
{
    const std::string script = "data/sample/UiScripts/training-by-hand.txt";
    ClientRun run =
        Run({"--stage", "3001", "--seed", "1", "--manual-fight", "--debug", "--ui-script", script, "--print-windows"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    ASSERT_NE(run.Out.find("UI script " + script + ": 55 lines done\n"), std::string::npos) << run.Out;
    // Pulled to the right: east, a heading of 90 degrees.
    ExpectTheJoystickWalksAndTheButtonAndTheStrokeCast(run, 90.0);
    // Born facing the red camp's birth point, to the north-east: the camera
    // behind the mecha has the fight ahead.
    const std::vector<Where> walk = PlayerPositions(run.Out);
    ASSERT_FALSE(walk.empty()) << run.Out;
    EXPECT_LT(std::fabs(std::remainder(walk[0].Facing - 45.0, 360.0)), 1.0) << walk[0].Facing;
    // The weapons the player held fire with won the battle, and its result
    // window says so.
    EXPECT_NE(run.Out.find("Offline battle on stage 3001: winner blue (the player's camp)"), std::string::npos)
        << run.Out;
    EXPECT_NE(run.Out.find("  Normal/BattleResultWindow/Win/Text: Win\n"), std::string::npos) << run.Out;
    const std::optional<PlayerRecord> player = PlayerLine(run.Out);
    ASSERT_TRUE(player.has_value()) << run.Out;
    EXPECT_GT(player->Kills, 0) << run.Out;
    EXPECT_GT(player->Dealt, 0) << run.Out;
    EXPECT_EQ(ErrorLinesOf(LogicLog()), std::vector<std::string>{});
}

TEST_F(ClientRunTest, TheFirstStagePlayedByHandWalksCastsAndShowsItsVictoryPanel)
{
    const std::string script = "data/sample/UiScripts/stage-1001-by-hand.txt";
    ClientRun run =
        Run({"--stage", "1001", "--seed", "1", "--manual-fight", "--debug", "--ui-script", script, "--print-windows"});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    ASSERT_NE(run.Out.find("UI script " + script + ": 42 lines done\n"), std::string::npos) << run.Out;
    // Pulled up and to the right: north-east, a heading of 45 degrees.
    ExpectTheJoystickWalksAndTheButtonAndTheStrokeCast(run, 45.0);
    // The script saw the victory panel with the stage's rewards; it is still up.
    EXPECT_NE(run.Out.find("Offline battle on stage 1001: winner blue"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("Window GfxGameRoot/QORUiRoot(Clone)/VictoryPanel(Clone) (UIVictoryPanel)\n"),
              std::string::npos)
        << run.Out;
    EXPECT_EQ(ErrorLinesOf(LogicLog()), std::vector<std::string>{});
}

// The player's mecha is born facing the battle: the camera behind it has the
// enemies ahead, takes one of them as its target, and the weapons turn onto
// it.  A player who walks, taps the skill bar and holds the common attack
// kills and deals damage (the mechas were once born facing away from the
// fight, and such a player dealt none).
TEST_F(ClientRunTest, AHandPlayedMechaThatHoldsTheCommonAttackDealsDamage)
{
    const std::string bar = "GfxGameRoot/QORUiRoot(Clone)/FightUI(Clone)/SkillBarView/";
    const fs::path script = m_Folder / "common-attack.txt";
    {
        std::ofstream out(script);
        out << "wait 5\n"
               "click UIRoot/Normal/SelectRobotsWindow/robots/robotItem0/bg/RawImage\n"
               "wait 12\n"
               "press GfxGameRoot/QORUiRoot(Clone)/Joystick(Clone)/Stick\n"
               "move by 60 0 4\n"
               "wait 2\n"
               "release\n";
        for (int i = 0; i < 5; ++i)
            out << "click " << bar << "Skill" << i << "/skill0\nwait 1\n";
        out << "press GfxGameRoot/QORUiRoot(Clone)/FightUI(Clone)/CommonSkill\n"
               "wait 8\n"
               "note held\n"
               "until UIRoot/Normal/BattleResultWindow 120\n"
               "release\n";
    }
    ClientRun run = Run({"--stage", "3001", "--seed", "1", "--manual-fight", "--debug", "--fixed-dt", "16",
                         "--ui-script", script.string()});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    // The held attack fires the weapons, which hit.
    EXPECT_NE(RequestsAt(run.Out, "held", "equipment"), "player equipment requests: none") << run.Out;
    EXPECT_NE(run.Out.find("Offline battle on stage 3001: winner blue (the player's camp)"), std::string::npos)
        << run.Out;
    const std::optional<PlayerRecord> player = PlayerLine(run.Out);
    ASSERT_TRUE(player.has_value()) << run.Out;
    EXPECT_GT(player->Kills, 0) << run.Out;
    EXPECT_GT(player->Dealt, 1000) << run.Out;
    EXPECT_EQ(ErrorLinesOf(LogicLog()), std::vector<std::string>{});
}

// A stroke is the only input of the battle: the skill it starts is the one
// the battle's summary counts for the player.
TEST_F(ClientRunTest, AStrokeDrawnInTheTrainingGroundsStartsASkillTheSummaryCounts)
{
    const fs::path script = m_Folder / "stroke.txt";
    std::ofstream(script) << "wait 5\n"
                             "click UIRoot/Normal/SelectRobotsWindow/robots/robotItem0/bg/RawImage\n"
                             "wait 12\n"
                             "key F8\n"
                             "frames 2\n"
                             "note before the stroke\n"
                             "press at 300 300\n"
                             "move by 120 0 8\n"
                             "release\n"
                             "frames 10\n"
                             "note stroke\n"
                             "until UIRoot/Normal/BattleResultWindow 120\n";
    ClientRun run =
        Run({"--stage", "3001", "--seed", "1", "--manual-fight", "--debug", "--ui-script", script.string()});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    EXPECT_EQ(FirstSkillStartsAt(run.Out, "before the stroke"), 0) << run.Out;
    EXPECT_EQ(FirstSkillStartsAt(run.Out, "stroke"), 1) << run.Out;
    EXPECT_EQ(SkillsStarted(run.Out), 1) << run.Out;
    EXPECT_EQ(ErrorLinesOf(LogicLog()), std::vector<std::string>{});
}

// The hero skill bar and the mecha's weapon panel are both up in a mecha
// battle: each of their buttons takes its own tap (the weapon panel once lay
// over the skill bar's fourth and fifth buttons), and each lies on the
// 1136 x 640 screen.
TEST_F(ClientRunTest, EachButtonOfTheMechaBattleHudsAsksForItsOwnRequest)
{
    const std::string bar = "GfxGameRoot/QORUiRoot(Clone)/FightUI(Clone)/SkillBarView/";
    const std::vector<std::string> panel = {"UIRoot/Normal/SkillWindow/skill1", "UIRoot/Normal/SkillWindow/skill2",
                                            "UIRoot/Normal/SkillWindow/fireBtn/AREA", "UIRoot/Normal/SkillWindow/Jump",
                                            "UIRoot/Normal/SkillWindow/Tab"};
    const fs::path script = m_Folder / "buttons.txt";
    {
        std::ofstream out(script);
        out << "wait 5\n"
               "click UIRoot/Normal/SelectRobotsWindow/robots/robotItem0/bg/RawImage\n"
               "wait 12\n";
        for (int i = 0; i < 5; ++i)
            out << "where " << bar << "Skill" << i << "/skill0\n";
        for (const std::string& path : panel)
            out << "where " << path << "\n";
        for (int i = 0; i < 2; ++i)
            out << "click " << panel[static_cast<std::size_t>(i)] << "\nframes 3\n";
        out << "note weapon panel\n";
        // Each skill button once its predecessor's skill is over.
        for (int i = 0; i < 5; ++i)
            out << "click " << bar << "Skill" << i << "/skill0\nwait 3\n";
        out << "note skill bar\n";
        out << "until UIRoot/Normal/BattleResultWindow 120\n";
    }
    ClientRun run = Run({"--stage", "3001", "--seed", "1", "--manual-fight", "--debug", "--fixed-dt", "16",
                         "--ui-script", script.string()});
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
    // The two weapon positions the mecha fills fire their own slots, and no skill.
    EXPECT_EQ(RequestsAt(run.Out, "weapon panel", "equipment"),
              "player equipment requests: slot 0: 1 start, 1 break; slot 1: 1 start, 1 break")
        << run.Out;
    EXPECT_EQ(RequestsAt(run.Out, "weapon panel", "skill"), "player skill requests: none") << run.Out;
    // The five buttons cast kSkillA to kSkillD and kBlock, and no weapon fired after the two taps.
    EXPECT_EQ(RequestsAt(run.Out, "skill bar", "skill"),
              "player skill requests: category 2: 1 start, 1 break; category 3: 1 start, 1 break; category 4: 1 "
              "start, 1 break; category 5: 1 start, 1 break; category 15: 1 start, 1 break")
        << run.Out;
    EXPECT_EQ(RequestsAt(run.Out, "skill bar", "equipment"),
              "player equipment requests: slot 0: 1 start, 1 break; slot 1: 1 start, 1 break")
        << run.Out;
    int seen = 0;
    for (const std::string& line : Lines(run.Out)) {
        const std::size_t at = line.find(", pressed at (");
        if (line.find(": where ") == std::string::npos || at == std::string::npos)
            continue;
        ++seen;
        int x = -1, y = -1;
        ASSERT_EQ(std::sscanf(line.c_str() + at, ", pressed at (%d, %d)", &x, &y), 2) << line;
        EXPECT_TRUE(x >= 0 && x < 1136 && y >= 0 && y < 640) << line;
    }
    EXPECT_EQ(seen, 10) << run.Out;
}

// The fight window's quit button in the offline stages, which are no PvP
// battles: it is up from the start, stays in touch control (where only the
// skill bar hides) and after the switch back, and a tap on it asks in the
// common dialog whether to leave, whose cancel closes it again.
TEST_F(ClientRunTest, TheQuitButtonOfAStageShowsInBothControlModesAndAsksBeforeLeaving)
{
    const std::string fight = "GfxGameRoot/QORUiRoot(Clone)/FightUI(Clone)/";
    const std::string dialog = "GfxGameRoot/QORUiRoot(Clone)/Dialog(Clone)";
    for (const char* stage : {"1001", "3001"}) {
        SCOPED_TRACE(stage);
        const fs::path script = m_Folder / (std::string("quit-") + stage + ".txt");
        std::ofstream(script) << "until see UIRoot/Normal/SelectRobotsWindow/robots/robotItem0/bg/RawImage 20\n"
                                 "click UIRoot/Normal/SelectRobotsWindow/robots/robotItem0/bg/RawImage\n"
                                 "until see GfxGameRoot/QORUiRoot(Clone)/Joystick(Clone)/Stick 20\n"
                              << "where " << fight << "Quit\n"
                              << "key F8\nframes 2\n"
                              << "gone " << fight << "SkillBarView\n"
                              << "where " << fight << "Quit\n"
                              << "key F8\nframes 2\n"
                              << "see " << fight << "SkillBarView/Skill0/skill0\n"
                              << "where " << fight << "Quit\n"
                              << "click " << fight << "Quit\nframes 2\n"
                              << "see " << dialog << "/Sprite/Button1\n"
                              << "click " << dialog << "/Sprite/Button2\nframes 2\n"
                              << "gone " << dialog << "\n";
        ClientRun run = Run({"--stage", stage, "--seed", "1", "--manual-fight", "--debug", "--fixed-dt", "16",
                             "--ui-script", script.string()});
        // The run stops with the script, the battle still on.
        EXPECT_EQ(run.Status, ClientExit::BattleNotFinished) << run.Out << run.Err;
        EXPECT_NE(run.Out.find("UI script " + script.string() + ": 18 lines done\n"), std::string::npos) << run.Out;
        // The button stands at one point of the screen in both modes.
        std::vector<std::string> points;
        for (const std::string& line : Lines(run.Out)) {
            const std::size_t at = line.find(", pressed at (");
            if (line.find(": where " + fight + "Quit:") != std::string::npos && at != std::string::npos)
                points.push_back(line.substr(at));
        }
        ASSERT_EQ(points.size(), 3u) << run.Out;
        EXPECT_EQ(points[1], points[0]);
        EXPECT_EQ(points[2], points[0]);
        int x = -1, y = -1;
        ASSERT_EQ(std::sscanf(points[0].c_str(), ", pressed at (%d, %d)", &x, &y), 2) << points[0];
        EXPECT_TRUE(x >= 0 && x < 1136 && y >= 0 && y < 640) << points[0];
        // Cancelled: the battle goes on.
        EXPECT_NE(run.Out.find(std::string("Offline battle on stage ") + stage + " had not ended"), std::string::npos)
            << run.Out;
    }
}

}  // namespace
