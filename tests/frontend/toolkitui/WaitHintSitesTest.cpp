// Every waiting hint the client raises comes down.  The places that raise
// one are found in the sources (a publication of "ge_wait_hint",
// "ge_ui_connect_hint" or "ge_connect_hint" whose show argument is not a
// plain false), and each is listed below with its kind of hint and what
// takes it down besides its answer; a new place fails here until it is
// listed.  Whatever else happens, the overlay ends each kind at its limit
// with a button that clears it, walked here for every listed place.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UIButton.h"
#include "ToolkitFixture.h"
#include "frontend/toolkitui/UIConnect.h"
#include "TestPaths.h"

namespace FrontendTests {
namespace {

// The overlay's kind: a plain wait, a scene-change wait, a reconnection (or
// request) wait, a timed wait.
enum class HintKind { Wait, SceneChange, Reconnect, Timed };

// One place that raises a hint. The scan fills in the file, function and kind; the note on what
// else ends the hint exists only in the written list.
struct HintSite {
    std::string File;
    std::string Function;
    HintKind Kind;
    // What takes it down besides its answer and the overlay's own limit.
    const char* AlsoUndoneBy = "";
};

// Leaves AlsoUndoneBy out, since scanned places have an empty note and would otherwise never match
// their listed entries. Both the sorting and the binary searches depend on this order.
bool operator<(const HintSite& a, const HintSite& b)
{
    return std::tie(a.File, a.Function, a.Kind) < std::tie(b.File, b.Function, b.Kind);
}
// Compares the same three fields as the ordering; ScanFile uses it to drop repeats within a file.
bool operator==(const HintSite& a, const HintSite& b)
{
    return std::tie(a.File, a.Function, a.Kind) == std::tie(b.File, b.Function, b.Kind);
}

const char* KindName(HintKind kind)
{
    switch (kind) {
    case HintKind::Wait:
        return "wait";
    case HintKind::SceneChange:
        return "scene change";
    case HintKind::Reconnect:
        return "reconnect";
    case HintKind::Timed:
        return "timed";
    }
    // Reached only by a value outside the enumeration. Without a default case, a compiler can warn
    // when a new kind is missing from the switch.
    return "?";
}

// The text appears in failure messages and traces, and it names everything that is needed to write
// a missing entry.
std::string Describe(const HintSite& site)
{
    return site.File + " " + site.Function + " (" + KindName(site.Kind) + ")";
}

// A wrapper that takes the show flag as a parameter is the raising place.
const std::vector<HintSite>& ListedSites()
{
    // Function names must be spelled as EnclosingFunction returns them: with the class for a
    // member, bare for a free function. PublishWaitHint occurs in two files, and the file name
    // tells them apart. The entries may stand in any order, because the test sorts a copy.
    static const std::vector<HintSite> s_Sites = {
        {"Client/Lobby/LobbyLink.cpp", "LobbyLink::ShowConnectHint", HintKind::Reconnect, "the role back in"},
        {"Client/Story/StoryFlowCommands.cpp", "ReconnectLobbyCommand::ExecCommand", HintKind::Reconnect,
         "the role back in"},
        {"frontend/bag/ItemProperty.cpp", "ItemProperty::Buy", HintKind::Reconnect,
         "a purchase the lobby cannot send fails at once; the purchase's own lobby time-out"},
        {"frontend/corps/CorpsManager.cpp", "CorpsManager::WaitForCorpsInfo", HintKind::Wait,
         "the window's close; the query lost with the link"},
        {"frontend/corps/NewJoinCorpsManager.cpp", "NewJoinCorpsManager::WaitForCorpsInfo", HintKind::Wait,
         "the query lost with the link"},
        {"frontend/maincity/Login.cpp", "PublishWaitHint", HintKind::Wait, "every log-in result; its time-out"},
        {"frontend/maincity/UIChangeHero.cpp", "PublishWaitHint", HintKind::Wait, "every result"},
        {"frontend/maincity/UIEntrancePanel.cpp", "UIEntrancePanel::QueryCorpsInfo", HintKind::Wait, ""},
        {"frontend/pvp/Ranking.cpp", "Ranking::WaitHint", HintKind::Wait,
         "every result; the window's hiding; ten seconds without an answer"},
        {"frontend/pvp/UIPartnerPvpRightInfo.cpp", "UIPartnerPvpRightInfo::ShowConnectHint", HintKind::SceneChange,
         "its failure codes"},
        {"frontend/shops/RankingListManager.cpp", "RankingListManager::WaitHint", HintKind::Wait, "every result"},
        {"frontend/shops/ShopFeedback.cpp", "ShopFeedback::ConnectHint", HintKind::Reconnect,
         "the store's close; a refresh lost with the link"},
        {"frontend/shops/UIActivityAward.cpp", "ConnectHint", HintKind::SceneChange, "every result"},
        {"frontend/social/DynamicFriend.cpp", "DynamicFriend::WaitForUserInfo", HintKind::Wait,
         "the pop-up's close; the request lost with the link"},
        {"frontend/stages/CombatFalse.cpp", "CombatFalse::HeroRelive", HintKind::SceneChange, ""},
        {"frontend/stages/TaskAward.cpp", "TaskAward::CloseTaskAward", HintKind::SceneChange,
         "a refused hand-in"},
        {"frontend/stages/UISceneIntroduce.cpp", "UISceneIntroduce::OnChallengeBtnClick", HintKind::SceneChange,
         "the stage's failure codes"},
    };
    return s_Sites;
}

std::vector<std::string> ReadLines(const std::filesystem::path& path)
{
    // A file that cannot be opened yields no lines and so no places.
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string Trim(std::string text)
{
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    // The check for npos comes first because substr throws when its start lies past the end; a
    // blank text gives an empty string.
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// The name of the function whose definition holds line i: the nearest
// line before it that starts in the first column and opens a parameter list.
std::string EnclosingFunction(const std::vector<std::string>& lines, std::size_t i)
{
    // Takes the first identifier directly before an opening bracket, colons included, so "void
    // Ranking::WaitHint(bool show)" gives "Ranking::WaitHint".
    static const std::regex s_Name(R"(([A-Za-z_][\w:]*)\s*\()");
    for (std::size_t k = i + 1; k-- > 0;) {
        const std::string& line = lines[k];
        // Indented lines are bodies or continued parameters. Comments, directives, closing braces
        // and namespaces also start in the first column but open no function, so they are passed
        // over.
        if (line.empty() || line[0] == ' ' || line[0] == '\t' || line[0] == '/' || line[0] == '#' ||
            line[0] == '}' || line.rfind("namespace", 0) == 0 || line.find('(') == std::string::npos)
            continue;
        std::smatch match;
        if (std::regex_search(line, match, s_Name))
            return match[1];
    }
    return "?";
}

// The raising publications of one source file.
std::vector<HintSite> ScanFile(const std::filesystem::path& path, const std::string& relative)
{
    // The comma after the topic requires arguments to follow, which a bare mention of the topic
    // lacks. Subscriptions pass a handler after the comma too, so lines containing "Subscribe" are
    // left out in the loop.
    static const std::regex s_Publish(R"(GfxTopics::(GeWaitHint|GeUiConnectHint|GeConnectHint)\s*,)");
    const std::vector<std::string> lines = ReadLines(path);
    std::vector<HintSite> sites;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::smatch match;
        if (!std::regex_search(lines[i], match, s_Publish) || lines[i].find("Subscribe") != std::string::npos)
            continue;
        // The arguments, up to the statement's end.
        std::string rest = match.suffix();
        // A call may be spread over several lines, so lines are joined until a semicolon turns up
        // or the file ends.
        for (std::size_t j = i + 1; rest.find(';') == std::string::npos && j < lines.size(); ++j)
            rest += lines[j];
        // Cuts at the first closing bracket. From "Publish(GfxTopics::GeUiConnectHint, false,
        // true);" this leaves " false, true", which splits into "false" and "true".
        rest = rest.substr(0, rest.find(')'));
        std::vector<std::string> args;
        std::stringstream split(rest);
        for (std::string arg; std::getline(split, arg, ',');)
            args.push_back(Trim(arg));
        const std::string topic = match[1];
        // GeWaitHint has its show flag first. The other two topics carry something else first, a
        // scene-change flag or a type, and the show flag second.
        const std::size_t showAt = topic == "GeWaitHint" ? 0 : 1;
        // Only a literal false is passed over. A variable may be true at run time, so a wrapper
        // that hands on its own parameter counts as raising a hint.
        if (args.size() <= showAt || args[showAt] == "false")
            continue;
        HintKind kind = HintKind::Wait;
        // The first argument tells the two kinds apart, and anything but a literal false counts as
        // a scene change. In the example above "false" gives Reconnect.
        if (topic == "GeUiConnectHint")
            kind = args[0] == "false" ? HintKind::Reconnect : HintKind::SceneChange;
        else if (topic == "GeConnectHint")
            kind = HintKind::Timed;
        HintSite site{relative, EnclosingFunction(lines, i), kind};
        // Several publications of one kind in the same function need only one entry in the list,
        // while a second kind there needs its own.
        if (std::find(sites.begin(), sites.end(), site) == sites.end())
            sites.push_back(site);
    }
    return sites;
}

std::vector<HintSite> ScannedSites()
{
    const std::filesystem::path root(ClientSourceDir());
    std::vector<HintSite> sites;
    // A folder that does not exist is skipped, since iterating over it would throw.
    for (const char* folder : {"Client", "frontend", "GfxLogicBridge", "GfxModule", "SceneLogic", "app"}) {
        if (!std::filesystem::exists(root / folder))
            continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".cpp")
                continue;
            // The generic form has forward slashes on every platform, as the listed file names do.
            const std::string relative = std::filesystem::relative(entry.path(), root).generic_string();
            for (HintSite& site : ScanFile(entry.path(), relative))
                sites.push_back(std::move(site));
        }
    }
    // A directory is walked in no fixed order, and the binary searches need a sorted range.
    std::sort(sites.begin(), sites.end());
    return sites;
}

// Compares in both directions: a scanned place must be listed, and a listed place must still be
// found, so entries for moved or deleted code do not linger.
TEST(WaitHintSites, EveryPlaceThatRaisesAHintIsListed)
{
    std::vector<HintSite> listed = ListedSites();
    std::sort(listed.begin(), listed.end());
    const std::vector<HintSite> scanned = ScannedSites();
    // With nothing scanned, the first loop would pass without checking anything and the second
    // would report every entry; this stops with the real cause.
    ASSERT_FALSE(scanned.empty()) << "the scan found no hint at all under " << ClientSourceDir();
    for (const HintSite& site : scanned)
        EXPECT_TRUE(std::binary_search(listed.begin(), listed.end(), site))
            << "raises a waiting hint but is not listed: " << Describe(site);
    for (const HintSite& site : listed)
        EXPECT_TRUE(std::binary_search(scanned.begin(), scanned.end(), site))
            << "listed but raises no hint (moved or gone?): " << Describe(site);
}

// Frames of a quarter second (under the engine's longest frame step).
constexpr float c_Frame = 0.25f;

// The overlay ends every kind of hint at its limit.
class WaitHintLimitTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        // The delegate is static and outlives a test, so it is cleared on both sides of each one.
        UIConnect::ClearDelegate();
        UseRows("9\tConnect\tUI/Common/Connect\t\t\t\t\t\t\t\t0\t0,1,3,4\t\n");
        Windows().LoadAllWindows(UISceneType::MainCityScene, UICameraObject()->GetComponent<Engine::Camera>());
        Engine::GameObject* window = Windows().GetWindowGoByName(UIConnect::c_WindowName);
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use m_Connect without checking it.
        ASSERT_NE(window, nullptr);
        m_Connect = window->GetComponent<UIConnect>();
        ASSERT_NE(m_Connect, nullptr);
    }
    void TearDown() override
    {
        UIConnect::ClearDelegate();
        ToolkitFixture::TearDown();
    }
    // Publishes each kind in the form by which ScanFile recognises it: the first flag of
    // GeUiConnectHint is true for a scene change and false for a reconnection. The two switches
    // have to agree for the limit test to walk the listed kinds.
    static void Raise(HintKind kind)
    {
        GfxEventChannel& channel = LogicSystem::EventChannelForGfx();
        switch (kind) {
        case HintKind::Wait:
            channel.Publish(GfxTopics::GeWaitHint, true);
            break;
        case HintKind::SceneChange:
            channel.Publish(GfxTopics::GeUiConnectHint, true, true);
            break;
        case HintKind::Reconnect:
            channel.Publish(GfxTopics::GeUiConnectHint, false, true);
            break;
        case HintKind::Timed:
            channel.Publish(GfxTopics::GeConnectHint, UIConnectEnumType::None, true, 5.0f);
            break;
        }
    }
    // The longest limit of any kind.
    float Limit() const
    {
        // The 5.0 is the duration Raise passes for a timed hint; the other limits are read from
        // the window. Waiting for the longest of them covers every kind, so the loop needs no case
        // of its own for each.
        return std::max({m_Connect->WaitHintTimeout, m_Connect->ConnectDelta, m_Connect->ReconnectCountDown, 5.0f});
    }
    Ui::UIButton* Confirm() const { return m_Connect->btnConfirm.Resolve(*m_Connect); }
    bool Shown() { return Windows().IsWindowVisible(UIConnect::c_WindowName); }

    UIConnect* m_Connect = nullptr;
};

TEST_F(WaitHintLimitTest, EveryListedHintEndsAtItsLimitWithAButtonThatClearsIt)
{
    for (const HintSite& site : ListedSites()) {
        SCOPED_TRACE(Describe(site));
        Raise(site.Kind);
        ASSERT_TRUE(Shown());
        EXPECT_EQ(Switches().JoyStick, false);
        // Dividing by the frame length may cut off a fraction, and the two extra frames take the
        // time past the limit. A limit of 5 s gives 20 + 2 frames, or 5.5 s.
        RunFrames(static_cast<int>(Limit() / c_Frame) + 2, c_Frame);
        ASSERT_NE(Confirm(), nullptr);
        EXPECT_TRUE(Confirm()->GetGameObject().ActiveInHierarchy()) << "run out: the message and its button";
        // The handler is called directly, so no pointer or camera takes part. It must leave the
        // overlay hidden, its mode None and the joystick on, because the next listed place starts
        // from that state.
        Confirm()->OnClick();
        EXPECT_FALSE(Shown());
        EXPECT_EQ(m_Connect->Mode(), UIConnectEnumType::None);
        EXPECT_EQ(Switches().JoyStick, true);
    }
}

TEST_F(WaitHintLimitTest, APlainWaitSpinsUntilItsLimitThenTellsItTimedOut)
{
    // A limit set here keeps the frame counts below independent of the window's own setting.
    m_Connect->WaitHintTimeout = 4.0f;
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeWaitHint, true);
    RunFrames(14, c_Frame);
    EXPECT_FALSE(Confirm()->GetGameObject().ActiveInHierarchy()) << "3.5 s of 4: still waiting";
    EXPECT_EQ(m_Connect->Mode(), UIConnectEnumType::Default);
    // Four more frames bring the total to 18 * 0.25 = 4.5 s, past the limit of 4.
    RunFrames(4, c_Frame);
    EXPECT_TRUE(Confirm()->GetGameObject().ActiveInHierarchy());
    // A second wait starts a new limit.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeWaitHint, true);
    EXPECT_FALSE(Confirm()->GetGameObject().ActiveInHierarchy());
    // Another 3.5 s. Had the second wait kept the time of the first, it would have run out long
    // before this point.
    RunFrames(14, c_Frame);
    EXPECT_FALSE(Confirm()->GetGameObject().ActiveInHierarchy());
    // Its answer takes it down before the limit.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeWaitHint, false);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Switches().JoyStick, true);
}

}
}
