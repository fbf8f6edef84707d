// protogen: turns the protocol schema into C++.
//
// Input is a FileDescriptorSet written by protoc (--descriptor_set_out
// --include_imports) from the .proto files of ClientProtoBuf/Schema.  Modes:
//
//   protogen classes DESC OUT
//       OUT/ClientProtoBuf/<File>.h and .cpp for every schema file: one plain
//       data class per message (nested messages as nested classes), plus
//       OUT/ClientProtoBuf/MerrowgateMessages.h, which includes them all.
//   protogen codec DESC OUT CHUNKS
//       OUT/ProtobufSerializer/ProtobufSerializerRoutines.h (one writer and
//       one reader per message, declared), CodecRoutines<0..CHUNKS-1>.cpp
//       (their bodies, spread over CHUNKS translation units so that they
//       build in parallel), ProtobufSerializerKeyTable.cpp (the key table
//       in the sorted order of the lower-cased full names) and
//       ProtobufSerializerKeys.h (the number of types and the key of the
//       enumeration, which the codec's header takes from it).
//   protogen bridge DESC OUT CHUNKS
//       For the tests only: OUT/ReferenceBridge.h and ReferenceBridge<i>.cpp,
//       which copy values between libprotobuf's reflection and our classes
//       and compare them field by field.
//
// Files are rewritten only when their content changes.  The schema may use
// only what the codec supports: proto2 messages and enumerations with int32,
// int64, uint32, uint64, bool, float, string, bytes, enumeration and message
// fields; anything else stops the generator with a message.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include "Platform/Text/AsciiCase.h"

namespace pb = google::protobuf;

namespace {

[[noreturn]] void Die(const std::string& message)
{
    std::cerr << "protogen: " << message << '\n';
    std::exit(1);
}

void WriteIfChanged(const std::filesystem::path& path, const std::string& content)
{
    std::filesystem::create_directories(path.parent_path());
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::stringstream existing;
            existing << in.rdbuf();
            if (existing.str() == content)
                return;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out)
        Die("cannot write " + path.string());
}

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// ---------------------------------------------------------------- the model

struct Type {
    const pb::Descriptor* message = nullptr;
    const pb::EnumDescriptor* enumeration = nullptr;
    std::string fullName;
    int key = -1;
};

struct Model {
    pb::DescriptorPool pool;
    std::vector<const pb::FileDescriptor*> files;
    std::vector<Type> types;  // in key order
    std::map<std::string, int> keyOf;
};

void CollectMessage(const pb::Descriptor* message, std::vector<Type>& out)
{
    out.push_back(Type{message, nullptr, message->full_name()});
    for (int i = 0; i < message->enum_type_count(); ++i)
        out.push_back(Type{nullptr, message->enum_type(i), message->enum_type(i)->full_name()});
    for (int i = 0; i < message->nested_type_count(); ++i)
        CollectMessage(message->nested_type(i), out);
}

// An optional number, flag or enumeration marked "presence" in its trailing
// comment ("// presence", or after "own numbering" and a semicolon) keeps
// whether it was set: it is written whenever set, even at its default, and
// the reader records that it came.
bool KeepsPresence(const pb::FieldDescriptor* field)
{
    pb::SourceLocation location;
    if (!field->GetSourceLocation(&location))
        return false;
    std::string_view comment = location.trailing_comments;
    while (!comment.empty()) {
        std::size_t end = comment.find_first_of(";,");
        std::string_view word = comment.substr(0, end);
        while (!word.empty() && std::isspace(static_cast<unsigned char>(word.front())))
            word.remove_prefix(1);
        while (!word.empty() && std::isspace(static_cast<unsigned char>(word.back())))
            word.remove_suffix(1);
        if (word == "presence")
            return true;
        if (end == std::string_view::npos)
            break;
        comment.remove_prefix(end + 1);
    }
    return false;
}

bool IsNullable(const pb::FieldDescriptor* field);

void CheckField(const pb::FieldDescriptor* field)
{
    if (KeepsPresence(field) && (!field->is_optional() || IsNullable(field)))
        Die(field->full_name() + ": only optional numbers, flags and enumerations are marked presence");
    switch (field->type()) {
    case pb::FieldDescriptor::TYPE_INT32:
    case pb::FieldDescriptor::TYPE_INT64:
    case pb::FieldDescriptor::TYPE_UINT32:
    case pb::FieldDescriptor::TYPE_UINT64:
    case pb::FieldDescriptor::TYPE_BOOL:
    case pb::FieldDescriptor::TYPE_FLOAT:
    case pb::FieldDescriptor::TYPE_STRING:
    case pb::FieldDescriptor::TYPE_BYTES:
    case pb::FieldDescriptor::TYPE_ENUM:
    case pb::FieldDescriptor::TYPE_MESSAGE:
        break;
    default:
        Die(field->full_name() + ": field kind " + field->type_name() + " is not used by this protocol");
    }
    if (field->is_packed())
        Die(field->full_name() + ": lists are never written packed");
    if (field->containing_oneof())
        Die(field->full_name() + ": oneof is not used by this protocol");
}

void Load(const std::string& descriptorSetPath, Model& model)
{
    std::ifstream in(descriptorSetPath, std::ios::binary);
    if (!in)
        Die("cannot read " + descriptorSetPath);
    pb::FileDescriptorSet set;
    if (!set.ParseFromIstream(&in))
        Die(descriptorSetPath + " is not a FileDescriptorSet");
    for (const pb::FileDescriptorProto& file : set.file()) {
        const pb::FileDescriptor* built = model.pool.BuildFile(file);
        if (!built)
            Die("cannot build " + file.name());
        if (built->syntax() != pb::FileDescriptor::SYNTAX_PROTO2)
            Die(file.name() + ": the protocol is proto2");
        if (built->extension_count() || built->service_count())
            Die(file.name() + ": extensions and services are not used by this protocol");
        model.files.push_back(built);
        for (int i = 0; i < built->enum_type_count(); ++i)
            model.types.push_back(Type{nullptr, built->enum_type(i), built->enum_type(i)->full_name()});
        for (int i = 0; i < built->message_type_count(); ++i)
            CollectMessage(built->message_type(i), model.types);
    }
    for (const Type& type : model.types)
        if (type.message)
            for (int i = 0; i < type.message->field_count(); ++i)
                CheckField(type.message->field(i));
    // Keys: the order of the lower-cased full names, by character code.
    std::stable_sort(model.types.begin(), model.types.end(), [](const Type& a, const Type& b) {
        return AsciiCase::ToLower(a.fullName) < AsciiCase::ToLower(b.fullName);
    });
    for (std::size_t i = 0; i < model.types.size(); ++i) {
        model.types[i].key = int(i);
        if (!model.keyOf.emplace(model.types[i].fullName, int(i)).second)
            Die("type listed twice: " + model.types[i].fullName);
        if (i > 0 && AsciiCase::Equals(model.types[i - 1].fullName, model.types[i].fullName))
            Die("two types differ only in case: " + model.types[i].fullName);
    }
}

std::string Namespace(const pb::FileDescriptor* file) { return Replace(file->package(), ".", "::"); }

// "::MerrowgateMessage::Outer::Inner"
std::string CppName(const std::string& fullName, const pb::FileDescriptor* file)
{
    std::string package = file->package();
    std::string rest = fullName.substr(package.size() + 1);
    return "::" + Namespace(file) + "::" + Replace(rest, ".", "::");
}
std::string CppName(const pb::Descriptor* message) { return CppName(message->full_name(), message->file()); }
std::string CppName(const pb::EnumDescriptor* enumeration)
{
    return CppName(enumeration->full_name(), enumeration->file());
}

// An identifier made from a full name, for helper functions.
std::string Ident(const std::string& fullName) { return Replace(fullName, ".", "_"); }

std::string ScalarType(const pb::FieldDescriptor* field)
{
    switch (field->type()) {
    case pb::FieldDescriptor::TYPE_INT32:
        return "std::int32_t";
    case pb::FieldDescriptor::TYPE_INT64:
        return "std::int64_t";
    case pb::FieldDescriptor::TYPE_UINT32:
        return "std::uint32_t";
    case pb::FieldDescriptor::TYPE_UINT64:
        return "std::uint64_t";
    case pb::FieldDescriptor::TYPE_BOOL:
        return "bool";
    case pb::FieldDescriptor::TYPE_FLOAT:
        return "float";
    case pb::FieldDescriptor::TYPE_ENUM:
        return CppName(field->enum_type());
    case pb::FieldDescriptor::TYPE_STRING:
        return "std::string";
    case pb::FieldDescriptor::TYPE_BYTES:
        return "std::vector<std::uint8_t>";
    case pb::FieldDescriptor::TYPE_MESSAGE:
        return CppName(field->message_type());
    default:
        Die("unsupported kind");
    }
}

bool IsNullable(const pb::FieldDescriptor* field)
{
    return field->type() == pb::FieldDescriptor::TYPE_STRING || field->type() == pb::FieldDescriptor::TYPE_BYTES ||
           field->type() == pb::FieldDescriptor::TYPE_MESSAGE;
}

std::string HolderType(const pb::FieldDescriptor* field)
{
    if (field->is_repeated())
        return "std::vector<" + ScalarType(field) + ">";
    if (IsNullable(field))
        return "std::optional<" + ScalarType(field) + ">";
    return ScalarType(field);
}

std::string CEscape(const std::string& text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c == '\\' || c == '"') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c >= 0x7F) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\%03o", c);
            out += buffer;
        } else {
            out += char(c);
        }
    }
    return out;
}

std::string FloatLiteral(float value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.9gf", double(value));
    std::string text = buffer;
    if (text.find_first_of(".e") == std::string::npos)
        text.insert(text.size() - 1, ".0");
    return text;
}

// The starting value of a field that is not a list (empty: the type's own).
std::string StartingValue(const pb::FieldDescriptor* field)
{
    switch (field->type()) {
    case pb::FieldDescriptor::TYPE_INT32:
        return std::to_string(field->default_value_int32());
    case pb::FieldDescriptor::TYPE_INT64:
        return field->default_value_int64() == 0 ? "0" : std::to_string(field->default_value_int64()) + "LL";
    case pb::FieldDescriptor::TYPE_UINT32:
        return std::to_string(field->default_value_uint32()) + "u";
    case pb::FieldDescriptor::TYPE_UINT64:
        return std::to_string(field->default_value_uint64()) + "ull";
    case pb::FieldDescriptor::TYPE_BOOL:
        return field->default_value_bool() ? "true" : "false";
    case pb::FieldDescriptor::TYPE_FLOAT:
        return FloatLiteral(field->default_value_float());
    case pb::FieldDescriptor::TYPE_ENUM:
        return CppName(field->enum_type()) + "::" + field->default_value_enum()->name();
    case pb::FieldDescriptor::TYPE_STRING:
        // An optional text starts as its default (the empty text), a required one as null.
        if (field->is_optional())
            return "std::in_place, \"" + CEscape(field->default_value_string()) + "\"";
        return "";
    default:
        return "";
    }
}

// ------------------------------------------------------------ ordering

// The top-level message that holds `message` (itself when top-level).
const pb::Descriptor* Outermost(const pb::Descriptor* message)
{
    while (message->containing_type())
        message = message->containing_type();
    return message;
}

// Messages referenced by fields of `message` and of its nested types.
void References(const pb::Descriptor* message, std::vector<const pb::Descriptor*>& out)
{
    for (int i = 0; i < message->field_count(); ++i)
        if (message->field(i)->message_type())
            out.push_back(message->field(i)->message_type());
    for (int i = 0; i < message->nested_type_count(); ++i)
        References(message->nested_type(i), out);
}

// Orders `items` so that each comes after what it depends on; a cycle stops
// the generator, since messages hold their sub-messages by value.
template <class Item>
std::vector<Item> TopologicalOrder(const std::vector<Item>& items, const std::function<std::vector<Item>(Item)>& depsOf,
                                   const std::function<std::string(Item)>& nameOf)
{
    std::vector<Item> ordered;
    std::map<Item, int> state;  // 1 visiting, 2 done
    std::set<Item> members(items.begin(), items.end());
    std::function<void(Item)> visit = [&](Item item) {
        int& mark = state[item];
        if (mark == 2)
            return;
        if (mark == 1)
            Die("messages that contain each other: " + nameOf(item));
        mark = 1;
        const std::vector<Item> deps = depsOf(item);
        if (std::find(deps.begin(), deps.end(), item) != deps.end())
            Die("a message that contains itself: " + nameOf(item));
        for (Item dep : deps)
            if (members.count(dep))
                visit(dep);
        state[item] = 2;
        ordered.push_back(item);
    };
    for (Item item : items)
        visit(item);
    return ordered;
}

// ---------------------------------------------------------------- classes

class ClassWriter {
public:
    explicit ClassWriter(std::ostringstream& out)
        : m_Out(out)
    { }

    void Message(const pb::Descriptor* message, const std::string& indent)
    {
        std::ostringstream& o = m_Out;
        o << indent << "class " << message->name() << " : public ::IExtensible {\n";
        o << indent << "public:\n";
        std::string in = indent + "    ";
        for (int i = 0; i < message->enum_type_count(); ++i) {
            const pb::EnumDescriptor* e = message->enum_type(i);
            o << in << "enum class " << e->name() << " : std::int32_t {\n";
            for (int v = 0; v < e->value_count(); ++v)
                o << in << "    " << e->value(v)->name() << " = " << e->value(v)->number() << ",\n";
            o << in << "};\n\n";
        }
        std::vector<const pb::Descriptor*> nested;
        for (int i = 0; i < message->nested_type_count(); ++i)
            nested.push_back(message->nested_type(i));
        nested = TopologicalOrder<const pb::Descriptor*>(
            nested,
            [message](const pb::Descriptor* n) {
                std::vector<const pb::Descriptor*> refs, siblings;
                References(n, refs);
                for (const pb::Descriptor* r : refs) {
                    // A reference to anything inside a sibling orders after that sibling.
                    for (const pb::Descriptor* up = r; up; up = up->containing_type())
                        if (up->containing_type() == message)
                            siblings.push_back(up);
                }
                return siblings;
            },
            [](const pb::Descriptor* n) { return n->full_name(); });
        for (const pb::Descriptor* n : nested) {
            Message(n, in);
            o << "\n";
        }
        // Declared here and defaulted after the outermost class: a nested
        // class with member initialisers is not default-constructible, for
        // std::optional, until its enclosing class is complete.
        o << in << message->name() << "();\n";
        std::vector<const pb::FieldDescriptor*> fields = SortedFields(message);
        for (const pb::FieldDescriptor* field : fields)
            Accessors(field, in);
        o << "\n" << in << "::ExtensionBuffer* GetExtensionObject(bool createIfMissing) override;\n";
        o << in << "const ::ExtensionBuffer* GetExtensionObject() const { return extensionObject.Get(); }\n";
        o << "\n" << indent << "private:\n";
        for (const pb::FieldDescriptor* field : fields) {
            o << in << HolderType(field) << " " << field->name() << "_";
            std::string start = field->is_repeated() ? "" : StartingValue(field);
            if (!start.empty())
                o << "{" << start << "}";
            else if (!IsNullable(field) && !field->is_repeated())
                o << "{}";
            o << ";\n";
            if (KeepsPresence(field))
                o << in << "bool has_" << field->name() << "_ = false;\n";
        }
        o << in << "::ExtensionHolder extensionObject;\n";
        o << indent << "};\n";
    }

    static std::vector<const pb::FieldDescriptor*> SortedFields(const pb::Descriptor* message)
    {
        std::vector<const pb::FieldDescriptor*> fields;
        for (int i = 0; i < message->field_count(); ++i)
            fields.push_back(message->field(i));
        std::sort(fields.begin(), fields.end(),
                  [](const pb::FieldDescriptor* a, const pb::FieldDescriptor* b) { return a->number() < b->number(); });
        return fields;
    }

private:
    void Accessors(const pb::FieldDescriptor* field, const std::string& in)
    {
        std::ostringstream& o = m_Out;
        const std::string& name = field->name();
        std::string holder = HolderType(field);
        if (field->is_repeated()) {
            o << in << "const " << holder << "& " << name << "() const { return " << name << "_; }\n";
            o << in << holder << "& " << name << "() { return " << name << "_; }\n";
        } else if (IsNullable(field)) {
            o << in << "const " << holder << "& " << name << "() const { return " << name << "_; }\n";
            o << in << holder << "& " << name << "() { return " << name << "_; }\n";
            o << in << "void set_" << name << "(" << holder << " value) { " << name << "_ = std::move(value); }\n";
        } else if (KeepsPresence(field)) {
            std::string start = StartingValue(field);
            o << in << holder << " " << name << "() const { return " << name << "_; }\n";
            o << in << "void set_" << name << "(" << holder << " value)\n"
              << in << "{\n"
              << in << "    " << name << "_ = value;\n"
              << in << "    has_" << name << "_ = true;\n"
              << in << "}\n";
            o << in << "bool has_" << name << "() const { return has_" << name << "_; }\n";
            o << in << "void clear_" << name << "()\n"
              << in << "{\n"
              << in << "    " << name << "_ = " << holder << "{" << start << "};\n"
              << in << "    has_" << name << "_ = false;\n"
              << in << "}\n";
        } else {
            o << in << holder << " " << name << "() const { return " << name << "_; }\n";
            o << in << "void set_" << name << "(" << holder << " value) { " << name << "_ = value; }\n";
        }
    }

    std::ostringstream& m_Out;
};

std::string FileBase(const pb::FileDescriptor* file)
{
    std::string name = std::filesystem::path(file->name()).stem().string();
    return name;
}

const char* kGeneratedNote = "// Generated by tools/protogen from ClientProtoBuf/Schema; do not edit.\n";

void GenerateClasses(const Model& model, const std::filesystem::path& out)
{
    std::ostringstream all;
    all << "#pragma once\n" << kGeneratedNote << "// Every message class of the protocol.\n\n";
    for (const pb::FileDescriptor* file : model.files) {
        std::string base = FileBase(file);
        all << "#include \"ClientProtoBuf/" << base << ".h\"\n";
        std::ostringstream h;
        h << "#pragma once\n" << kGeneratedNote << "\n";
        h << "#include <cstdint>\n#include <optional>\n#include <string>\n#include <utility>\n#include <vector>\n\n";
        h << "#include \"ClientProtoBuf/IExtensible.h\"\n";
        for (int i = 0; i < file->dependency_count(); ++i)
            h << "#include \"ClientProtoBuf/" << FileBase(file->dependency(i)) << ".h\"\n";
        h << "\nnamespace " << Namespace(file) << " {\n\n";
        for (int i = 0; i < file->enum_type_count(); ++i) {
            const pb::EnumDescriptor* e = file->enum_type(i);
            h << "enum class " << e->name() << " : std::int32_t {\n";
            for (int v = 0; v < e->value_count(); ++v)
                h << "    " << e->value(v)->name() << " = " << e->value(v)->number() << ",\n";
            h << "};\n\n";
        }
        std::vector<const pb::Descriptor*> top;
        for (int i = 0; i < file->message_type_count(); ++i)
            top.push_back(file->message_type(i));
        top = TopologicalOrder<const pb::Descriptor*>(
            top,
            [](const pb::Descriptor* m) {
                std::vector<const pb::Descriptor*> refs, outer;
                References(m, refs);
                for (const pb::Descriptor* r : refs)
                    if (Outermost(r) != m)
                        outer.push_back(Outermost(r));
                return outer;
            },
            [](const pb::Descriptor* m) { return m->full_name(); });
        ClassWriter writer(h);
        for (const pb::Descriptor* message : top) {
            writer.Message(message, "");
            h << "\n";
            std::function<void(const pb::Descriptor*)> constructors = [&](const pb::Descriptor* m) {
                for (int i = 0; i < m->nested_type_count(); ++i)
                    constructors(m->nested_type(i));
                std::string qualified = CppName(m).substr(Namespace(file).size() + 4);
                h << "inline " << qualified << "::" << m->name() << "() = default;\n";
            };
            constructors(message);
            h << "\n";
        }
        h << "}\n";
        WriteIfChanged(out / "ClientProtoBuf" / (base + ".h"), h.str());

        std::ostringstream cpp;
        cpp << kGeneratedNote << "#include \"ClientProtoBuf/" << base << ".h\"\n\n";
        cpp << "namespace " << Namespace(file) << " {\n\n";
        std::function<void(const pb::Descriptor*)> define = [&](const pb::Descriptor* message) {
            std::string qualified = CppName(message).substr(Namespace(file).size() + 4);
            cpp << "::ExtensionBuffer* " << qualified << "::GetExtensionObject(bool createIfMissing)\n{\n";
            cpp << "    return extensionObject.Get(createIfMissing);\n}\n\n";
            for (int i = 0; i < message->nested_type_count(); ++i)
                define(message->nested_type(i));
        };
        for (int i = 0; i < file->message_type_count(); ++i)
            define(file->message_type(i));
        cpp << "}\n";
        WriteIfChanged(out / "ClientProtoBuf" / (base + ".cpp"), cpp.str());
    }
    WriteIfChanged(out / "ClientProtoBuf" / "MerrowgateMessages.h", all.str());
}

// ------------------------------------------------------------------ codec

std::uint32_t Tag(const pb::FieldDescriptor* field, int wireType)
{
    return (std::uint32_t(field->number()) << 3) | std::uint32_t(wireType);
}

int WireTypeOf(const pb::FieldDescriptor* field)
{
    switch (field->type()) {
    case pb::FieldDescriptor::TYPE_FLOAT:
        return 5;
    case pb::FieldDescriptor::TYPE_STRING:
    case pb::FieldDescriptor::TYPE_BYTES:
    case pb::FieldDescriptor::TYPE_MESSAGE:
        return 2;
    default:
        return 0;
    }
}

std::string WriteCall(const pb::FieldDescriptor* field)
{
    switch (field->type()) {
    case pb::FieldDescriptor::TYPE_INT32:
        return "WriteInt32Field";
    case pb::FieldDescriptor::TYPE_INT64:
        return "WriteInt64Field";
    case pb::FieldDescriptor::TYPE_UINT32:
        return "WriteUInt32Field";
    case pb::FieldDescriptor::TYPE_UINT64:
        return "WriteUInt64Field";
    case pb::FieldDescriptor::TYPE_BOOL:
        return "WriteBoolField";
    case pb::FieldDescriptor::TYPE_FLOAT:
        return "WriteFloatField";
    case pb::FieldDescriptor::TYPE_STRING:
        return "WriteStringField";
    case pb::FieldDescriptor::TYPE_BYTES:
        return "WriteBytesField";
    default:
        Die("no plain write for " + field->full_name());
    }
}

std::string ReadCall(const pb::FieldDescriptor* field)
{
    switch (field->type()) {
    case pb::FieldDescriptor::TYPE_INT32:
        return "reader.ReadInt32()";
    case pb::FieldDescriptor::TYPE_INT64:
        return "reader.ReadInt64()";
    case pb::FieldDescriptor::TYPE_UINT32:
        return "reader.ReadUInt32()";
    case pb::FieldDescriptor::TYPE_UINT64:
        return "reader.ReadUInt64()";
    case pb::FieldDescriptor::TYPE_BOOL:
        return "reader.ReadBool()";
    case pb::FieldDescriptor::TYPE_FLOAT:
        return "reader.ReadFloat()";
    case pb::FieldDescriptor::TYPE_ENUM:
        return "EnumFromWire_" + Ident(field->enum_type()->full_name()) + "(reader.ReadInt32())";
    default:
        Die("no plain read for " + field->full_name());
    }
}

std::string Hex(std::uint32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%X", value);
    return buffer;
}

class CodecWriter {
public:
    CodecWriter(std::ostringstream& out, std::string prefix, std::string scope)
        : m_Out(out)
        , m_Prefix(std::move(prefix))
        , m_Scope(std::move(scope))
    { }

    void Write(const pb::Descriptor* message, const std::string& in)
    {
        std::ostringstream& o = m_Out;
        o << in << m_Prefix << "void " << m_Scope << "Write(const " << CppName(message)
          << "& value, ProtoWriter& writer)\n"
          << in << "{\n";
        std::string b = in + "    ";
        for (const pb::FieldDescriptor* field : ClassWriter::SortedFields(message))
            WriteField(field, b);
        o << b << "WriteExtension(value, writer);\n" << in << "}\n";
    }

    void Read(const pb::Descriptor* message, const std::string& in)
    {
        std::ostringstream& o = m_Out;
        o << in << m_Prefix << "void " << m_Scope << "Read(" << CppName(message) << "& value, ProtoReader& reader)\n"
          << in << "{\n";
        std::string b = in + "    ";
        std::vector<const pb::FieldDescriptor*> fields = ClassWriter::SortedFields(message);
        if (fields.empty()) {
            o << b << "while (const std::uint32_t tag = reader.ReadTag())\n"
              << b << "    reader.KeepField(tag, value);\n";
            o << in << "}\n";
            return;
        }
        o << b << "while (const std::uint32_t tag = reader.ReadTag()) {\n";
        o << b << "    switch (tag) {\n";
        std::string c = b + "    ";
        for (const pb::FieldDescriptor* field : fields)
            ReadField(field, c);
        o << c << "default:\n";
        o << c << "    switch (tag >> 3) {\n";
        for (const pb::FieldDescriptor* field : fields)
            o << c << "    case " << field->number() << ":\n";
        o << c << "        reader.FailWireType(tag);\n";
        o << c << "    default:\n";
        o << c << "        reader.KeepField(tag, value);\n";
        o << c << "    }\n";
        o << b << "    }\n" << b << "}\n" << in << "}\n";
    }

private:
    void WriteField(const pb::FieldDescriptor* field, const std::string& b)
    {
        std::ostringstream& o = m_Out;
        const std::string get = "value." + field->name() + "()";
        std::string tag = Hex(Tag(field, WireTypeOf(field)));
        bool isMessage = field->type() == pb::FieldDescriptor::TYPE_MESSAGE;
        bool isEnum = field->type() == pb::FieldDescriptor::TYPE_ENUM;
        if (field->is_repeated()) {
            if (isMessage) {
                o << b << "for (const auto& element : " << get << ") {\n";
                o << b << "    const std::size_t token = writer.StartSubItem(" << tag << ");\n";
                o << b << "    Write(element, writer);\n";
                o << b << "    writer.EndSubItem(token);\n" << b << "}\n";
            } else if (isEnum) {
                o << b << "for (const auto element : " << get << ") {\n";
                o << b << "    writer.WriteTag(" << tag << ");\n";
                o << b << "    writer.WriteVarint(static_cast<std::uint64_t>(static_cast<std::int64_t>(EnumToWire_"
                  << Ident(field->enum_type()->full_name()) << "(element))));\n"
                  << b << "}\n";
            } else {
                o << b << "for (const auto& element : " << get << ")\n";
                o << b << "    writer." << WriteCall(field) << "(" << tag << ", element);\n";
            }
            return;
        }
        if (isMessage) {
            o << b << "if (const auto& sub = " << get << ") {\n";
            o << b << "    const std::size_t token = writer.StartSubItem(" << tag << ");\n";
            o << b << "    Write(*sub, writer);\n";
            o << b << "    writer.EndSubItem(token);\n" << b << "}\n";
            return;
        }
        const std::string present = "value.has_" + field->name() + "()";
        if (isEnum) {
            // The header goes out first; a value without a number fails after it.
            std::string indent = b;
            if (field->is_optional()) {
                if (KeepsPresence(field))
                    o << b << "if (" << present << ") {\n";
                else
                    o << b << "if (" << get << " != " << StartingValue(field) << ") {\n";
                indent += "    ";
            }
            o << indent << "writer.WriteTag(" << tag << ");\n";
            o << indent << "writer.WriteVarint(static_cast<std::uint64_t>(static_cast<std::int64_t>(EnumToWire_"
              << Ident(field->enum_type()->full_name()) << "(" << get << "))));\n";
            if (field->is_optional())
                o << b << "}\n";
            return;
        }
        if (field->type() == pb::FieldDescriptor::TYPE_STRING || field->type() == pb::FieldDescriptor::TYPE_BYTES) {
            if (field->is_required()) {
                o << b << "if (const auto& text = " << get << ")\n";
            } else {
                std::string def =
                    field->type() == pb::FieldDescriptor::TYPE_STRING ? field->default_value_string() : "";
                if (!def.empty())
                    Die(field->full_name() + ": only the empty text is a default");
                o << b << "if (const auto& text = " << get << "; text && !text->empty())\n";
            }
            o << b << "    writer." << WriteCall(field) << "(" << tag << ", *text);\n";
            return;
        }
        if (field->is_optional()) {
            if (KeepsPresence(field))
                o << b << "if (" << present << ")\n";
            else if (field->type() == pb::FieldDescriptor::TYPE_BOOL)
                o << b << "if (" << get << (field->default_value_bool() ? " != true)\n" : ")\n");
            else
                o << b << "if (" << get << " != " << StartingValue(field) << ")\n";
            o << b << "    ";
        } else {
            o << b;
        }
        o << "writer." << WriteCall(field) << "(" << tag << ", " << get << ");\n";
    }

    void ReadField(const pb::FieldDescriptor* field, const std::string& c)
    {
        std::ostringstream& o = m_Out;
        const std::string ref = "value." + field->name() + "()";
        bool isMessage = field->type() == pb::FieldDescriptor::TYPE_MESSAGE;
        bool isText = field->type() == pb::FieldDescriptor::TYPE_STRING;
        bool isBytes = field->type() == pb::FieldDescriptor::TYPE_BYTES;
        std::uint32_t tag = Tag(field, WireTypeOf(field));
        if (field->is_repeated()) {
            o << c << "case " << Hex(tag) << ": {\n";
            o << c << "    auto& list = " << ref << ";\n";
            if (isText)
                o << c << "    static ProtoReader::TextField field(\"" << field->full_name() << "\");\n";
            o << c << "    do {\n";
            if (isMessage) {
                o << c << "        auto& element = list.emplace_back();\n";
                o << c << "        const ProtoReader::SubItemToken token = reader.StartSubItem();\n";
                o << c << "        Read(element, reader);\n";
                o << c << "        reader.EndSubItem(token);\n";
            } else if (isText) {
                o << c << "        reader.ReadString(list.emplace_back(), field);\n";
            } else if (isBytes) {
                o << c << "        std::optional<std::vector<std::uint8_t>> bytes;\n";
                o << c << "        reader.AppendBytes(bytes);\n";
                o << c << "        list.push_back(std::move(*bytes));\n";
            } else {
                o << c << "        list.push_back(" << ReadCall(field) << ");\n";
            }
            o << c << "    } while (reader.TryReadTag(" << Hex(tag) << "));\n";
            o << c << "    break;\n" << c << "}\n";
            if (!isMessage && !isText && !isBytes) {
                if (field->type() == pb::FieldDescriptor::TYPE_ENUM)
                    Die(field->full_name() + ": lists of enumerations are not used by this protocol");
                o << c << "case " << Hex(Tag(field, 2)) << ":\n";
                o << c << "    reader.ReadPacked(" << ref << ");\n" << c << "    break;\n";
            }
            return;
        }
        o << c << "case " << Hex(tag) << ":";
        if (isMessage) {
            o << " {\n";
            o << c << "    auto& sub = " << ref << ";\n";
            o << c << "    if (!sub)\n" << c << "        sub.emplace();\n";
            o << c << "    const ProtoReader::SubItemToken token = reader.StartSubItem();\n";
            o << c << "    Read(*sub, reader);\n";
            o << c << "    reader.EndSubItem(token);\n";
            o << c << "    break;\n" << c << "}\n";
        } else if (isText) {
            o << " {\n";
            o << c << "    static ProtoReader::TextField field(\"" << field->full_name() << "\");\n";
            o << c << "    reader.ReadString(" << ref << ", field);\n";
            o << c << "    break;\n" << c << "}\n";
        } else if (isBytes) {
            o << "\n" << c << "    reader.AppendBytes(" << ref << ");\n" << c << "    break;\n";
        } else {
            o << "\n"
              << c << "    value.set_" << field->name() << "(" << ReadCall(field) << ");\n"
              << c << "    break;\n";
        }
    }

    std::ostringstream& m_Out;
    std::string m_Prefix;
    std::string m_Scope;
};

// A record whose routines every translation unit may inline: no
// sub-messages, and carried by some other message.
std::set<const pb::Descriptor*> InlineRecords(const Model& model)
{
    std::set<const pb::Descriptor*> carried;
    for (const Type& type : model.types)
        if (type.message)
            for (int i = 0; i < type.message->field_count(); ++i)
                if (type.message->field(i)->message_type())
                    carried.insert(type.message->field(i)->message_type());
    std::set<const pb::Descriptor*> result;
    for (const pb::Descriptor* message : carried) {
        bool leaf = message->field_count() <= 8;
        for (int i = 0; i < message->field_count(); ++i)
            if (message->field(i)->message_type() || message->field(i)->is_repeated())
                leaf = false;
        if (leaf)
            result.insert(message);
    }
    return result;
}

// The codec's enumeration entry points serve exactly one enumeration.
const Type& TheEnumeration(const Model& model)
{
    const Type* found = nullptr;
    for (const Type& type : model.types) {
        if (!type.enumeration)
            continue;
        if (found)
            Die("the codec serves one enumeration; the schema has " + found->fullName + " and " + type.fullName);
        found = &type;
    }
    if (!found)
        Die("the codec serves one enumeration; the schema has none");
    return *found;
}

void GenerateCodec(const Model& model, const std::filesystem::path& out, int chunks)
{
    std::set<const pb::Descriptor*> inlined = InlineRecords(model);
    std::vector<const pb::EnumDescriptor*> enums;
    for (const Type& type : model.types)
        if (type.enumeration)
            enums.push_back(type.enumeration);

    std::ostringstream h;
    h << "#pragma once\n" << kGeneratedNote;
    h << "// The writer and the reader of every message type.\n\n";
    h << "#include <cstdint>\n#include <memory>\n#include <string>\n#include <typeinfo>\n\n";
    h << "#include \"ClientProtoBuf/MerrowgateMessages.h\"\n";
    h << "#include \"ProtobufSerializer/ProtoException.h\"\n";
    h << "#include \"ProtobufSerializer/ProtoReader.h\"\n";
    h << "#include \"ProtobufSerializer/ProtoWriter.h\"\n";
    h << "#include \"ProtobufSerializer/ProtobufSerializer.h\"\n\n";
    h << "struct ProtobufSerializer::Routines {\n";
    h << "    template <class T>\n    static void WriteExtension(const T& value, ProtoWriter& writer)\n    {\n"
         "        if (const ::ExtensionBuffer* kept = value.GetExtensionObject())\n"
         "            writer.WriteRaw(kept->Bytes());\n    }\n\n";
    for (const pb::EnumDescriptor* e : enums) {
        std::string id = Ident(e->full_name());
        h << "    static std::int32_t EnumToWire_" << id << "(" << CppName(e) << " value)\n    {\n";
        h << "        switch (value) {\n";
        for (int v = 0; v < e->value_count(); ++v)
            h << "        case " << CppName(e) << "::" << e->value(v)->name() << ":\n";
        h << "            return static_cast<std::int32_t>(value);\n        }\n";
        h << "        throw ProtoEnumMappingException(\"No wire-value is mapped to the enum " << e->full_name()
          << " value \" + std::to_string(static_cast<std::int32_t>(value)));\n    }\n";
        h << "    static " << CppName(e) << " EnumFromWire_" << id << "(std::int32_t number)\n    {\n";
        h << "        switch (number) {\n";
        std::set<int> seen;
        for (int v = 0; v < e->value_count(); ++v)
            if (seen.insert(e->value(v)->number()).second)
                h << "        case " << e->value(v)->number() << ":\n";
        h << "            return static_cast<" << CppName(e) << ">(number);\n        }\n";
        h << "        throw ProtoEnumMappingException(\"No " << e->full_name()
          << " enum is mapped to the wire-value \" + std::to_string(number));\n    }\n\n";
    }
    for (const Type& type : model.types) {
        if (!type.message || inlined.count(type.message))
            continue;
        h << "    static void Write(const " << CppName(type.message) << "& value, ProtoWriter& writer);\n";
        h << "    static void Read(" << CppName(type.message) << "& value, ProtoReader& reader);\n";
    }
    h << "\n    // Records small enough to be written and read in place.\n";
    {
        CodecWriter inlineWriter(h, "static ", "");
        for (const Type& type : model.types) {
            if (!type.message || !inlined.count(type.message))
                continue;
            inlineWriter.Write(type.message, "    ");
            inlineWriter.Read(type.message, "    ");
        }
    }
    h << "\n    // What the key table calls, per key: one set of plain functions each,\n"
         "    // defined beside the type's routines.\n";
    for (const Type& type : model.types) {
        if (!type.message)
            continue;
        std::string k = std::to_string(type.key);
        h << "    static void WriteEntry" << k << "(const IExtensible& value, ProtoWriter& writer);\n";
        h << "    static void ReadEntry" << k << "(IExtensible& value, ProtoReader& reader);\n";
        h << "    static std::unique_ptr<IExtensible> CreateEntry" << k << "();\n";
        h << "    static bool IsInstanceEntry" << k << "(const IExtensible& value);\n";
    }
    h << "};\n";
    WriteIfChanged(out / "ProtobufSerializer" / "ProtobufSerializerRoutines.h", h.str());

    // Spread the routines over the chunks, keeping a message with the
    // messages it carries (so that calls between them can be inlined).
    std::vector<const pb::Descriptor*> messages;
    for (const Type& type : model.types)
        if (type.message && !inlined.count(type.message))
            messages.push_back(type.message);
    std::map<const pb::Descriptor*, const pb::Descriptor*> parent;
    std::function<const pb::Descriptor*(const pb::Descriptor*)> find = [&](const pb::Descriptor* m) {
        auto it = parent.find(m);
        if (it == parent.end() || it->second == m)
            return m;
        return it->second = find(it->second);
    };
    for (const pb::Descriptor* m : messages)
        parent[m] = m;
    for (const pb::Descriptor* m : messages)
        for (int i = 0; i < m->field_count(); ++i) {
            const pb::Descriptor* sub = m->field(i)->message_type();
            if (sub && parent.count(sub))
                parent[find(sub)] = find(m);
        }
    std::map<const pb::Descriptor*, std::vector<const pb::Descriptor*>> groups;
    for (const pb::Descriptor* m : messages)
        groups[find(m)].push_back(m);
    std::vector<std::vector<const pb::Descriptor*>> ordered;
    for (const pb::Descriptor* m : messages)
        if (find(m) == m)
            ordered.push_back(groups[m]);
    auto weight = [](const std::vector<const pb::Descriptor*>& g) {
        int w = 0;
        for (const pb::Descriptor* m : g)
            w += 2 + m->field_count();
        return w;
    };
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const auto& a, const auto& b) { return weight(a) > weight(b); });
    std::vector<std::vector<const pb::Descriptor*>> chunkMessages{std::size_t(chunks)};
    std::vector<int> load(std::size_t(chunks), 0);
    for (const auto& group : ordered) {
        std::size_t best = std::size_t(std::min_element(load.begin(), load.end()) - load.begin());
        load[best] += weight(group);
        for (const pb::Descriptor* m : group)
            chunkMessages[best].push_back(m);
    }
    for (int i = 0; i < chunks; ++i) {
        std::vector<const pb::Descriptor*>& list = chunkMessages[std::size_t(i)];
        std::sort(list.begin(), list.end(), [&](const pb::Descriptor* a, const pb::Descriptor* b) {
            return model.keyOf.at(a->full_name()) < model.keyOf.at(b->full_name());
        });
        std::ostringstream cpp;
        cpp << kGeneratedNote << "#include \"ProtobufSerializer/ProtobufSerializerRoutines.h\"\n\n";
        CodecWriter writer(cpp, "", "ProtobufSerializer::Routines::");
        for (const pb::Descriptor* m : list) {
            writer.Write(m, "");
            cpp << "\n";
            writer.Read(m, "");
            cpp << "\n";
        }
        std::vector<const pb::Descriptor*> entries = list;
        for (const Type& type : model.types)
            if (type.message && inlined.count(type.message) && type.key % chunks == i)
                entries.push_back(type.message);
        for (const pb::Descriptor* m : entries) {
            std::string k = std::to_string(model.keyOf.at(m->full_name()));
            std::string name = CppName(m);
            cpp << "void ProtobufSerializer::Routines::WriteEntry" << k
                << "(const IExtensible& value, ProtoWriter& writer)\n{\n"
                << "    Write(static_cast<const " << name << "&>(value), writer);\n}\n\n";
            cpp << "void ProtobufSerializer::Routines::ReadEntry" << k
                << "(IExtensible& value, ProtoReader& reader)\n{\n"
                << "    Read(static_cast<" << name << "&>(value), reader);\n}\n\n";
            cpp << "std::unique_ptr<IExtensible> ProtobufSerializer::Routines::CreateEntry" << k << "()\n{\n"
                << "    return std::make_unique<" << name << ">();\n}\n\n";
            cpp << "bool ProtobufSerializer::Routines::IsInstanceEntry" << k << "(const IExtensible& value)\n{\n"
                << "    return dynamic_cast<const " << name << "*>(&value) != nullptr;\n}\n\n";
        }
        WriteIfChanged(out / "ProtobufSerializer" / ("CodecRoutines" + std::to_string(i) + ".cpp"), cpp.str());
    }

    // The size of the key table and the key of the enumeration, for the
    // codec's own header.
    const Type& enumType = TheEnumeration(model);
    std::ostringstream keys;
    keys << "#pragma once\n" << kGeneratedNote;
    keys << "// The number of protocol types and the codec's one enumeration.\n\n";
    keys << "#include \"ClientProtoBuf/" << FileBase(enumType.enumeration->file()) << ".h\"\n\n";
    keys << "struct ProtobufSerializerKeys {\n";
    keys << "    static constexpr int TypeCount = " << model.types.size() << ";\n";
    keys << "    static constexpr int EnumKey = " << enumType.key << ";\n";
    keys << "    using Enumeration = " << CppName(enumType.enumeration) << ";\n";
    keys << "};\n";
    WriteIfChanged(out / "ProtobufSerializer" / "ProtobufSerializerKeys.h", keys.str());

    // The key table.
    std::ostringstream table;
    table << kGeneratedNote << "#include \"ProtobufSerializer/ProtobufSerializerRoutines.h\"\n\n";
    table << "// Constant-initialised, so that the codec also serves static initialisers.\n";
    table << "constinit const ProtobufSerializer::KeyEntry "
             "ProtobufSerializer::s_KeyTable[ProtobufSerializer::KnownTypeCount] = {\n";
    for (const Type& type : model.types) {
        std::string name = type.message ? CppName(type.message) : CppName(type.enumeration);
        table << "    // " << type.key << "\n";
        if (type.message)
            table << "    {&typeid(" << name << "), \"" << type.fullName << "\", &Routines::WriteEntry" << type.key
                  << ", &Routines::ReadEntry" << type.key << ", &Routines::CreateEntry" << type.key
                  << ", &Routines::IsInstanceEntry" << type.key << "},\n";
        else
            table << "    {&typeid(" << name << "), \"" << type.fullName
                  << "\", nullptr, nullptr, nullptr, nullptr},\n";
    }
    table << "};\n\n";
    std::string enumId = Ident(enumType.enumeration->full_name());
    table << "void ProtobufSerializer::WriteEnum(RetType value, ProtoWriter& writer)\n{\n";
    table << "    writer.WriteTag(MakeTag(1, WireType::Varint));\n";
    table << "    writer.WriteVarint(static_cast<std::uint64_t>(static_cast<std::int64_t>(Routines::EnumToWire_"
          << enumId << "(value))));\n}\n\n";
    table << "ProtobufSerializer::RetType ProtobufSerializer::ReadEnum(ProtoReader& reader)\n{\n";
    table << "    return Routines::EnumFromWire_" << enumId << "(reader.ReadInt32());\n}\n";
    WriteIfChanged(out / "ProtobufSerializer" / "ProtobufSerializerKeyTable.cpp", table.str());
}

// ----------------------------------------------------------------- bridge

std::string ReflectionGetter(const pb::FieldDescriptor* field, bool repeated)
{
    std::string prefix = repeated ? "GetRepeated" : "Get";
    switch (field->type()) {
    case pb::FieldDescriptor::TYPE_INT32:
        return prefix + "Int32";
    case pb::FieldDescriptor::TYPE_INT64:
        return prefix + "Int64";
    case pb::FieldDescriptor::TYPE_UINT32:
        return prefix + "UInt32";
    case pb::FieldDescriptor::TYPE_UINT64:
        return prefix + "UInt64";
    case pb::FieldDescriptor::TYPE_BOOL:
        return prefix + "Bool";
    case pb::FieldDescriptor::TYPE_FLOAT:
        return prefix + "Float";
    case pb::FieldDescriptor::TYPE_ENUM:
        return prefix + "EnumValue";
    case pb::FieldDescriptor::TYPE_STRING:
    case pb::FieldDescriptor::TYPE_BYTES:
        return prefix + "String";
    case pb::FieldDescriptor::TYPE_MESSAGE:
        return prefix + "Message";
    default:
        Die("unsupported");
    }
}

// An expression turning a reflection value `v` into our element value.
std::string FromReflection(const pb::FieldDescriptor* field, const std::string& v)
{
    switch (field->type()) {
    case pb::FieldDescriptor::TYPE_ENUM:
        return "static_cast<" + CppName(field->enum_type()) + ">(" + v + ")";
    case pb::FieldDescriptor::TYPE_BYTES:
        return "ToBytes(" + v + ")";
    default:
        return v;
    }
}

void GenerateBridge(const Model& model, const std::filesystem::path& out, int chunks)
{
    std::ostringstream h;
    h << "#pragma once\n" << kGeneratedNote;
    h << "// Test support: moves values between libprotobuf's reflection and our\n"
         "// message classes, and compares the two field by field.\n\n";
    h << "#include <cstdint>\n#include <cstring>\n#include <optional>\n#include <string>\n#include <vector>\n\n";
    h << "#include <google/protobuf/message.h>\n\n#include \"ClientProtoBuf/MerrowgateMessages.h\"\n\n";
    h << "namespace ReferenceBridge {\n\n";
    h << "// Sets `ours` (an object of the key's type) from the reference message.\n";
    h << "void FromReference(int key, const google::protobuf::Message& reference, IExtensible& ours);\n";
    h << "// Appends one line to `differences` per field whose value differs.\n";
    h << "void Compare(int key, const IExtensible& ours, const google::protobuf::Message& reference, std::string& "
         "differences);\n\n";
    h << "namespace detail {\n";
    h << "std::vector<std::uint8_t> ToBytes(const std::string& text);\n";
    h << "void KeepUnknown(const google::protobuf::Message& reference, IExtensible& ours);\n";
    h << "void CompareUnknown(const IExtensible& ours, const google::protobuf::Message& reference, const std::string& "
         "path, "
         "std::string& differences);\n";
    h << "void Note(std::string& differences, const std::string& path, const std::string& what);\n";
    h << "std::string Show(float value);\nstd::string Show(bool value);\nstd::string Show(const std::string& value);\n";
    h << "std::string Show(const std::vector<std::uint8_t>& value);\n";
    h << "template <class T>\nstd::string Show(T value) { return std::to_string(static_cast<long long>(value)); }\n";
    h << "inline std::string Show(std::uint64_t value) { return std::to_string(value); }\n";
    h << "inline bool Same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }\n";
    h << "template <class T>\nbool Same(const T& a, const T& b) { return a == b; }\n";
    for (const Type& type : model.types) {
        if (!type.message)
            continue;
        h << "void From(const google::protobuf::Message& r, " << CppName(type.message) << "& m);\n";
        h << "void Compare(const " << CppName(type.message)
          << "& m, const google::protobuf::Message& r, const std::string& path, std::string& d);\n";
    }
    h << "}\n\n}\n";
    WriteIfChanged(out / "ReferenceBridge.h", h.str());

    for (int chunk = 0; chunk < chunks; ++chunk) {
        std::ostringstream cpp;
        cpp << kGeneratedNote << "#include \"ReferenceBridge.h\"\n\n";
        cpp << "#include <google/protobuf/descriptor.h>\n\nnamespace ReferenceBridge::detail {\n\n";
        cpp << "namespace pb = google::protobuf;\n\n";
        for (const Type& type : model.types) {
            if (!type.message || type.key % chunks != chunk)
                continue;
            const pb::Descriptor* m = type.message;
            std::vector<const pb::FieldDescriptor*> fields = ClassWriter::SortedFields(m);
            cpp << "void From(const pb::Message& r, " << CppName(m) << "& m)\n{\n";
            cpp << "    const pb::Descriptor* d = r.GetDescriptor();\n    const pb::Reflection* R = "
                   "r.GetReflection();\n";
            if (fields.empty())
                cpp << "    (void)d;\n    (void)R;\n";
            for (const pb::FieldDescriptor* f : fields) {
                cpp << "    {\n        const pb::FieldDescriptor* f = d->FindFieldByNumber(" << f->number() << ");\n";
                std::string get = ReflectionGetter(f, f->is_repeated());
                if (f->is_repeated()) {
                    cpp << "        for (int i = 0, n = R->FieldSize(r, f); i < n; ++i)\n";
                    if (f->type() == pb::FieldDescriptor::TYPE_MESSAGE)
                        cpp << "            From(R->" << get << "(r, f, i), m." << f->name() << "().emplace_back());\n";
                    else
                        cpp << "            m." << f->name() << "().push_back("
                            << FromReflection(f, "R->" + get + "(r, f, i)") << ");\n";
                } else {
                    cpp << "        if (R->HasField(r, f))";
                    if (f->type() == pb::FieldDescriptor::TYPE_MESSAGE)
                        cpp << " {\n            m." << f->name() << "().emplace();\n            From(R->" << get
                            << "(r, f), *m." << f->name() << "());\n        }\n";
                    else if (IsNullable(f))
                        cpp << "\n            m." << f->name() << "() = " << FromReflection(f, "R->" + get + "(r, f)")
                            << ";\n";
                    else
                        cpp << "\n            m.set_" << f->name() << "(" << FromReflection(f, "R->" + get + "(r, f)")
                            << ");\n";
                }
                cpp << "    }\n";
            }
            cpp << "    KeepUnknown(r, m);\n}\n\n";

            cpp << "void Compare(const " << CppName(m)
                << "& m, const pb::Message& r, const std::string& path, std::string& d)\n{\n";
            cpp << "    const pb::Descriptor* desc = r.GetDescriptor();\n    const pb::Reflection* R = "
                   "r.GetReflection();\n";
            if (fields.empty())
                cpp << "    (void)desc;\n    (void)R;\n";
            for (const pb::FieldDescriptor* f : fields) {
                std::string p = "path + \"." + f->name() + "\"";
                cpp << "    {\n        const pb::FieldDescriptor* f = desc->FindFieldByNumber(" << f->number()
                    << ");\n";
                std::string get = ReflectionGetter(f, f->is_repeated());
                if (f->is_repeated()) {
                    cpp << "        const auto& list = m." << f->name() << "();\n";
                    cpp << "        if (int(list.size()) != R->FieldSize(r, f))\n";
                    cpp << "            Note(d, " << p
                        << ", \"has \" + std::to_string(list.size()) + \" elements, the reference \" + "
                           "std::to_string(R->FieldSize(r, f)));\n";
                    cpp << "        else\n            for (int i = 0; i < int(list.size()); ++i)";
                    if (f->type() == pb::FieldDescriptor::TYPE_MESSAGE) {
                        cpp << "\n                Compare(list[std::size_t(i)], R->" << get << "(r, f, i), " << p
                            << " + \"[\" + std::to_string(i) + \"]\", d);\n";
                    } else {
                        cpp << " {\n                const auto expected = "
                            << FromReflection(f, "R->" + get + "(r, f, i)") << ";\n";
                        cpp << "                const auto actual = list[std::size_t(i)];\n";
                        cpp << "                if (!Same(actual, expected))\n";
                        cpp << "                    Note(d, " << p
                            << " + \"[\" + std::to_string(i) + \"]\", Show(actual) + \" instead of \" + "
                               "Show(expected));\n";
                        cpp << "            }\n";
                    }
                } else if (f->type() == pb::FieldDescriptor::TYPE_MESSAGE) {
                    cpp << "        const auto& sub = m." << f->name() << "();\n";
                    cpp << "        if (R->HasField(r, f) != sub.has_value())\n";
                    cpp << "            Note(d, " << p
                        << ", sub ? \"is set, the reference is not\" : \"is null, the reference is set\");\n";
                    cpp << "        else if (sub)\n            Compare(*sub, R->" << get << "(r, f), " << p
                        << ", d);\n";
                } else if (IsNullable(f)) {
                    std::string elem = ScalarType(f);
                    cpp << "        const auto& actual = m." << f->name() << "();\n";
                    cpp << "        std::optional<" << elem << "> expected";
                    if (f->is_optional() && f->type() == pb::FieldDescriptor::TYPE_STRING)
                        cpp << "{std::in_place}";
                    cpp << ";\n        if (R->HasField(r, f))\n            expected = "
                        << FromReflection(f, "R->" + get + "(r, f)") << ";\n";
                    cpp << "        if (actual != expected)\n";
                    cpp << "            Note(d, " << p
                        << ", (actual ? Show(*actual) : std::string(\"null\")) + \" instead of \" + (expected ? "
                           "Show(*expected) : std::string(\"null\")));\n";
                } else {
                    cpp << "        const auto expected = " << FromReflection(f, "R->" + get + "(r, f)") << ";\n";
                    cpp << "        const auto actual = m." << f->name() << "();\n";
                    if (KeepsPresence(f)) {
                        cpp << "        if (R->HasField(r, f) != m.has_" << f->name() << "())\n";
                        cpp << "            Note(d, " << p << ", m.has_" << f->name()
                            << "() ? \"is set, the reference is not\" : \"is not set, the reference is\");\n";
                        cpp << "        else ";
                    } else {
                        cpp << "        ";
                    }
                    cpp << "if (!Same(actual, expected))\n";
                    cpp << "            Note(d, " << p << ", Show(actual) + \" instead of \" + Show(expected));\n";
                }
                cpp << "    }\n";
            }
            cpp << "    CompareUnknown(m, r, path, d);\n}\n\n";
        }
        cpp << "}\n";
        WriteIfChanged(out / ("ReferenceBridge" + std::to_string(chunk) + ".cpp"), cpp.str());
    }

    std::ostringstream dispatch;
    dispatch << kGeneratedNote << "#include \"ReferenceBridge.h\"\n\nnamespace ReferenceBridge {\n\n";
    dispatch << "void FromReference(int key, const google::protobuf::Message& reference, IExtensible& ours)\n{\n";
    dispatch << "    switch (key) {\n";
    for (const Type& type : model.types)
        if (type.message)
            dispatch << "    case " << type.key << ":\n        detail::From(reference, dynamic_cast<"
                     << CppName(type.message) << "&>(ours));\n        return;\n";
    dispatch << "    default:\n        return;\n    }\n}\n\n";
    dispatch << "void Compare(int key, const IExtensible& ours, const google::protobuf::Message& reference, "
                "std::string& differences)\n{\n";
    dispatch << "    switch (key) {\n";
    for (const Type& type : model.types)
        if (type.message)
            dispatch << "    case " << type.key << ":\n        detail::Compare(dynamic_cast<const "
                     << CppName(type.message) << "&>(ours), reference, \"" << type.fullName
                     << "\", differences);\n        return;\n";
    dispatch << "    default:\n        return;\n    }\n}\n\n}\n";
    WriteIfChanged(out / "ReferenceBridgeDispatch.cpp", dispatch.str());
}

}

int main(int argc, char** argv)
{
    if (argc < 4)
        Die("usage: protogen classes|codec|bridge DESCRIPTOR_SET OUT_DIR [CHUNKS]");
    std::string mode = argv[1];
    Model model;
    Load(argv[2], model);
    std::filesystem::path out = argv[3];
    int chunks = argc > 4 ? std::atoi(argv[4]) : 1;
    if (chunks < 1)
        Die("CHUNKS must be at least 1");
    if (mode == "classes")
        GenerateClasses(model, out);
    else if (mode == "codec")
        GenerateCodec(model, out, chunks);
    else if (mode == "bridge")
        GenerateBridge(model, out, chunks);
    else
        Die("unknown mode " + mode);
    return 0;
}
