/*
 * Turns parsed skill scripts into templates keyed by id and hands out copies of them. File and
 * text loading share one private step that reads the id of each skill statement, builds an
 * instance and then puts it into the map. Lookups copy a shared pointer under the lock, and
 * cloning works from that pointer. File loading turns exceptions into a false result, whereas text
 * loading lets them reach the caller.
 */
#include "SkillSystem/SkillConfigManager.h"

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Converter.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/LogSystem.h"
#include "ScriptableData/ScriptableDataFile.h"
#include "SkillSystem/SkillTrigerManager.h"

SkillConfigManager& SkillConfigManager::Instance()
{
    static SkillConfigManager s_Instance;
    return s_Instance;
}

bool SkillConfigManager::LoadSkill(const std::string& file, std::string* error)
{
    if (file.empty()) {
        if (error)
            *error = "no file name";
        return false;
    }
    LogSystem::Info("loadskill --  {0}", file);
    // Covers reading, parsing and storing, so an unreadable file and a malformed skill both end in
    // the handler below.
    try {
        ScriptableData::ScriptableDataFile dataFile;
        if (!dataFile.Load(file)) {
            if (error)
                *error = "the script does not parse";
            return false;
        }
        Load(dataFile, 0);
        return true;
    } catch (const std::exception& e) {
        Boundary::LogCaughtAt(Log_Type::LT_Info, e, "LoadSkill. throw exception:{0}\n{1}");
        if (error)
            *error = ExceptionMessage(e);
        return false;
    }
}

bool SkillConfigManager::LoadSkillText(std::string_view text, const std::string& resourceName)
{
    ScriptableData::ScriptableDataFile dataFile;
    if (!dataFile.LoadFromString(text, resourceName))
        return false;
    Load(dataFile, 0);
    return true;
}

void SkillConfigManager::LoadSkillIfNotExist(int id, const std::string& file)
{
    // A stored id skips the file altogether. The load's result is not passed on, so a caller that
    // needs it can ask ExistSkill afterwards.
    if (!ExistSkill(id))
        LoadSkill(file);
}

void SkillConfigManager::Load(const ScriptableData::ScriptableDataFile& dataFile, int filter)
{
    for (const auto& info : dataFile.ScriptableDatas()) {
        // Top-level statements other than skill are passed over without a message, as is a skill
        // without a parameter.
        if (!info || info->GetId() != "skill")
            continue;
        const ScriptableData::CallData* call = info->First()->GetCall();
        if (call == nullptr || !call->HaveParam())
            continue;
        const std::string_view idText = call->GetParamId(0);
        const std::optional<int> id = Converter::TryParseInt(idText);
        // The throw ends the loop: with ids 1, x and 3 in that order, skill 1 stays stored and
        // skill 3 is never reached.
        if (!id)
            throw FormatException(
                StringFormat("skill id '{0}' in {1} is not a 32-bit integer", idText, info->GetResourceName()));
        if (filter != 0 && filter != *id)
            continue;
        // Built outside the lock: readers never wait for a parse.
        auto instance = std::make_shared<SkillInstance>();
        try {
            instance->Init(*info);
        } catch (const std::exception& e) {
            // A trigger that cannot read its parameters ends the file's load too.
            throw FormatException(StringFormat("{0} in {1}", ExceptionMessage(e), info->GetResourceName()));
        }
        bool added = false;
        {
            std::lock_guard lock(m_Lock);
            // An existing entry is kept by try_emplace and then overwritten below, so one path
            // serves new and repeated ids. A new slot is null until that assignment, which the
            // lock hides from readers. If an id occurs twice in a file, the later skill wins.
            auto [it, inserted] = m_SkillInstances.try_emplace(*id);
            it->second = std::move(instance);
            added = inserted;
        }
        // Logged after the lock's scope ends, and only for an id that was not in the map.
        if (added)
            LogSystem::Debug("ParseSkill {0}", *id);
    }
}

bool SkillConfigManager::ExistSkill(int id) const { return GetSkillInstanceResource(id) != nullptr; }

std::shared_ptr<const SkillInstance> SkillConfigManager::GetSkillInstanceResource(int id) const
{
    std::lock_guard lock(m_Lock);
    auto it = m_SkillInstances.find(id);
    // The returned pointer is copied while the lock is held, so a later replacement or Clear
    // cannot destroy the template under the caller.
    return it == m_SkillInstances.end() ? nullptr : it->second;
}

std::unique_ptr<SkillInstance> SkillConfigManager::NewSkillInstance(int id) const
{
    std::shared_ptr<const SkillInstance> prototype;
    return NewSkillInstance(id, prototype);
}

std::unique_ptr<SkillInstance>
SkillConfigManager::NewSkillInstance(int id, std::shared_ptr<const SkillInstance>& prototype) const
{
    // One lookup serves both results, so the caller gets the very template that was cloned even if
    // the map entry is replaced meanwhile. It is assigned before the test, which overwrites an old
    // pointer with null on a miss.
    prototype = GetSkillInstanceResource(id);
    return prototype ? prototype->Clone() : nullptr;
}

int SkillConfigManager::SkillCount() const
{
    std::lock_guard lock(m_Lock);
    return static_cast<int>(m_SkillInstances.size());
}

void SkillConfigManager::Clear()
{
    std::lock_guard lock(m_Lock);
    // Templates that nobody else holds are destroyed here with the lock held, so their destructors
    // must not call back into this store.
    m_SkillInstances.clear();
}
