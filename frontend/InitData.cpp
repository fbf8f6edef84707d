#include "frontend/InitData.h"

#include <algorithm>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/WordFilter.h"
#include "frontend/LaunchMng.h"
#include "frontend/LaunchSections.h"
#include "frontend/TableLoadSchedule.h"

void InitData::LoadStep(const std::vector<std::string>& tables, const std::vector<DataTableEntry>& entries, Result& result)
{
    for (const std::string& name : tables) {
        auto entry = std::find_if(entries.begin(), entries.end(), [&](const DataTableEntry& e) { return e.m_RootLabel == name; });
        result.Order.push_back(name);
        if (entry == entries.end()) {
            ++result.TablesFailed;
            LogSystem::Error("InitData: no table named {0}", name);
            LaunchMng::ReportProblem("InitData", "no table named " + name);
            continue;
        }
        try {
            entry->m_Load(HomePath::GetAbsolutePath(entry->m_File), entry->m_RootLabel);
            ++result.TablesLoaded;
        } catch (const std::exception& e) {
            ++result.TablesFailed;
            LogSystem::Error("InitData: table {0} ({1}) failed:{2}\n{3}", name, entry->m_File, ExceptionMessage(e),
                             ExceptionStackTrace(e));
            LaunchMng::ReportProblem("InitData", StringFormat("table {0}: {1}", name, ExceptionMessage(e)));
        }
    }
}

Engine::Routine InitData::ProcessSection()
{
    s_LastResult = {};
    const std::vector<DataTableEntry> entries = AllDataTables();
    for (const TableLoadStep& step : TableLoadSchedule()) {
        LoadStep(step.Tables, entries, s_LastResult);
        if (step.HandScrollMessagesToWorld && s_ScrollMessageSink)
            s_ScrollMessageSink();
        if (step.LoadSensitiveWords) {
            try {
                WordFilter::Instance().Load(c_SensitiveDictionaryFile);  // Load resolves it under the data root
            } catch (const std::exception& e) {
                LogSystem::Error("InitData: sensitive words failed:{0}", ExceptionMessage(e));
                LaunchMng::ReportProblem("InitData", "sensitive words: " + ExceptionMessage(e));
            }
        }
        co_await Engine::Wait::EndOfFrame{};
    }
}

std::unique_ptr<ILaunchState> InitData::NextSection() { return std::make_unique<InitSkillDSL>(); }
