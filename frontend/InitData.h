#pragma once
// The launch section that loads every data table, a few tables per frame in
// the order of TableLoadSchedule, then the sensitive-word list.  Tables are
// read as files under the data root.  Each table is loaded on its own: one
// that fails is logged with its name and reported, and the others load.

#include <cstdint>
#include <string>
#include <vector>

#include "Common/DataTable/DataTableEntry.h"
#include "Common/Foundation/Delegate.h"
#include "frontend/ILaunchState.h"

struct TableLoadResult {
    std::int32_t TablesLoaded = 0;
    std::int32_t TablesFailed = 0;
    std::vector<std::string> Order;  // root labels in load order
};

class InitData : public ILaunchState {
public:
    using Result = TableLoadResult;

    // The world takes the scroll messages once it exists (WorldSystem.InitScrollMessageInfos).
    static void SetScrollMessageSink(MyAction<> sink) { s_ScrollMessageSink = std::move(sink); }
    static const Result& LastResult() { return s_LastResult; }

    // Loads the tables of one step from the given entries; public so that
    // the table order can be checked without frames.
    static void LoadStep(const std::vector<std::string>& tables, const std::vector<DataTableEntry>& entries, Result& result);

    void StartSection() override {}
    Engine::Routine ProcessSection() override;
    void EndSection() override {}
    std::unique_ptr<ILaunchState> NextSection() override;
    std::int32_t SectionPercent() const override { return 30; }
    std::string Name() const override { return "InitData"; }

private:
    static inline MyAction<> s_ScrollMessageSink;
    static inline Result s_LastResult;
};
