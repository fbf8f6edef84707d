#pragma once
// The message codec of both server protocols.  Every protocol type has a key:
// its position in the ascending order of the lower-cased full names
// ("MerrowgateMessage." plus the type name, a nested type as Outer.Inner).
// The key selects, in constant time, the type's own writer and reader, which
// follow the field encoding rules of the schema in ClientProtoBuf/Schema.
// A body carries the message's fields at the top level, with no header or
// length of its own.
//
// Stateless: one instance may serve any number of threads; writers, readers
// and messages belong to the caller.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <typeinfo>

#include "ClientProtoBuf/IExtensible.h"
#include "ProtobufSerializer/ProtoReader.h"
#include "ProtobufSerializer/ProtoWriter.h"
#include "ProtobufSerializer/ProtobufSerializerKeys.h"

class ProtobufSerializer {
public:
    // The protocol's one enumeration (MerrowgateMessage::Msg_RC_ShakeHands_Ret::RetType).
    using RetType = ProtobufSerializerKeys::Enumeration;

    // Every message class and the enumeration, as the schema gives them.
    static constexpr int KnownTypeCount = ProtobufSerializerKeys::TypeCount;

    ProtobufSerializer() = default;

    // The key of an exact type, or -1 for a type outside the protocol (a
    // class derived from a message class included).
    int GetKeyImpl(const std::type_info& type) const;

    // Writes `value`, an object of the key's type, by that type's writer.
    // A key outside the table writes nothing.  Another class raises
    // InvalidCastException, a class derived from the key's type
    // InvalidOperationException ("Unexpected sub-type: ..."), null
    // ProtoNullValueException; in each case before anything is written.
    void Serialize(int key, const IExtensible* value, ProtoWriter& writer) const;
    // The enumeration (its own key): field 1 as a varint.  A value without a
    // number raises ProtoEnumMappingException after the field header.
    void Serialize(int key, RetType value, ProtoWriter& writer) const;

    // Reads one object of the key's type until the reader's body ends and
    // returns it, new.  Null for a key outside the table, the reader
    // untouched.  Malformed input raises ProtoException.
    std::unique_ptr<IExtensible> Deserialize(int key, ProtoReader& reader) const;
    // Reads into `value`, which must be of the key's type (InvalidCastException
    // otherwise), and returns that same object; null for a key outside the
    // table.  On a failure the object is left partly filled.
    IExtensible* Deserialize(int key, IExtensible& value, ProtoReader& reader) const;
    // The enumeration: reads the current field's value (its header already
    // read).  Nothing for a key outside the table.
    std::optional<RetType> DeserializeEnum(int key, ProtoReader& reader) const;

    // The encode and decode entry points.  Encode appends the body of the
    // message's exact type to the writer; a type without a key raises
    // InvalidOperationException.  Decode returns null for a type without a key.
    void Encode(const IExtensible& message, ProtoWriter& writer) const;
    std::unique_ptr<IExtensible> Decode(const std::type_info& type, std::span<const std::uint8_t> body) const;
    template <class T>
    std::unique_ptr<T> Decode(std::span<const std::uint8_t> body) const
    {
        std::unique_ptr<IExtensible> read = Decode(typeid(T), body);
        return std::unique_ptr<T>(static_cast<T*>(read.release()));
    }
    // Reads a body into an existing object: fields overwrite, sub-messages
    // merge, lists and bytes grow.
    void Merge(IExtensible& target, std::span<const std::uint8_t> body) const;

    // The full name of a key's type ("MerrowgateMessage.Position"), empty
    // for a key outside the table.
    static std::string_view FullName(int key);

private:
    struct Routines;
    struct KeyEntry {
        const std::type_info* type;
        std::string_view fullName;
        void (*write)(const IExtensible& value, ProtoWriter& writer);
        void (*read)(IExtensible& value, ProtoReader& reader);
        std::unique_ptr<IExtensible> (*create)();
        bool (*isInstance)(const IExtensible& value);
    };
    // The table, key 0 first; generated with the routines.
    static const KeyEntry s_KeyTable[KnownTypeCount];
    static constexpr int EnumKey = ProtobufSerializerKeys::EnumKey;

    static const KeyEntry* Entry(int key) { return key >= 0 && key < KnownTypeCount ? &s_KeyTable[key] : nullptr; }
    static void WriteEnum(RetType value, ProtoWriter& writer);
    static RetType ReadEnum(ProtoReader& reader);
};
