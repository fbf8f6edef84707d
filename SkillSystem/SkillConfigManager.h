#pragma once
// The store of skill templates, one per skill id, read from skill scripts.
// The launch and the graphic skill system fill it on the main thread, and
// a script reset empties it; every access to the map holds the store's
// lock.  A template is complete before it enters the map and never
// changes, so it is cloned after the lock is released, and a template in
// use stays alive when the map drops it.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "SkillSystem/SkillInstance.h"

namespace ScriptableData {
class ScriptableDataFile;
}

class SkillConfigManager {
public:
    static SkillConfigManager& Instance();

    SkillConfigManager() = default;
    SkillConfigManager(const SkillConfigManager&) = delete;
    SkillConfigManager& operator=(const SkillConfigManager&) = delete;

    // Stores every skill of a script file, replacing templates of the same
    // id.  Nothing for an empty path.  Any failure (an unreadable file, a
    // parse error, a malformed skill id or section time) is logged and
    // returns false, with the reason in `error` when given; skills stored
    // before it remain.  A trigger statement whose keyword nobody
    // registered is left out of its skill, which loads without it.
    bool LoadSkill(const std::string& file, std::string* error = nullptr);
    // The same for a script text, under its resource name.  False
    // when the text does not parse; a malformed skill id or section time
    // raises FormatException, for the caller to log with its source.
    bool LoadSkillText(std::string_view text, const std::string& resourceName = "skill");
    void LoadSkillIfNotExist(int id, const std::string& file);

    bool ExistSkill(int id) const;
    // The template, or null.
    std::shared_ptr<const SkillInstance> GetSkillInstanceResource(int id) const;
    // An independent copy of the template, or null when there is none.
    std::unique_ptr<SkillInstance> NewSkillInstance(int id) const;
    // The same, with the template it was copied from in `prototype` (null
    // with it when there is none).
    std::unique_ptr<SkillInstance> NewSkillInstance(int id, std::shared_ptr<const SkillInstance>& prototype) const;
    int SkillCount() const;
    void Clear();

private:
    // Stores the skills of a parsed file; filter 0 takes every skill.
    void Load(const ScriptableData::ScriptableDataFile& dataFile, int filter);

    mutable std::mutex m_Lock;
    std::map<int, std::shared_ptr<const SkillInstance>> m_SkillInstances;
};
