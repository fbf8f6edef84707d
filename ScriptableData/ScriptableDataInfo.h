#pragma once
// One top-level statement of a script.

#include <string>

#include "ScriptableData/StatementData.h"

namespace ScriptableData {

class ScriptableDataInfo final : public StatementData {
public:
    ScriptableDataInfo() = default;

    void SetLoaded(bool loaded) { mLoaded = loaded; }
    bool IsLoaded() const { return mLoaded; }
    void SetResourceName(std::string name) { mResourceName = std::move(name); }
    const std::string& GetResourceName() const { return mResourceName; }

    // No functions, not loaded, no resource name.
    void Clear()
    {
        StatementData::Clear();
        mLoaded = false;
        mResourceName.clear();
    }

private:
    bool mLoaded = false;
    std::string mResourceName;
};

using ScriptableDataInfoList = std::vector<std::shared_ptr<ScriptableDataInfo>>;

}
