// The logic thread posts commands, events and record writes while the main
// thread ticks, syncs the records and reports back; run under ThreadSanitizer.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "GfxLogicBridge/LogicSystem.h"
#include "Support/BridgeFixture.h"

using namespace BridgeTests;

namespace {

class BridgeConcurrencyTest : public BridgeFixture { };

TEST_F(BridgeConcurrencyTest, LogicThreadPostsWhileTheMainThreadTicks)
{
    InstallLogic();
    constexpr int kObjects = 20;
    constexpr int kRounds = 200;
    std::vector<std::shared_ptr<SharedGameObjectInfo>> records;
    for (int i = 0; i < kObjects; ++i) {
        auto info = std::make_shared<SharedGameObjectInfo>();
        // The logic ids start at 1000 and so never coincide with the object ids 1 to 20 used for
        // the commands.
        info->m_LogicObjectId = 1000 + i;
        records.push_back(info);
    }
    // Counts the events that reach the subscriber; each round publishes one, so the total must
    // equal kRounds.
    std::atomic<int> heard{0};
    Gfx().EventChannelForGfx().Subscribe("ge_tick", "ui", MyAction<int>([&heard](int) { heard.fetch_add(1); }));
    std::atomic<bool> done{false};

    std::thread logic([&] {
        for (int i = 0; i < kObjects; ++i)
            GfxSystem::Instance().Objects().CreateGameObject(i + 1, "Prefabs/Box",
                                                             records[static_cast<std::size_t>(i)]);
        for (int round = 0; round < kRounds; ++round) {
            for (auto& info : records) {
                info->X = static_cast<float>(round);
                info->FaceDir = 0.1f * static_cast<float>(round);
                // Raised after the values it announces, while the main thread may be syncing the
                // same record.
                info->DataChangedByLogic = true;
                info->Summons.Add(round);
                (void)info->DataChangedByGfx.load();
            }
            GfxSystem::PublishGfxEvent("ge_tick", "ui", MakeArgs(round));
            GfxSystem::GfxLog("round {0}", round);
            // Works off part of what the main thread reports back, at most 100 actions a round, so
            // both queues are filled and emptied at the same time.
            m_Logic.HandleActions(100);
            std::this_thread::yield();
        }
        for (int i = 0; i < kObjects; ++i)
            GfxSystem::Instance().Objects().DestroyGameObject(i + 1);
        // Set after the last command is posted. Once the main thread sees it, this thread adds
        // nothing more to the queue.
        done = true;
    });

    int frames = 0;
    // The flag is read before the queue length. With the flag seen as set, a length of 0 means the
    // work is finished; read the other way round, commands posted between the two reads could be
    // missed.
    while (!done.load() || Gfx().GfxInvoker().CurActionNum() > 0) {
        Frame();
        for (int i = 0; i < kObjects; ++i) {
            // The object may not have been created yet, or may be gone already, so a missing one
            // is normal here.
            if (Engine::GameObject* obj = Gfx().Objects().GetGameObject(i + 1)) {
                LogicSystem::NotifyGfxUpdatePosition(obj, 1, 2, 3);
                LogicSystem::NotifyGfxStopAttack(obj);
                (void)records[static_cast<std::size_t>(i)]->Summons.Snapshot();
            }
        }
        ++frames;
    }
    logic.join();
    Frame();
    // The limit is far above what can be waiting, so this clears the remaining reports on the
    // logic side after its thread has ended.
    m_Logic.HandleActions(1 << 20);
    EXPECT_EQ(heard.load(), kRounds);
    EXPECT_EQ(Gfx().Objects().RegisteredCount(), 0);
    EXPECT_GT(frames, 0);
}

TEST_F(BridgeConcurrencyTest, ReleaseDropsQueuedWorkWhileOtherThreadsPost)
{
    constexpr int kThreads = 2;
    constexpr int kEach = 3000;
    std::atomic<int> finished{0};
    std::atomic<int> ran{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) {
                GfxSystem::QueueGfxAction(MyAction<int>([&ran](int) { ran.fetch_add(1); }), i);
                GfxSystem::GfxLog("posted {0}", i);
                if (i % 64 == 0)
                    std::this_thread::yield();
            }
            finished.fetch_add(1);
        });
    int rounds = 0;
    // Keeps replacing the queue for as long as anyone posts, and for at least 20 rounds even if
    // the posters finish early.
    while (finished.load() < kThreads || rounds < 20) {
        Frame();
        GfxSystem::Release();
        GfxSystem::Init();
        ++rounds;
    }
    for (auto& p : posters)
        p.join();
    // A release drops whatever is still queued, so the exact number is open. What must hold is
    // that no action runs twice, which caps the count at 2 * 3000 = 6000.
    EXPECT_LE(ran.load(), kThreads * kEach);
    // The queue in place after the last release takes posts as before.  What
    // the posters put in it after that release runs first, over as many
    // frames as it needs (a frame runs a bounded batch).
    while (Gfx().GfxInvoker().CurActionNum() > 0)
        Frame();
    // Taken once the queue is empty, so the next frame can add exactly one. Emptying it also
    // matters because the queued actions refer to the local counter.
    const int before = ran.load();
    GfxSystem::QueueGfxAction(MyAction<int>([&ran](int) { ran.fetch_add(1); }), 1);
    Frame();
    EXPECT_EQ(ran.load(), before + 1);
}

TEST_F(BridgeConcurrencyTest, ManyProducersKeepTheirOwnOrder)
{
    constexpr int kThreads = 4;
    constexpr int kEach = 2000;
    // One list per producer. The lists are filled by the queued actions, which run inside Frame()
    // on this thread, so reading their sizes between frames needs no lock.
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t)
        producers.emplace_back([t, &seen] {
            for (int i = 0; i < kEach; ++i)
                GfxSystem::QueueGfxAction(MyAction<int, int>([&seen](int thread, int v) {
                                              seen[static_cast<std::size_t>(thread)].push_back(v);
                                          }),
                                          t, i);
        });
    std::size_t total = 0;
    // Nothing is released in this test, so all 4 * 2000 = 8000 actions must arrive, over as many
    // frames as that takes.
    while (total < static_cast<std::size_t>(kThreads * kEach)) {
        Frame();
        total = 0;
        for (auto& s : seen)
            total += s.size();
    }
    for (auto& p : producers)
        p.join();
    // How the producers interleave is left open, but each list must read 0, 1, 2 and so on up to
    // 1999, which also rules out losses and duplicates.
    for (auto& s : seen)
        for (int i = 0; i < kEach; ++i)
            ASSERT_EQ(s[static_cast<std::size_t>(i)], i);
}

}
