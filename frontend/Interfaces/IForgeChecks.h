#pragma once
// What the main city asks of the forge (the bag and forging windows): whether
// an equipment position (0 to 8) can be strengthened, evolved or raised a
// star, each asked without a hint.  Until the forge is wired the null
// implementation answers false to all three.  Main thread.

#include <cstdint>

class IForgeChecks {
public:
    virtual ~IForgeChecks() = default;
    virtual bool CanUpLevel(std::int32_t position) = 0;
    virtual bool CanEvolution(std::int32_t position) = 0;
    virtual bool CanUpStar(std::int32_t position) = 0;

    static IForgeChecks& Null();
};

class NullForgeChecks : public IForgeChecks {
public:
    bool CanUpLevel(std::int32_t) override { return false; }
    bool CanEvolution(std::int32_t) override { return false; }
    bool CanUpStar(std::int32_t) override { return false; }
};

inline IForgeChecks& IForgeChecks::Null()
{
    static NullForgeChecks s_Null;
    return s_Null;
}
