// An independent check of the codec against libprotobuf: descriptors built
// from the same schema (DescriptorPool, DynamicMessage), random values of
// every type encoded by our codec and parsed by libprotobuf, and encoded by
// libprotobuf and decoded by our codec, compared field by field.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/util/field_comparator.h>
#include <google/protobuf/util/message_differencer.h>

#include "CodecTestSupport.h"
#include "ReferenceBridge.h"

namespace pb = google::protobuf;
using namespace CodecTest;

namespace ReferenceBridge::detail {

// Runs our codec against libprotobuf on random messages, with neither side's output taken from the
// other. Reference loads the schema descriptors and creates dynamic messages, which RandomValues
// fills through reflection. In each round the bridge copies such a message into our object, which
// our codec encodes and libprotobuf parses; then libprotobuf encodes the original and our codec
// decodes it. The functions in the detail namespace convert bytes, carry unknown fields across and
// collect differences as text, where an empty string means a match. Reference has to outlive the
// messages it creates.
std::vector<std::uint8_t> ToBytes(const std::string& text) { return {text.begin(), text.end()}; }

// Carries fields the schema does not declare into our object as raw wire bytes, by serializing the
// unknown set and appending the result. The early return means that a message without such fields
// never requests an extension object.
void KeepUnknown(const pb::Message& reference, IExtensible& ours)
{
    const pb::UnknownFieldSet& unknown = reference.GetReflection()->GetUnknownFields(reference);
    if (unknown.empty())
        return;
    std::string bytes;
    unknown.SerializeToString(&bytes);
    ours.GetExtensionObject(true)->Append(ToBytes(bytes));
}

// Compares the undeclared fields as serialized bytes, so order and encoding must agree as well as
// the values. No buffer on our side counts as empty and matches an empty unknown set.
void CompareUnknown(const IExtensible& ours, const pb::Message& reference, const std::string& path,
                    std::string& differences)
{
    std::string expected;
    reference.GetReflection()->GetUnknownFields(reference).SerializeToString(&expected);
    // Passing false asks for an existing buffer only, and the result may be null. The cast is
    // needed because the accessor is not const.
    const ExtensionBuffer* kept = const_cast<IExtensible&>(ours).GetExtensionObject(false);
    std::string actual = kept ? std::string(kept->Bytes().begin(), kept->Bytes().end()) : std::string();
    if (actual != expected)
        Note(differences, path + " (kept fields)", ToHex(ToBytes(actual)) + " instead of " + ToHex(ToBytes(expected)));
}

// Adds one line per difference, so a single run can report several fields. Callers detect a match
// by the text staying empty, so nothing may be noted for equal values.
void Note(std::string& differences, const std::string& path, const std::string& what)
{
    differences += path + ": " + what + "\n";
}

// Nine significant digits are enough to tell any two different floats apart. With the stream's
// default of six, 3.1415927f and its neighbour would both print as 3.14159 and the report would
// show no difference.
std::string Show(float value)
{
    std::ostringstream out;
    out.precision(9);
    out << value;
    return out.str();
}
std::string Show(bool value) { return value ? "true" : "false"; }
// The quotes make an empty or blank text visible in a report.
std::string Show(const std::string& value) { return "\"" + value + "\""; }
std::string Show(const std::vector<std::uint8_t>& value) { return "[" + ToHex(value) + "]"; }

}

namespace {

// Owns the descriptors and the factory behind the dynamic messages. Loading failures throw from
// the constructor, so a test cannot go on with a partly filled pool.
class Reference {
public:
    Reference()
    {
        std::ifstream in(PROTOCOL_SCHEMA_DESCRIPTOR, std::ios::binary);
        pb::FileDescriptorSet set;
        if (!in || !set.ParseFromIstream(&in))
            throw std::runtime_error("cannot read " + std::string(PROTOCOL_SCHEMA_DESCRIPTOR));
        // BuildFile resolves imports against files already in the pool, so the set must list a
        // file after those it depends on. It returns null when a file cannot be built.
        for (const pb::FileDescriptorProto& file : set.file())
            if (!m_Pool.BuildFile(file))
                throw std::runtime_error("cannot build " + file.name());
    }
    // Looks the type up by the full name our codec gives for the key, and returns null if the
    // schema has no message of that name. The tests assert on this before they use the result.
    const pb::Descriptor* Find(int key) const
    {
        return m_Pool.FindMessageTypeByName(std::string(ProtobufSerializer::FullName(key)));
    }
    // The prototype belongs to the factory, and the caller owns only the copy that New makes from
    // it.
    std::unique_ptr<pb::Message> New(const pb::Descriptor* type)
    {
        return std::unique_ptr<pb::Message>(m_Factory.GetPrototype(type)->New());
    }

private:
    pb::DescriptorPool m_Pool;
    // Must stay declared after the pool: it is constructed with the pool's address, and members
    // are destroyed in reverse order, so the factory goes before the descriptors it uses.
    pb::DynamicMessageFactory m_Factory{&m_Pool};
};

// Draws all its values from one generator, so a given seed and order of calls gives the same
// messages again. Adding or removing a draw changes every value after it.
class RandomValues {
public:
    explicit RandomValues(std::uint64_t seed)
        : m_Rng(seed)
    { }

    // Fills one message and, through Set and Add, each message nested in it. Repeated fields get 0
    // to 3 elements and a single field is left unset about one time in five, so absent, empty and
    // filled fields all occur.
    void Fill(pb::Message& message)
    {
        const pb::Descriptor* type = message.GetDescriptor();
        const pb::Reflection* r = message.GetReflection();
        for (int i = 0; i < type->field_count(); ++i) {
            const pb::FieldDescriptor* field = type->field(i);
            if (field->is_repeated()) {
                for (int n = int(Below(4)); n > 0; --n)
                    Add(message, r, field);
            } else if (Below(5) != 0) {
                Set(message, r, field);
            }
        }
        // One message in four also gets one to three undeclared fields. Nested messages take the
        // same path, so unknown fields turn up at inner levels too.
        if (Below(4) == 0) {
            // Fields of numbers the type does not declare, above its highest one.
            int highest = 39;
            for (int i = 0; i < type->field_count(); ++i)
                highest = std::max(highest, type->field(i)->number());
            pb::UnknownFieldSet* unknown = r->MutableUnknownFields(&message);
            for (int n = 1 + int(Below(3)); n > 0; --n) {
                int number = highest + 1 + int(Below(20));
                // The cases cover varint, 32-bit, 64-bit and length-delimited values, which a
                // decoder must be able to skip by wire type alone. Groups are not generated.
                switch (Below(4)) {
                case 0:
                    unknown->AddVarint(number, Int64());
                    break;
                case 1:
                    unknown->AddFixed32(number, std::uint32_t(m_Rng()));
                    break;
                case 2:
                    unknown->AddFixed64(number, m_Rng());
                    break;
                default:
                    unknown->AddLengthDelimited(number, Text());
                    break;
                }
            }
        }
    }

private:
    // Returns a value from 0 to n - 1; n must not be 0, as the remainder would be undefined.
    std::uint64_t Below(std::uint64_t n) { return m_Rng() % n; }
    // Half the draws come from the table of edge values, such as 127 and 128, where a varint grows
    // from one byte to two. The other half shift a random number right by 0 to 63 bits, which
    // varies the encoded length: a shift of 60 leaves 0 to 15. The shift is unsigned, so among
    // these only an unshifted number can come out negative.
    std::int64_t Int64()
    {
        static const std::int64_t special[] = {0,
                                               1,
                                               -1,
                                               127,
                                               128,
                                               300,
                                               std::numeric_limits<std::int64_t>::min(),
                                               std::numeric_limits<std::int64_t>::max(),
                                               std::int64_t(1) << 32};
        if (Below(2))
            return special[Below(std::size(special))];
        return std::int64_t(m_Rng() >> Below(64));
    }
    // Half the draws are special values, among them negative zero, infinity, NaN and the smallest
    // denormal, which a uniform draw would hardly ever produce.
    float Float()
    {
        static const float special[] = {0.0f,
                                        -0.0f,
                                        1.0f,
                                        -2.5f,
                                        3.1415927f,
                                        std::numeric_limits<float>::infinity(),
                                        std::numeric_limits<float>::quiet_NaN(),
                                        std::numeric_limits<float>::denorm_min()};
        if (Below(2))
            return special[Below(std::size(special))];
        return std::uniform_real_distribution<float>(-1e6f, 1e6f)(m_Rng);
    }
    // Joins up to four pieces, or none. Each piece is made of complete UTF-8 characters, from one
    // to four bytes long, so any joined text is valid UTF-8 while its byte count differs from its
    // character count.
    std::string Text()
    {
        static const char* pieces[] = {"", "a", "abc", "\xC3\xA9", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80", " ", "Mecha-7"};
        std::string text;
        for (int n = int(Below(5)); n > 0; --n)
            text += pieces[Below(std::size(pieces))];
        return text;
    }

    // Reflection has a separate setter for each C++ type and rejects a mismatch, hence the switch.
    void Set(pb::Message& m, const pb::Reflection* r, const pb::FieldDescriptor* f)
    {
        switch (f->cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_INT32:
            // Narrowing keeps the low 32 bits, so the 64-bit edge values become other useful ones:
            // 1 << 32 turns into 0, and the largest value turns into -1.
            r->SetInt32(&m, f, std::int32_t(Int64()));
            break;
        case pb::FieldDescriptor::CPPTYPE_INT64:
            r->SetInt64(&m, f, Int64());
            break;
        case pb::FieldDescriptor::CPPTYPE_UINT32:
            r->SetUInt32(&m, f, std::uint32_t(Int64()));
            break;
        case pb::FieldDescriptor::CPPTYPE_UINT64:
            r->SetUInt64(&m, f, std::uint64_t(Int64()));
            break;
        case pb::FieldDescriptor::CPPTYPE_BOOL:
            r->SetBool(&m, f, Below(2) == 1);
            break;
        case pb::FieldDescriptor::CPPTYPE_FLOAT:
            r->SetFloat(&m, f, Float());
            break;
        case pb::FieldDescriptor::CPPTYPE_STRING:
            r->SetString(&m, f, Text());
            break;
        case pb::FieldDescriptor::CPPTYPE_ENUM:
            r->SetEnumValue(&m, f, int(Below(2)));
            break;
        case pb::FieldDescriptor::CPPTYPE_MESSAGE:
            // Asking for the mutable message already marks the field as present, even when Fill
            // then sets nothing in it. Empty but present records are therefore among the cases.
            Fill(*r->MutableMessage(&m, f));
            break;
        default:
            // Reached for a C++ type not listed above, such as double. FAIL records the failure
            // and returns from this function only, so Fill carries on with the next field.
            FAIL() << f->full_name();
        }
    }
    // The counterpart of Set for repeated fields: each call appends one element, so zeros and
    // empty texts occur inside lists.
    void Add(pb::Message& m, const pb::Reflection* r, const pb::FieldDescriptor* f)
    {
        switch (f->cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_INT32:
            r->AddInt32(&m, f, std::int32_t(Int64()));
            break;
        case pb::FieldDescriptor::CPPTYPE_INT64:
            r->AddInt64(&m, f, Int64());
            break;
        case pb::FieldDescriptor::CPPTYPE_UINT32:
            r->AddUInt32(&m, f, std::uint32_t(Int64()));
            break;
        case pb::FieldDescriptor::CPPTYPE_UINT64:
            r->AddUInt64(&m, f, std::uint64_t(Int64()));
            break;
        case pb::FieldDescriptor::CPPTYPE_BOOL:
            r->AddBool(&m, f, Below(2) == 1);
            break;
        case pb::FieldDescriptor::CPPTYPE_FLOAT:
            r->AddFloat(&m, f, Float());
            break;
        case pb::FieldDescriptor::CPPTYPE_STRING:
            r->AddString(&m, f, Text());
            break;
        case pb::FieldDescriptor::CPPTYPE_ENUM:
            r->AddEnumValue(&m, f, int(Below(2)));
            break;
        case pb::FieldDescriptor::CPPTYPE_MESSAGE:
            // The element exists before it is filled, so a record left without fields still counts
            // in the list.
            Fill(*r->AddMessage(&m, f));
            break;
        default:
            FAIL() << f->full_name();
        }
    }

    std::mt19937_64 m_Rng;
};

// With the 478 types expected at the end, this makes 19120 messages checked in each direction.
constexpr int RoundsPerType = 40;

}

TEST(CodecReferenceCheck, EveryTypeMatchesLibprotobufBothWays)
{
    Reference reference;
    const ProtobufSerializer& codec = Codec();
    pb::util::DefaultFieldComparator comparator;
    // NaN is not equal to itself, and Float produces it regularly. Without this setting, correctly
    // transferred messages would be reported as different.
    comparator.set_treat_nan_as_equal(true);
    int checkedTypes = 0;
    for (int key = 0; key < ProtobufSerializer::KnownTypeCount; ++key) {
        // The key of an enumeration has no message descriptor, so Find would return null and the
        // assertion below would stop the whole test.
        if (key == 436)
            continue;  // the enumeration, checked inside Msg_RC_ShakeHands_Ret
        const pb::Descriptor* type = reference.Find(key);
        ASSERT_NE(type, nullptr) << ProtobufSerializer::FullName(key);
        ++checkedTypes;
        // Each type has its own seed, so its values do not depend on the types before it. Adding 1
        // keeps key 0 from giving seed 0, and the unsigned product simply wraps. The generator
        // lives across the rounds, so a late round can be repeated only by running the earlier
        // ones first.
        RandomValues random(0x9E3779B97F4A7C15ull * std::uint64_t(key + 1));
        for (int round = 0; round < RoundsPerType; ++round) {
            SCOPED_TRACE(std::string(ProtobufSerializer::FullName(key)) + " round " + std::to_string(round));
            std::unique_ptr<pb::Message> original = reference.New(type);
            random.Fill(*original);

            // Ours to libprotobuf.
            ProtoReader empty(std::span<const std::uint8_t>{});
            // Decoding an empty body yields a default object of the right class from the key
            // alone, without naming the class here.
            std::unique_ptr<IExtensible> ours = codec.Deserialize(key, empty);
            ReferenceBridge::FromReference(key, *original, *ours);
            ProtoWriter writer;
            codec.Serialize(key, ours.get(), writer);
            std::unique_ptr<pb::Message> parsed = reference.New(type);
            // The partial form is used because Fill leaves fields unset at random; the strict form
            // would reject a body that lacks a required field.
            ASSERT_TRUE(parsed->ParsePartialFromArray(writer.Data().data(), int(writer.Size())));
            pb::util::MessageDifferencer differencer;
            // Our encoder writes some unset fields as zeros, which libprotobuf then sees as
            // present. EQUIVALENT treats an unset field and one at its default as the same. This
            // mode also passes over unknown fields.
            differencer.set_message_field_comparison(pb::util::MessageDifferencer::EQUIVALENT);
            differencer.set_field_comparator(&comparator);
            std::string report;
            // Must be set before Compare, which fills the report as it finds differences.
            differencer.ReportDifferencesToString(&report);
            EXPECT_TRUE(differencer.Compare(*original, *parsed)) << report;

            // libprotobuf to ours.
            std::string body = original->SerializePartialAsString();
            // The type is taken from the object itself, so typeid gives its actual class and not
            // the base class of the pointer.
            std::unique_ptr<IExtensible> decoded = codec.Decode(typeid(*ours), ReferenceBridge::detail::ToBytes(body));
            ASSERT_NE(decoded, nullptr);
            std::string differences;
            ReferenceBridge::Compare(key, *decoded, *original, differences);
            EXPECT_EQ(differences, "");
        }
    }
    // Guards against types dropping out of the loop unnoticed. One key is skipped, so
    // KnownTypeCount has to be 479; adding a message type means raising this number.
    EXPECT_EQ(checkedTypes, 478);
}

TEST(CodecReferenceCheck, FailedAddFriendResultWithoutFriendIsAcceptedByLibprotobuf)
{
    // A lobby built with libprotobuf from this schema must accept (and send)
    // a failed add-friend result that carries no friend.
    Reference reference;
    const pb::Descriptor* type = reference.Find(Codec().GetKeyImpl(typeid(MerrowgateMessage::Msg_LC_AddFriendResult)));
    ASSERT_NE(type, nullptr);
    std::unique_ptr<pb::Message> parsed = reference.New(type);
    const Bytes body = FromHex("18 05");
    // The strict parse fails if a required field is missing, so success shows that the friend is
    // not required. The body holds only field 3, the result, with the value 5.
    EXPECT_TRUE(parsed->ParseFromArray(body.data(), int(body.size())));
    EXPECT_TRUE(parsed->IsInitialized());
    // Writing the message again must not add an empty friend record.
    EXPECT_EQ(parsed->SerializeAsString(), std::string("\x18\x05"));

    auto ours = Decode<MerrowgateMessage::Msg_LC_AddFriendResult>(body);
    EXPECT_FALSE(ours->m_FriendInfo());
    EXPECT_EQ(ours->m_Result(), 5);
}

TEST(CodecReferenceCheck, BaseValuesSentAtZeroKeepTheirPresenceBothWays)
{
    // The base values tell a value sent at 0 from one left out, as
    // libprotobuf's classes do for the same schema.
    namespace Msg = MerrowgateMessage;
    Reference reference;
    const pb::Descriptor* type = reference.Find(Codec().GetKeyImpl(typeid(Msg::Msg_LC_SyncUserBaseInfo)));
    ASSERT_NE(type, nullptr);
    std::unique_ptr<pb::Message> theirs = reference.New(type);
    const pb::Reflection* r = theirs->GetReflection();
    // Setting a proto field to 0 through reflection still marks it as present, so gold and stamina
    // appear in the body as 10 00 and 18 00.
    r->SetInt32(theirs.get(), type->FindFieldByName("m_Gold"), 0);
    r->SetInt32(theirs.get(), type->FindFieldByName("m_Stamina"), 0);
    r->SetInt32(theirs.get(), type->FindFieldByName("m_Level"), 7);
    const std::string body = theirs->SerializeAsString();
    ASSERT_EQ(ToHex(ReferenceBridge::detail::ToBytes(body)), "10 00 18 00 28 07");

    auto ours = Decode<Msg::Msg_LC_SyncUserBaseInfo>(ReferenceBridge::detail::ToBytes(body));
    EXPECT_TRUE(ours->has_m_Gold());
    EXPECT_TRUE(ours->has_m_Stamina());
    EXPECT_TRUE(ours->has_m_Level());
    EXPECT_EQ(ours->m_Level(), 7);
    // None of these fields is in the body. Their values would read as defaults, so only the
    // presence flags can tell them from gold and stamina.
    for (bool sent : {ours->has_m_Money(), ours->has_m_Exp(), ours->has_m_BagLevel(), ours->has_m_Vip(),
                      ours->has_m_TotalRecharge(), ours->has_m_DailyRecharge()})
        EXPECT_FALSE(sent);
    std::string differences;
    ReferenceBridge::Compare(Codec().GetKeyImpl(typeid(*ours)), *ours, *theirs, differences);
    EXPECT_EQ(differences, "");

    // Ours written: the same bytes, and libprotobuf sees the same fields set.
    const Bytes written = Encode(*ours);
    EXPECT_EQ(ToHex(written), "10 00 18 00 28 07");
    std::unique_ptr<pb::Message> parsed = reference.New(type);
    ASSERT_TRUE(parsed->ParseFromArray(written.data(), int(written.size())));
    // This compares presence for every declared field, which the EQUIVALENT comparison in the
    // random test does not do. The reflection object belongs to the type, so the one obtained from
    // theirs also serves parsed.
    for (int i = 0; i < type->field_count(); ++i) {
        const pb::FieldDescriptor* f = type->field(i);
        EXPECT_EQ(r->HasField(*parsed, f), r->HasField(*theirs, f)) << f->name();
    }

    // A value cleared again is left out.
    ours->clear_m_Gold();
    EXPECT_FALSE(ours->has_m_Gold());
    EXPECT_EQ(ToHex(Encode(*ours)), "18 00 28 07");
}
