#pragma once
// The launch section that loads every data table, a few tables per frame in
// the order of TableLoadSchedule, then the sensitive-word list.
//
// Outside the editor the tables are the text assets of the built-in bundle
// "table.assetbundle", fetched first and unloaded (with everything loaded
// from it) after the last step; a fetch that fails loads no table and the
// launch goes on.  Inside the editor they are loose files under the data
// root.  Either way each table is loaded on its own: one that fails or is
// missing is logged with its name and reported, and the others load.

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "Common/DataTable/DataTableEntry.h"
#include "Common/Foundation/Delegate.h"
#include "frontend/ILaunchState.h"
#include "frontend/TableLoadSchedule.h"

namespace Engine {
class AssetBundle;
}

struct TableLoadResult {
    TableStorageMode Mode = TableStorageMode::Development;
    std::int32_t TablesLoaded = 0;
    // A table counts as failed when its file or asset is missing or cannot be
    // read, when its text is cut short (DBCCutWatch), when its provider
    // throws, and, when the table bundle cannot be
    // fetched, for every table the bundle should have held.
    std::int32_t TablesFailed = 0;
    std::vector<std::string> Order;  // root labels in load order
    // Packaged mode: why the table bundle could not be fetched; empty when it was.
    std::string BundleError;
};

class InitData : public ILaunchState {
public:
    using Result = TableLoadResult;

    // The world takes the scroll messages once their table has loaded
    // (WorldSystem.InitScrollMessageInfos).  A test of the table load puts
    // its own hand-over in place to watch when it comes (and to leave the
    // world alone); an empty one gives the hand-over back to the world.
    static void SetScrollMessageSink(MyAction<> sink) { s_ScrollMessageSink = std::move(sink); }
    static const Result& LastResult() { return s_LastResult; }

    // Packaged unless the application runs inside the engine's editor.
    static TableStorageMode CurrentMode();

    // Loads the tables of one step from the given entries, as loose files or
    // from the table bundle; public so that the table order can be checked
    // without frames.
    static void LoadStep(const std::vector<std::string>& tables, const std::vector<DataTableEntry>& entries,
                         Result& result);
    static void LoadStep(const std::vector<std::string>& tables, const std::vector<DataTableEntry>& entries,
                         Engine::AssetBundle& bundle, Result& result);

    // A stream over the bytes of the bundle's text asset of that name; null,
    // with "Table Does Not has TextAset: <name>" on the error console, when
    // the bundle has none.  Null, with the archive's reason in `readError`,
    // when the asset is there but cannot be read.
    static std::unique_ptr<std::istream> LoadFromBundle(Engine::AssetBundle& bundle, const std::string& name,
                                                        std::string* readError = nullptr);

    void StartSection() override { }
    Engine::Routine ProcessSection() override;
    void EndSection() override { }
    std::unique_ptr<ILaunchState> NextSection() override;
    std::int32_t SectionPercent() const override { return 30; }
    std::string Name() const override { return "InitData"; }

private:
    static void LoadSensitiveWords(Engine::AssetBundle* bundle);
    static void HandScrollMessagesToWorld();

    static inline MyAction<> s_ScrollMessageSink;
    static inline Result s_LastResult;
};
