/*
 * Copies an extension holder by duplicating its buffer, so both holders own separate ones and an
 * empty holder stays empty.
 */
#include "ClientProtoBuf/IExtensible.h"

ExtensionHolder::ExtensionHolder(const ExtensionHolder& other)
    : m_Buffer(other.m_Buffer ? std::make_unique<ExtensionBuffer>(*other.m_Buffer) : nullptr)
{ }

ExtensionHolder& ExtensionHolder::operator=(const ExtensionHolder& other)
{
    // Self-assignment would only clone the buffer for nothing.
    if (this != &other)
        m_Buffer = other.m_Buffer ? std::make_unique<ExtensionBuffer>(*other.m_Buffer) : nullptr;
    return *this;
}
