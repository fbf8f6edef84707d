#pragma once
// What every protocol message class shares: the kept extension data.  A
// message keeps, byte for byte and in arrival order, every field of a
// received body whose number its type does not declare, so that writing the
// object again gives those fields back after its own.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// The raw bytes (field headers and values) of the kept fields.
class ExtensionBuffer {
public:
    std::span<const std::uint8_t> Bytes() const { return m_Bytes; }
    std::size_t Size() const { return m_Bytes.size(); }
    bool Empty() const { return m_Bytes.empty(); }
    void Append(std::span<const std::uint8_t> bytes) { m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end()); }
    void Clear() { m_Bytes.clear(); }

private:
    std::vector<std::uint8_t> m_Bytes;
};

// The interface every message class implements.
class IExtensible {
public:
    virtual ~IExtensible() = default;

    // The kept extension data.  With createIfMissing an empty buffer is made
    // on the first call and kept for the object's life; without it the
    // result is null until there is one.
    virtual ExtensionBuffer* GetExtensionObject(bool createIfMissing) = 0;

protected:
    IExtensible() = default;
    IExtensible(const IExtensible&) = default;
    IExtensible(IExtensible&&) = default;
    IExtensible& operator=(const IExtensible&) = default;
    IExtensible& operator=(IExtensible&&) = default;
};

// The member in which a message class holds its extension buffer: absent
// until needed, copied deeply with the message.
class ExtensionHolder {
public:
    ExtensionHolder() = default;
    ExtensionHolder(const ExtensionHolder& other);
    ExtensionHolder(ExtensionHolder&&) noexcept = default;
    ExtensionHolder& operator=(const ExtensionHolder& other);
    ExtensionHolder& operator=(ExtensionHolder&&) noexcept = default;
    ~ExtensionHolder() = default;

    ExtensionBuffer* Get(bool createIfMissing)
    {
        if (!m_Buffer && createIfMissing)
            m_Buffer = std::make_unique<ExtensionBuffer>();
        return m_Buffer.get();
    }
    const ExtensionBuffer* Get() const { return m_Buffer.get(); }

private:
    std::unique_ptr<ExtensionBuffer> m_Buffer;
};
