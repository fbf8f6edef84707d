#pragma once
// One sound.

#include <string>
#include <vector>

#include "Common/DataTable/IData.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"

class SoundConfig : public IData {
public:
    // A "Position" cell that is not three numbers raises DataTableError (logged).
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    int Id = -1;
    std::string Name;
    bool IsMusic = false;
    int Priority = 1;
    float Volume = 1.0f;
    bool IsLoop = false;
    ScriptRuntime::Vector3 Position;
    int ParamNum = 0;
    std::vector<std::string> ExtraParams;
};
