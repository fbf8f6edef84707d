#include "Client/Network/Serialize.h"

#include "Common/Foundation/ClientException.h"

bool Serialize::Init() { throw ClientException("not built yet: Serialize::Init"); }
void Serialize::RegisterIDName(std::int32_t, const std::type_info&)
{
    throw ClientException("not built yet: Serialize::RegisterIDName");
}
std::int32_t Serialize::IdOf(const std::type_info&) { throw ClientException("not built yet: Serialize::IdOf"); }
const std::type_info* Serialize::TypeOf(std::int32_t) { throw ClientException("not built yet: Serialize::TypeOf"); }
std::vector<std::int32_t> Serialize::Ids() { throw ClientException("not built yet: Serialize::Ids"); }
std::optional<std::vector<std::uint8_t>> Serialize::Encode(const IExtensible&)
{
    throw ClientException("not built yet: Serialize::Encode");
}
std::unique_ptr<IExtensible> Serialize::Decode(std::span<const std::uint8_t>)
{
    throw ClientException("not built yet: Serialize::Decode");
}
