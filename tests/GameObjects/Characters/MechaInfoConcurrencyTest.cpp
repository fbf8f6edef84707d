// A window on the main thread reads a mecha's published view while the
// logic thread reloads, renames and resets it: every view it takes is one
// whole publication, never a mix of two.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "Common/Support/FreshDataTables.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/MechaTestRows.h"

namespace {

using namespace MechaTestRows;

// What a view may hold: the empty view of a reset mecha, or one of the two
// rows with the nickname that goes with it.
bool IsWholeView(const MechaInfo::WindowView& view)
{
    if (view.Name.empty())
        return view.NickName.empty() && view.ActualProperty.HpMax() == 0;
    if (view.Name == "Alpha")
        return view.ActualProperty.HpMax() == 1000 && (view.NickName.empty() || view.NickName == "alpha pilot");
    if (view.Name == "Beta")
        return view.ActualProperty.HpMax() == 2000 && (view.NickName.empty() || view.NickName == "beta pilot");
    return false;
}

TEST(MechaInfoConcurrencyTest, ReaderSeesOnlyWholePublishedViews)
{
    FreshDataTables tables;
    LoadPlayers(Table({
        "Id\tName\tAddHpMax",
        "1\tAlpha\t100000",
        "2\tBeta\t200000",
    }));
    MechaInfo mecha(1);

    std::atomic<bool> done{false};
    std::atomic<int> views{0};
    std::atomic<int> broken{0};
    std::thread reader([&] {
        while (!done.load(std::memory_order_acquire)) {
            if (!IsWholeView(mecha.GetWindowView()))
                broken.fetch_add(1, std::memory_order_relaxed);
            views.fetch_add(1, std::memory_order_relaxed);
        }
    });

    constexpr int c_Rounds = 2000;
    for (int round = 0; round < c_Rounds; ++round) {
        const bool alpha = round % 2 == 0;
        mecha.LoadData(alpha ? 1 : 2);
        mecha.SetNickName(alpha ? "alpha pilot" : "beta pilot");
        if (round % 7 == 0)
            mecha.Reset();
        else
            mecha.SetNickName("");
    }
    // Let the reader take at least a few views after the last publication.
    const int seen = views.load();
    while (views.load() < seen + 10)
        std::this_thread::yield();
    done.store(true, std::memory_order_release);
    reader.join();

    EXPECT_EQ(broken.load(), 0);
    EXPECT_TRUE(IsWholeView(mecha.GetWindowView()));
}

}
