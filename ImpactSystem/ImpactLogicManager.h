#pragma once
// One shared logic object per impact logic id, made once for the process.

#include <array>
#include <memory>

class IImpactLogic;

class ImpactLogicManager {
public:
    static constexpr int c_MaxLogicId = 18;

    static ImpactLogicManager& Instance();

    // The logic of that id (1 to c_MaxLogicId), or null for any other id.
    IImpactLogic* GetImpactLogic(int id) const;

private:
    ImpactLogicManager();
    ~ImpactLogicManager();

    // Indexed by logic id; slot 0 stays empty.
    std::array<std::unique_ptr<IImpactLogic>, c_MaxLogicId + 1> m_ImpactLogics;
};
