/*
 * Checks how the resource pool hands objects out: each hand-out gets a number of its own, and an
 * object of the scene can serve as the template for pooled copies.
 */
#include <gtest/gtest.h>

#include "Support/BridgeFixture.h"

using namespace BridgeTests;

namespace {

class ResourceHandOutTest : public BridgeFixture { };

TEST_F(ResourceHandOutTest, EachHandOutOfAnObjectHasItsOwnNumber)
{
    Engine::GameObject* box = ResourceSystem::NewObject("Prefabs/Box");
    ASSERT_NE(box, nullptr);
    const std::uint64_t first = ResourceSystem::HandOutId(box);
    EXPECT_NE(first, 0u);
    ResourceSystem::RecycleObject(box);
    // An object lying in the pool has no number.
    EXPECT_EQ(ResourceSystem::HandOutId(box), 0u);
    // The numbers can be compared only if the pool gives back the same object, so the test ends
    // here otherwise. A holder that kept the first number can tell that the object has changed
    // hands.
    ASSERT_EQ(ResourceSystem::NewObject("Prefabs/Box"), box);
    EXPECT_NE(ResourceSystem::HandOutId(box), 0u);
    EXPECT_NE(ResourceSystem::HandOutId(box), first);
    // Objects that did not come from the pool, and null, read as 0.
    EXPECT_EQ(ResourceSystem::HandOutId(Engine::CreateGameObject("Loose")), 0u);
    EXPECT_EQ(ResourceSystem::HandOutId(nullptr), 0u);
}

TEST_F(ResourceHandOutTest, ASceneObjectServesAsTheTemplateOfPooledCopies)
{
    Engine::GameObject* original = Engine::CreateGameObject("Hero");
    Engine::GameObject* arm = Engine::CreateGameObject("Arm");
    arm->GetTransform().SetParent(&original->GetTransform(), false);
    original->GetTransform().SetPosition({3.0f, 0.0f, 4.0f});

    Engine::GameObject* copy = ResourceSystem::NewObject(original, 0.3f);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_NE(copy->GetTransform().Find("Arm"), nullptr);
    // Only the copy is in use by the pool. The original stays an ordinary scene object.
    EXPECT_TRUE(ResourceManager::Instance().IsUsed(copy));
    EXPECT_FALSE(ResourceManager::Instance().IsUsed(original));
    // Taken back after its recycle time, then handed out again for the same original.
    for (int i = 0; i < 20; ++i)
        Frame(0.05f);
    EXPECT_FALSE(ResourceManager::Instance().IsUsed(copy));
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(ResourceSystem::NewObject(original), copy);
    EXPECT_TRUE(copy->ActiveSelf());
    // Another original has copies of its own.
    Engine::GameObject* other = Engine::CreateGameObject("Other");
    // Puts an idle copy of the first original into the pool, so that a pool shared between
    // originals would hand it out for the other one.
    ResourceSystem::RecycleObject(copy);
    Engine::GameObject* otherCopy = ResourceSystem::NewObject(other);
    EXPECT_NE(otherCopy, copy);
    EXPECT_EQ(otherCopy->GetTransform().Find("Arm"), nullptr);

    EXPECT_EQ(ResourceSystem::NewObject(static_cast<const Engine::GameObject*>(nullptr)), nullptr);
    Engine::DestroyNow(other);
    // A destroyed original gives null, as a null one does.
    EXPECT_EQ(ResourceSystem::NewObject(other), nullptr);
}

}
