#pragma once
// One point of the paths that AI-driven players walk in a scene.  The first
// point of a camp's path has the id camp x 1000.

#include <optional>
#include <vector>

#include "Common/DataTable/IData.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"

class Data_AiPathPoint : public IData {
public:
    // A "Pos" cell that is not three numbers raises DataTableError (logged).
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    // One of the following points, drawn uniformly with the calling thread's
    // generator; none for a point without successors.
    std::optional<int> GetNextId() const;

    int m_Id = 0;
    int m_CampId = 0;
    ScriptRuntime::Vector3 m_Pos;
    std::vector<int> m_UnicomPosIds;  // ids of the points that follow this one
};
