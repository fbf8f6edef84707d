// Every message the follow camera answers by name refuses an argument of
// the wrong count or type with one log line naming the message, and changes
// nothing; "CameraEnable" switches only scene cameras.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "CameraFixture.h"
#include "Common/Foundation/ObjectArray.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Ui/UICamera.h"

using namespace CameraTests;

namespace {

// Drives the follow camera through its named messages and checks that a refused one leaves only a
// log line behind. Setup puts the camera on character 1 and lets it settle. The refusal test then
// sends each bad argument straight to the root object and compares a snapshot of the camera's
// state taken before with one taken after, while the log is cleared per case so that its lines
// belong to that case alone. The "CameraEnable" test goes through the bridge's queue instead, so
// it needs a frame before it can look at the result.
class CameraMessagesTest : public CameraFixture {
protected:
    void SetUp() override
    {
        CameraFixture::SetUp();
        AddCharacter(1, {0, 0, 0});
        m_Root->SendMessage("CameraFollowImmediately", 1);
        // At 0.02 s a frame this is one second of following. Clearing the log afterwards keeps
        // setup lines out of the counts.
        Frames(50);
        ClearLog();
    }

    // What any refused message must leave as it was.
    struct Snapshot {
        Engine::Vector3 Position;
        Engine::Vector3 TargetPos;
        Engine::Vector3 CurTargetPos;
        int TargetId;
        float Distance, Height, OrigDistance, OrigHeight, FixedYaw, OffsetHeight, MaxSpeed;
        bool Following, Shaking;

        // Compares member by member and exactly, floats included, which works because no frame
        // runs between the two snapshots. A NaN that slipped into a float would also show, since
        // NaN never equals itself.
        bool operator==(const Snapshot&) const = default;
    };
    // The values are matched to the members by position. Many neighbours share a type, so a
    // swapped pair would still compile; keep both lists in the same order when adding a field.
    Snapshot Take() const
    {
        return {View().Position(),    m_Follow->TargetPos(),    m_Follow->CurTargetPos(), m_Follow->GetTargetId(),
                m_Follow->Distance(), m_Follow->Height(),       m_Follow->OrigDistance(), m_Follow->OrigHeight(),
                m_Follow->FixedYaw(), m_Follow->OffsetHeight(), m_Follow->MaxSpeed(),     m_Follow->IsFollowEnable(),
                m_Follow->IsShaking()};
    }
    // The quotes are part of the search, so a line about "CameraFollowImmediately" is not counted
    // for "CameraFollow". A line counts once however often it holds the name.
    int LinesNaming(const std::string& message)
    {
        int count = 0;
        for (const std::string& line : Warnings())
            count += line.find("\"" + message + "\"") != std::string::npos ? 1 : 0;
        return count;
    }
};

TEST_F(CameraMessagesTest, ArgumentsOfTheWrongCountOrTypeAreRefusedWithOneLine)
{
    struct Case {
        const char* Message;
        std::any Argument;
    };
    const std::vector<float> one{1};
    const std::vector<float> two{1, 2};
    const std::vector<float> four{1, 2, 3, 4};
    // The rows cover an empty argument, a bare value in place of a list, lists too short or too
    // long, lists of int or double, a NaN, and text with a field missing or not a number
    // ("1|2|x|4|1"). Messages that take no argument must refuse one as well.
    const Case cases[] = {
        {"CameraFollow", std::any()},
        {"CameraFollow", std::any(1.0f)},
        {"CameraFollow", std::any(std::string("1"))},
        {"CameraFollowImmediately", std::any(true)},
        {"CameraFollowImmediately", std::any(two)},
        {"CameraLookat", std::any(two)},
        {"CameraLookat", std::any(four)},
        {"CameraLookat", std::any(1.0f)},
        {"CameraLookatImmediately", std::any()},
        {"CameraLookatImmediately", std::any(MakeArgs(1.0f, 2.0f, "3"))},
        {"CameraLookatImmediately", std::any(std::vector<int>{1, 2, 3})},
        {"CameraYaw", std::any(one)},
        {"CameraYaw", std::any(30.0f)},
        {"CameraYaw", std::any(std::vector<float>{30, std::nanf("")})},
        {"CameraHeight", std::any(one)},
        {"CameraHeight", std::any(four)},
        {"CameraHeight", std::any(std::string("3,100"))},
        {"CameraDistance", std::any(std::vector<float>{1, 2, 3})},
        {"CameraDistance", std::any()},
        {"CameraInit", std::any(one)},
        {"CameraInit", std::any(std::vector<double>{9, 4})},
        {"SetDistanceAndHeight", std::any(std::vector<float>{1, 2, 3})},
        {"SetDistanceAndHeight", std::any(2.0f)},
        {"ResetDistanceAndHeight", std::any(1)},
        {"SetFollowSpeedByStr", std::any(5)},
        {"SetFollowSpeedByStr", std::any(std::string("1|2|3|4"))},
        {"SetFollowSpeedByStr", std::any(std::string("1|2|x|4|1"))},
        {"ResetFollowSpeed", std::any(std::string("now"))},
        {"SetFollowEnable", std::any(1)},
        {"SetFollowEnable", std::any()},
        {"BeginShake", std::any(true)},
        {"EndShake", std::any(1.0f)},
        {"LookAtTarget", std::any(two)},
        {"Apply", std::any(1)},
        {"CameraEnable", std::any()},
        {"CameraEnable", std::any(MakeArgs("Main Camera"))},
        {"CameraEnable", std::any(MakeArgs("Main Camera", 1))},
        {"CameraEnable", std::any(MakeArgs(3, false))},
        {"CameraEnable", std::any(MakeArgs("Main Camera", false, true))},
        {"CameraEnable", std::any(std::string("Main Camera"))},
    };
    // Moves the state away from its defaults first: a wrongly accepted "ResetFollowSpeed" would
    // change the top speed of 30, and a wrongly accepted "EndShake" would end the shake. From the
    // defaults neither would show in the snapshot.
    m_Root->SendMessage("SetFollowSpeedByStr", std::string("40|1|30|5|2"));
    m_Root->SendMessage("BeginShake");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Message) + " with " +
                     (c.Argument.has_value() ? c.Argument.type().name() : std::string("nothing")));
        ClearLog();
        const Snapshot before = Take();
        // True even for a refused argument: the result tells that the message name was answered,
        // not that its argument was taken.
        EXPECT_TRUE(m_Root->SendMessage(c.Message, c.Argument));
        EXPECT_TRUE(Take() == before);
        EXPECT_EQ(LinesNaming(c.Message), 1);
        // The snapshot does not hold the camera's enabled flag, so the "CameraEnable" rows that
        // carry false need this check.
        EXPECT_TRUE(m_ViewCamera->Enabled());
    }
}

TEST_F(CameraMessagesTest, ArgumentsAsTheSendersBoxThemAreTaken)
{
    // A list built by MakeArgs and a plain vector of floats, used for the look-at below, must both
    // be accepted.
    m_Root->SendMessage("CameraYaw", std::any(MakeArgs(30.0f, 300.0f)));
    EXPECT_FLOAT_EQ(m_Follow->FixedYaw(), 30.0f);
    m_Root->SendMessage("CameraLookat", std::any(std::vector<float>{1, 2, 3}));
    ExpectNear(m_Follow->TargetPos(), {1, 2, 3});
    m_Root->SendMessage("SetFollowSpeedByStr", std::string("40|1|30|5|2"));
    EXPECT_FLOAT_EQ(m_Follow->MaxSpeed(), 30.0f);
    m_Root->SendMessage("SetFollowEnable", false);
    EXPECT_FALSE(m_Follow->IsFollowEnable());
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(CameraMessagesTest, CameraEnableSwitchesOnlySceneCameras)
{
    Engine::GameObject* scenery = Engine::CreateGameObject("SceneryCamera");
    auto* sceneryCamera = scenery->AddComponent<Engine::Camera>();
    Engine::CreateGameObject("Signpost");
    Engine::GameObject* toolkit = Engine::CreateGameObject("UI Root Camera");
    auto* toolkitCamera = toolkit->AddComponent<Engine::Camera>();
    toolkit->AddComponent<Ui::UICamera>();
    Engine::GameObject* layer = Engine::CreateGameObject("CanvasCamera");
    auto* layerCamera = layer->AddComponent<Engine::Camera>();
    // This camera has no UICamera component, so its layer alone must get it refused; the toolkit
    // camera above covers the component.
    layer->SetLayer(Engine::LayerMask::NameToLayer("UI"));

    struct Case {
        const char* Name;
        bool On;
        Engine::Camera* Camera;
        bool Switched;
    };
    // Each switchable camera is turned off and then on again, so both directions are seen. The
    // last four rows are refused: no such object, an object without a camera, and the two
    // interface cameras.
    const Case cases[] = {
        {"SceneryCamera", false, sceneryCamera, true},   {"SceneryCamera", true, sceneryCamera, true},
        {"Main Camera", false, m_ViewCamera, true},      {"Main Camera", true, m_ViewCamera, true},
        {"NoSuchObject", false, nullptr, false},         {"Signpost", false, nullptr, false},
        {"UI Root Camera", false, toolkitCamera, false}, {"CanvasCamera", false, layerCamera, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearLog();
        Send("CameraEnable", std::any(MakeArgs(std::string(c.Name), c.On)));
        Frame();
        if (c.Camera != nullptr) {
            // A refused camera must still be enabled, as it was when created. Rows without a
            // camera have only the log line to check.
            EXPECT_EQ(c.Camera->Enabled(), c.Switched ? c.On : true);
        }
        EXPECT_EQ(LinesNaming("CameraEnable"), c.Switched ? 0 : 1);
    }
}

}
