#pragma once
// One top-level statement of a script.

#include <memory>
#include <string>
#include <vector>

#include "ScriptableData/StatementData.h"

namespace ScriptableData {

class ScriptableDataInfo final : public StatementData {
public:
    explicit ScriptableDataInfo(Parser::SyntaxNodeArena* arena = nullptr)
        : StatementData(arena)
    { }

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

// Each entry keeps the arena of its parse alive.
using ScriptableDataInfoList = std::vector<std::shared_ptr<ScriptableDataInfo>>;

}
