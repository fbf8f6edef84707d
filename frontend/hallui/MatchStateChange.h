#pragma once
// The matching indicator of a matching entrance on a toolkit window: shown
// or hidden on request; an entrance without an indicator ignores it.

#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"

namespace Engine {
class FieldReader;
}

class MatchStateChange : public Engine::Component {
public:
    void SetState(bool isShow);

    Engine::GameObject* matching() const { return m_Matching.Get(); }
    void SetMatching(Engine::GameObject* matching) { m_Matching = matching; }

    // "matching": the indicator's path from this object ("" or absent: none).
    void ReadFields(Engine::FieldReader& fields) override;

private:
    std::string m_MatchingPath;
    Engine::ObjectRef<Engine::GameObject> m_Matching;
};
