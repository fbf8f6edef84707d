#pragma once
// One scene logic: stateless, it keeps everything it needs in the record it
// is handed, so that one object serves every record with its logic id.

#include <cstdint>

class SceneLogicInfo;

class ISceneLogic {
public:
    virtual ~ISceneLogic() = default;
    virtual void Execute(SceneLogicInfo& info, std::int64_t deltaTime) = 0;
};
