/*
 * Checks that notices given to WorldObservers reach the observers registered there. A recording
 * observer turns each callback into one line of text, so comparing a whole vector covers content,
 * order and count together. The first two tests use a registry of their own, while the last one
 * registers with the shared instance through a fixture and lets the missions code raise the
 * messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Client/World/WorldObservers.h"
#include "Client/World/WorldSystem.h"
#include "tests/Client/World/WorldFixture.h"

namespace {

// Each notice as one line: "guide:guidemoved", "skill:7:2:start", "equip:1:3:break".
class RecordingObserver : public IWorldObserver {
public:
    void OnGuideMessage(const std::string& message) override { notices.push_back("guide:" + message); }
    void OnSkillRequest(std::int32_t id, int category, bool start) override
    {
        notices.push_back("skill:" + std::to_string(id) + ":" + std::to_string(category) + (start ? ":start" : ":break"));
    }
    void OnEquipmentRequest(std::int32_t id, int slot, bool start) override
    {
        notices.push_back("equip:" + std::to_string(id) + ":" + std::to_string(slot) + (start ? ":start" : ":break"));
    }
    std::vector<std::string> notices;
};

TEST(WorldObserversTest, EveryRegisteredObserverHearsEachNoticeOnceInOrder)
{
    WorldObservers observers;
    RecordingObserver first;
    RecordingObserver second;
    observers.Add(first);
    observers.Add(second);
    observers.Add(first);  // twice is once
    observers.GuideMessage("guidemoved");
    observers.SkillRequest(7, 2, true);
    observers.EquipmentRequest(1, 3, false);
    // Both vectors must equal this list, so a second delivery to the observer added twice would
    // show up as extra lines in first.notices.
    const std::vector<std::string> expected{"guide:guidemoved", "skill:7:2:start", "equip:1:3:break"};
    EXPECT_EQ(first.notices, expected);
    EXPECT_EQ(second.notices, expected);
}

TEST(WorldObserversTest, ARemovedObserverHearsNothingMore)
{
    WorldObservers observers;
    RecordingObserver observer;
    observers.Add(observer);
    EXPECT_TRUE(observers.IsWatched());
    observers.Remove(observer);
    EXPECT_FALSE(observers.IsWatched());
    observers.GuideMessage("guideattacked");
    EXPECT_TRUE(observer.notices.empty());
}

class WorldObserverFixture : public WorldTests::WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        WorldObservers::Instance().Add(m_Observer);
    }
    void TearDown() override
    {
        // The shared registry outlives the fixture and delivers to the very object that was added,
        // so m_Observer has to leave before it is destroyed, or later notices would go to a dead
        // object.
        WorldObservers::Instance().Remove(m_Observer);
        WorldFixture::TearDown();
    }
    RecordingObserver m_Observer;
};

TEST_F(WorldObserverFixture, TheBattleGuidesMessagesReachTheWorldsObservers)
{
    WorldSystem::Instance().Missions().GuideMoved();
    WorldSystem::Instance().Missions().GuideAttacked();
    EXPECT_EQ(m_Observer.notices, (std::vector<std::string>{"guide:guidemoved", "guide:guideattacked"}));
}

}  // namespace
