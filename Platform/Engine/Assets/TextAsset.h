#pragma once
// The bytes of a text or binary file, as loaded.  Text() is the bytes
// unchanged; a byte-order mark, if any, is left for the reader to handle.

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Engine/Core/Asset.h"

namespace Engine {

class TextAsset final : public Asset {
public:
    TextAsset(std::string name, std::string bytes)
        : Asset(AssetKind::TextAsset, std::move(name))
        , m_Bytes(std::move(bytes))
    { }

    const std::string& Text() const { return m_Bytes; }
    std::string_view Bytes() const { return m_Bytes; }
    std::size_t Size() const { return m_Bytes.size(); }

private:
    void ReleaseContent() override
    {
        m_Bytes.clear();
        m_Bytes.shrink_to_fit();
    }

    std::string m_Bytes;
};

template <>
struct AssetKindOf<TextAsset> {
    static constexpr AssetKind Value = AssetKind::TextAsset;
};

}
