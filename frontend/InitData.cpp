/*
 * Fills the client's data tables during launch, from loose files in the editor and from one asset
 * bundle elsewhere. ProcessSection picks the mode, fetches the bundle if one is needed, then walks
 * the schedule one step per frame; both LoadStep overloads pass their tables to LoadEach, which
 * does the counting. A table, word list or scroll message hand-over that fails with a standard
 * exception is reported and the walk goes on, while a bundle that cannot be loaded ends the
 * section early. The outcome gathers in s_LastResult, which each run starts afresh.
 */
#include "frontend/InitData.h"
#include "Common/Foundation/ExceptionBoundary.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "Client/World/WorldSystem.h"
#include "Common/DataTable/DBCCutWatch.h"
#include "Common/DataTable/Scene/ScrollMessageConfigProvider.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/WordFilter.h"
#include "Platform/Engine/Assets/AssetBundle.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Assets/TextAsset.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/Console.h"
#include "frontend/BundleHold.h"
#include "frontend/LaunchMng.h"
#include "frontend/LaunchSections.h"

namespace {

// Finds each table of a step and loads it with `load`, one at a time: a
// table that throws is logged and counted, and the next one loads.
// `load` returns false for a table it could not give its data.
template <class LoadFn>
void LoadEach(const std::vector<std::string>& tables, const std::vector<DataTableEntry>& entries,
              TableLoadResult& result, const char* source, LoadFn load)
{
    for (const std::string& name : tables) {
        auto entry = std::find_if(entries.begin(), entries.end(),
                                  [&](const DataTableEntry& e) { return e.m_RootLabel == name; });
        // Recorded before the lookup, so Order also holds names that are unknown or fail later.
        result.Order.push_back(name);
        if (entry == entries.end()) {
            ++result.TablesFailed;
            LogSystem::Error("InitData: no table named {0}", name);
            LaunchMng::ReportProblem("InitData", "no table named " + name);
            continue;
        }
        // Used in messages only: the table's own file when loading loose files, the bundle's name
        // otherwise.
        const std::string from = source == nullptr ? entry->m_File : std::string(source);
        // The texts the provider reads for this table, watched for a cut.
        DBCCutWatch cuts;
        bool loaded = false;
        try {
            loaded = load(*entry);
        } catch (const std::exception& e) {
            // The continue below skips the cut check and the final count, so a table that throws
            // is counted as failed once.
            ++result.TablesFailed;
            Boundary::LogCaught(e, "InitData: table {0} ({1}) failed:{2}\n{3}", name, from);
            LaunchMng::ReportProblem("InitData", StringFormat("table {0}: {1}", name, ExceptionMessage(e)));
            continue;
        }
        // A text cut short loads what it holds, but it is not the table.
        for (const DBCCutWatch::Cut& cut : cuts.Cuts()) {
            // Only a flag is set here; a table with three cuts gives three reports but adds one to
            // TablesFailed.
            loaded = false;
            LogSystem::Error("InitData: table {0} ({1}) is cut short: {2}", name,
                             cut.m_Source.empty() ? from : cut.m_Source, cut.m_What);
            LaunchMng::ReportProblem("InitData", StringFormat("table {0} is cut short: {1}", name, cut.m_What));
        }
        if (loaded)
            ++result.TablesLoaded;
        else
            ++result.TablesFailed;
    }
}

// Why the loose file at `path` cannot give a table its rows; empty when it can.
std::string LooseFileProblem(const std::string& path)
{
    if (!FileReaderProxy::Exists(path))
        return "no file " + path;
    // Opening the file is the test, which tells an existing but unreadable file from a missing
    // one. The temporary stream closes at once.
    if (!std::ifstream(path, std::ios::binary).is_open())
        return "cannot read " + path;
    return {};
}

// Adds up the tables of the schedule's steps, counting a name once for each time it is listed,
// just as LoadEach would.
std::int32_t ScheduledTableCount(TableStorageMode mode)
{
    std::size_t count = 0;
    for (const TableLoadStep& step : TableLoadSchedule(mode))
        count += step.Tables.size();
    return std::int32_t(count);
}

}  // namespace

TableStorageMode InitData::CurrentMode()
{
    // This choice decides both where the tables come from and which schedule is walked.
    return Engine::Application::IsEditor() ? TableStorageMode::Development : TableStorageMode::Packaged;
}

void InitData::LoadStep(const std::vector<std::string>& tables, const std::vector<DataTableEntry>& entries,
                        Result& result)
{
    LoadEach(tables, entries, result, nullptr, [](const DataTableEntry& entry) {
        // The provider resolves the relative name against the data root itself.
        std::string problem = LooseFileProblem(HomePath::GetAbsolutePath(entry.m_File));
        // Called even when a problem was found. If it throws, the lines below are skipped and
        // LoadEach reports the exception instead of the problem text.
        entry.m_Load(entry.m_File, entry.m_RootLabel);
        if (problem.empty())
            return true;
        Engine::Console::LogError(StringFormat("InitData: table {0}: {1}", entry.m_RootLabel, problem));
        LaunchMng::ReportProblem("InitData", StringFormat("table {0}: {1}", entry.m_RootLabel, problem));
        return false;
    });
}

void InitData::LoadStep(const std::vector<std::string>& tables, const std::vector<DataTableEntry>& entries,
                        Engine::AssetBundle& bundle, Result& result)
{
    LoadEach(tables, entries, result, c_TableBundleName, [&bundle](const DataTableEntry& entry) {
        // Checked before the bundle is touched, because such an entry has nothing to hand a stream
        // to.
        if (!entry.m_LoadStream) {
            LogSystem::Error("InitData: table {0} cannot be read from a stream", entry.m_RootLabel);
            LaunchMng::ReportProblem("InitData", "table " + entry.m_RootLabel + " cannot be read from a stream");
            return false;
        }
        std::string readError;
        std::unique_ptr<std::istream> stream = LoadFromBundle(bundle, entry.m_AssetName, &readError);
        // No stream leaves the table empty; the launch goes on without it.
        entry.m_LoadStream(stream.get());
        if (stream)
            return true;
        // No stream and no error text means the bundle has no such asset; a text means the asset
        // was found but could not be read.
        if (readError.empty())
            LaunchMng::ReportProblem("InitData", "Table Does Not has TextAset: " + entry.m_AssetName);
        else
            LaunchMng::ReportProblem("InitData", StringFormat("table {0}: {1}", entry.m_RootLabel, readError));
        return false;
    });
}

// Returns null in two cases that the caller tells apart by readError: it receives the reason when
// the asset cannot be read and is left untouched when the asset is missing. It may be null if the
// caller does not care.
std::unique_ptr<std::istream> InitData::LoadFromBundle(Engine::AssetBundle& bundle, const std::string& name,
                                                       std::string* readError)
{
    std::string error;
    auto asset = bundle.LoadAsset<Engine::TextAsset>(name, &error);
    if (!asset && !error.empty()) {
        // The asset is there but its bytes are not: the bundle has logged why.
        if (readError)
            *readError = error;
        return nullptr;
    }
    if (!asset) {
        Engine::Console::LogError("Table Does Not has TextAset: " + name);
        return nullptr;
    }
    // The stream keeps its own copy of the text, so it stays valid after the asset is let go.
    return std::make_unique<std::istringstream>(asset->Text());
}

void InitData::LoadSensitiveWords(Engine::AssetBundle* bundle)
{
    try {
        std::string readError;
        // A null bundle is how ProcessSection says that the tables are loose files.
        if (!bundle) {
            WordFilter::Instance().Load(
                c_SensitiveDictionaryFile);  // resolves it under the data root; throws when unreadable
        } else if (auto stream = LoadFromBundle(*bundle, c_SensitiveDictionaryAsset, &readError)) {
            // Reads the stream to its end character by character, keeping spaces and line breaks
            // that formatted reading would drop.
            WordFilter::Instance().LoadFromText(
                std::string(std::istreambuf_iterator<char>(*stream), std::istreambuf_iterator<char>()));
        } else if (!readError.empty()) {
            LaunchMng::ReportProblem("InitData", "sensitive words: " + readError);
        } else {
            LaunchMng::ReportProblem("InitData",
                                     std::string("Table Does Not has TextAset: ") + c_SensitiveDictionaryAsset);
        }
    } catch (const std::exception& e) {
        // Caught here because an exception leaving this method would end ProcessSection and lose
        // the remaining steps.
        LogSystem::Error("InitData: sensitive words failed:{0}", ExceptionMessage(e));
        LaunchMng::ReportProblem("InitData", "sensitive words: " + ExceptionMessage(e));
    }
}

void InitData::HandScrollMessagesToWorld()
{
    try {
        // A sink that is set replaces the hand-over to the world entirely; the provider's rows are
        // then not read here.
        if (s_ScrollMessageSink) {
            s_ScrollMessageSink();
            return;
        }
        std::vector<const ScrollMessageConfig*> rows;
        // The pointers are borrowed: the provider keeps the rows, and the vector lasts only for
        // this call.
        for (const auto& row : ScrollMessageConfigProvider::Instance().ScrollMessageConfigMgr().GetData())
            rows.push_back(row.get());
        WorldSystem::Instance().Services().InitScrollMessageInfos(rows);
    } catch (const std::exception& e) {
        LogSystem::Error("InitData: scroll messages failed:{0}", ExceptionMessage(e));
        LaunchMng::ReportProblem("InitData", "scroll messages: " + ExceptionMessage(e));
    }
}

Engine::Routine InitData::ProcessSection()
{
    // Without the reset, the counts and Order of an earlier run would be added to.
    s_LastResult = {};
    const TableStorageMode mode = CurrentMode();
    s_LastResult.Mode = mode;
    std::shared_ptr<Engine::AssetBundle> fetched;
    if (mode == TableStorageMode::Packaged) {
        auto request = Engine::AssetBundleRequest::LoadFromAddressAsync(BuiltinBundleLocation(c_TableBundleName));
        // Suspends the section until the request is done; the bundle and the error are read only
        // after that.
        co_await request;
        if (!request->Bundle()) {
            std::string error = request->Error().empty() ? std::string("no bundle") : request->Error();
            Engine::Console::LogError(error);
            s_LastResult.BundleError = error;
            // Every table that would have come from it is missing.
            s_LastResult.TablesFailed = ScheduledTableCount(mode);
            LaunchMng::ReportProblem("InitData",
                                     StringFormat("no tables: {0} could not be loaded: {1}", c_TableBundleName, error));
            co_return;
        }
        fetched = request->Bundle();
    }
    // In Development nothing was fetched, so the hold is empty and the loop below takes the
    // loose-file overload.
    BundleHold bundle(std::move(fetched));
    const std::vector<DataTableEntry> entries = AllDataTables();
    for (const TableLoadStep& step : TableLoadSchedule(mode)) {
        if (bundle.Get())
            LoadStep(step.Tables, entries, *bundle.Get(), s_LastResult);
        else
            LoadStep(step.Tables, entries, s_LastResult);
        // Both extras run after the step's own tables, so the scroll messages see rows loaded in
        // the same step.
        if (step.HandScrollMessagesToWorld)
            HandScrollMessagesToWorld();
        if (step.LoadSensitiveWords)
            LoadSensitiveWords(bundle.Get());
        // One step per frame: a schedule of five steps spreads its loading over five frames.
        co_await Engine::Wait::EndOfFrame{};
    }
    if (mode == TableStorageMode::Packaged) {
        // Released only after the last step, since the tables and the word list are read out of it
        // until then.
        bundle.Release();
        co_await Engine::Wait::EndOfFrame{};
    }
}

// The choice does not look at s_LastResult, so failed tables do not change which section is named
// next.
std::unique_ptr<ILaunchState> InitData::NextSection() { return std::make_unique<InitSkillDSL>(); }
