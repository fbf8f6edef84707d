/*
 * Turns messages into bodies and back through a table with one row per protocol type. Encode,
 * Decode and Merge find the key of a type with GetKeyImpl and pass it to Serialize or Deserialize,
 * which check the object against the row and call the row's functions. A key outside the table
 * does nothing or returns an empty result, while an object of the wrong class throws.
 */
#include "ProtobufSerializer/ProtobufSerializer.h"

#include <string>
#include <typeindex>
#include <unordered_map>

#include <boost/core/demangle.hpp>

#include "ProtobufSerializer/ProtoException.h"

namespace {

std::string TypeText(const std::type_info& type) { return boost::core::demangle(type.name()); }

// Types to keys.  Looked up first by the address of the type's type_info, a
// few instructions; a type_info object met at another address (a copy in a
// shared library) is found again by its name.
class KnownTypes {
public:
    template <class Entries>
    explicit KnownTypes(const Entries& entries)
    {
        m_ByName.reserve(std::size(entries));
        // The key is the row's position, so reordering the table changes the keys.
        for (int key = 0; key < int(std::size(entries)); ++key) {
            const std::type_info* type = entries[key].type;
            std::size_t slot = Slot(type);
            // Linear probing: a taken slot passes the entry on to the next, with 2047 wrapping to
            // 0. Both this loop and Find rely on some slots staying free.
            while (m_Types[slot])
                slot = (slot + 1) & (Slots - 1);
            m_Types[slot] = type;
            m_Keys[slot] = key;
            m_ByName.emplace(*type, key);
        }
    }

    int Find(const std::type_info& type) const
    {
        for (std::size_t slot = Slot(&type);; slot = (slot + 1) & (Slots - 1)) {
            if (m_Types[slot] == &type)
                return m_Keys[slot];
            // Entries are never removed, so an empty slot proves that this address was not stored.
            if (!m_Types[slot])
                break;
        }
        // A type outside the protocol comes this way on each call and gets -1.
        auto found = m_ByName.find(type);
        return found == m_ByName.end() ? -1 : found->second;
    }

private:
    static constexpr std::size_t Slots = 2048;  // a power of two, over four times the types
    static std::size_t Slot(const std::type_info* type)
    {
        std::uint64_t bits = reinterpret_cast<std::uintptr_t>(type);
        bits ^= bits >> 17;
        // Keeps the top 11 bits of the 64-bit product, a slot from 0 to 2047. The shift of 53 is
        // tied to Slots: doubling Slots would need 52.
        return std::size_t((bits * 0x9E3779B97F4A7C15ull) >> 53);
    }

    // Null marks a free slot. m_Keys cannot do so, because 0 is a real key as well as its initial
    // value.
    const std::type_info* m_Types[Slots] = {};
    int m_Keys[Slots] = {};
    std::unordered_map<std::type_index, int> m_ByName;
};

}

int ProtobufSerializer::GetKeyImpl(const std::type_info& type) const
{
    // Built once, on first use; read without a lock afterwards.
    static const KnownTypes knownTypes(s_KeyTable);
    return knownTypes.Find(type);
}

std::string_view ProtobufSerializer::FullName(int key)
{
    const KeyEntry* entry = Entry(key);
    return entry ? entry->fullName : std::string_view();
}

void ProtobufSerializer::Serialize(int key, const IExtensible* value, ProtoWriter& writer) const
{
    const KeyEntry* entry = Entry(key);
    if (!entry)
        return;
    if (!value)
        throw ProtoNullValueException("Cannot write a null " + std::string(entry->fullName));
    // Gives the class of the object itself, not of the pointer, so a derived class shows up here.
    const std::type_info& actual = typeid(*value);
    if (actual != *entry->type) {
        // Separates an unrelated class from a derived one, whose own additions the row's writer
        // does not know. Without an isInstance function every mismatch counts as unrelated.
        if (!entry->isInstance || !entry->isInstance(*value))
            throw InvalidCastException("Unable to cast " + TypeText(actual) + " to " + std::string(entry->fullName));
        throw InvalidOperationException("Unexpected sub-type: " + TypeText(actual));
    }
    entry->write(*value, writer);
}

void ProtobufSerializer::Serialize(int key, RetType value, ProtoWriter& writer) const
{
    const KeyEntry* entry = Entry(key);
    if (!entry)
        return;
    if (key != EnumKey)
        throw InvalidCastException("Unable to cast " + TypeText(typeid(RetType)) + " to " +
                                   std::string(entry->fullName));
    WriteEnum(value, writer);
}

std::unique_ptr<IExtensible> ProtobufSerializer::Deserialize(int key, ProtoReader& reader) const
{
    const KeyEntry* entry = Entry(key);
    if (!entry)
        return nullptr;
    // Must precede the call below, which would otherwise go through a null function pointer.
    if (!entry->create)
        throw InvalidCastException(std::string(entry->fullName) + " is an enumeration, not a message");
    // Owned before reading starts, so if the reader throws, the half-filled object is freed.
    std::unique_ptr<IExtensible> created = entry->create();
    entry->read(*created, reader);
    return created;
}

IExtensible* ProtobufSerializer::Deserialize(int key, IExtensible& value, ProtoReader& reader) const
{
    const KeyEntry* entry = Entry(key);
    if (!entry)
        return nullptr;
    // The exact type passes on the cheap comparison. Unlike Serialize, this accepts a derived
    // object and fills the part that belongs to the key's type.
    if (typeid(value) != *entry->type && (!entry->isInstance || !entry->isInstance(value)))
        throw InvalidCastException("Unable to cast " + TypeText(typeid(value)) + " to " + std::string(entry->fullName));
    entry->read(value, reader);
    return &value;
}

std::optional<ProtobufSerializer::RetType> ProtobufSerializer::DeserializeEnum(int key, ProtoReader& reader) const
{
    const KeyEntry* entry = Entry(key);
    if (!entry)
        return std::nullopt;
    if (key != EnumKey)
        throw InvalidCastException("Unable to cast " + TypeText(typeid(RetType)) + " to " +
                                   std::string(entry->fullName));
    return ReadEnum(reader);
}

void ProtobufSerializer::Encode(const IExtensible& message, ProtoWriter& writer) const
{
    // Looks up the object's own class, so a class derived from a message finds no key and throws
    // here.
    int key = GetKeyImpl(typeid(message));
    if (key < 0)
        throw InvalidOperationException("Type is not a protocol message: " + TypeText(typeid(message)));
    Serialize(key, &message, writer);
}

std::unique_ptr<IExtensible> ProtobufSerializer::Decode(const std::type_info& type,
                                                        std::span<const std::uint8_t> body) const
{
    int key = GetKeyImpl(type);
    // Null means only that the type has no key; a malformed body throws instead.
    if (key < 0)
        return nullptr;
    ProtoReader reader(body);
    return Deserialize(key, reader);
}

void ProtobufSerializer::Merge(IExtensible& target, std::span<const std::uint8_t> body) const
{
    int key = GetKeyImpl(typeid(target));
    if (key < 0)
        throw InvalidOperationException("Type is not a protocol message: " + TypeText(typeid(target)));
    ProtoReader reader(body);
    // The returned pointer is the target itself and can be dropped. If reading throws, the target
    // keeps what was read up to then.
    Deserialize(key, target, reader);
}
