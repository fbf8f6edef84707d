// The local notifications: one record per table row handed to the device's
// service on pause and on quit, cleared on resume, a bad "Date" at
// midnight, and the component found on the root object.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Common/DataTable/Ui/NotificationConfigProvider.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Native/LocalNotifications.h"
#include "frontend/maincity/MainCityFrontend.h"
#include "frontend/maincity/NotificationLogic.h"

namespace FrontendTests {
namespace {

// Loads three notification rows and follows them through pause, resume and quit to the device's
// service. The service keeps its records in static state, so it is emptied before and after each
// test. The root object has to exist before the logic can be found, and the logic then reacts to
// the engine's pause switch, while quitting is called on it directly.
class NotificationLogicTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        Native::LocalNotifications::Reset();
        // Row 1 is well formed, row 2 writes its time with a colon instead of a slash, and row 3
        // leaves the interval empty.
        std::istringstream rows("Id\tTitle\tContent\tDate\tInterval\n"
                                "1\tLunch\tClaim your vigour.\t07/05\tDay\n"
                                "2\tArena\tFight tonight.\t21:30\tWeek\n"
                                "3\tLate\tThe night shift.\t23/59\t\n");
        NotificationConfigProvider::Instance().Load(&rows);
    }
    void TearDown() override
    {
        Native::LocalNotifications::Reset();
        ToolkitFixture::TearDown();
    }
    // "Id Title DateHour:DateMin Interval" of each scheduled record.
    static std::vector<std::string> Scheduled()
    {
        std::vector<std::string> lines;
        for (const auto& record : Native::LocalNotifications::Scheduled())
            lines.push_back(record.at("Id") + " " + record.at("Title") + " " + record.at("DateHour") + ":" +
                            record.at("DateMin") + " " + record.at("Interval") + " / " + record.at("Content"));
        return lines;
    }

    FreshDataTables m_Tables;
};

TEST_F(NotificationLogicTest, PauseAndQuitHandOneRecordPerRowAndResumeClearsThem)
{
    EXPECT_EQ(NotificationLogic::Instance(), nullptr) << "no root object yet";
    Engine::GameObject* root = Engine::CreateGameObject("GfxGameRoot");
    // The root object's first frame, as start-up runs it.
    MainCityFrontend::Instance().InitNotificationLogic();
    NotificationLogic* logic = NotificationLogic::Instance();
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(root->GetComponent<NotificationLogic>(), logic);
    EXPECT_EQ(NotificationLogic::Instance(), logic) << "found again, not added twice";
    RunFrames(1);

    // Hours and minutes are handed over as plain numbers, so "07/05" reads 7:5. "21:30" doesn't
    // parse and becomes 0:0, but its row is still scheduled. The two spaces in the last line
    // surround the empty interval.
    const std::vector<std::string> expected = {
        "1 Lunch 7:5 Day / Claim your vigour.",
        "2 Arena 0:0 Week / Fight tonight.",
        "3 Late 23:59  / The night shift.",
    };
    struct Step {
        const char* Name;
        void (*Act)();
        bool Scheduled;
    };
    const Step steps[] = {
        {"pause", [] { Engine::SetApplicationPaused(true); }, true},
        {"resume", [] { Engine::SetApplicationPaused(false); }, false},
        {"pause again", [] { Engine::SetApplicationPaused(true); }, true},
    };
    // The second pause must give the same three records again, which shows that resuming only
    // cleared the service and not the rows.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Name);
        step.Act();
        EXPECT_EQ(Scheduled(), step.Scheduled ? expected : std::vector<std::string>{});
    }
    // Quitting after a pause leaves one set, not two.
    logic->OnApplicationQuit();
    EXPECT_EQ(Scheduled(), expected);
    // Two pauses and a quit handed the rows over three times, yet the bad date is logged once.
    EXPECT_EQ(LogLinesWith("NotificationConfig.txt date parse error Id:2 Format:HH/mm").size(), 1u);
}

}
}
