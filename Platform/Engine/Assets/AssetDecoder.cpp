/*
 * Turns file bytes into assets, chosen by extension and requested kind. DecodeAsset first checks
 * the pair with ExtensionServes, then switches on the kind: PNG and WAV data is read only for its
 * sizes, JSON goes through ParseJson into a Descriptor, and templates go to TemplateReader. A
 * failure travels back as a null pointer with a reason in the caller's error string, while a
 * texture that isn't found or an unknown key only logs a warning. Textures named by a material or
 * an atlas come through the context's callback, which may start another load before this one
 * returns.
 */
#include "Platform/Engine/Assets/AssetDecoder.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/TemplateReader.h"
#include "Platform/Engine/Assets/TextAsset.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "Platform/Text/AsciiCase.h"

namespace Engine::Detail {

using nlohmann::json;

namespace {

// Each byte goes through unsigned char first: a plain char may be signed, and 0x80 or more would
// then widen with its upper bits set. Joining by shifts makes the result independent of the
// machine's byte order and of alignment. The caller must know that at + 3 is inside the view, as
// operator[] doesn't check. Bytes 00 00 01 02 give 258.
std::uint32_t BigEndian32(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

// Least significant byte first, as RIFF files store their numbers: 10 00 00 00 in hex gives 16.
// Four bytes from `at` must be readable here too.
std::uint32_t LittleEndian32(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
}

// Both bytes promote to int before the shift, so the high one isn't lost: 00 01 gives 256.
std::uint16_t LittleEndian16(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                  << 8);
}

bool PngSize(std::string_view bytes, int& width, int& height, std::string& error)
{
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then the width at 16 and the height at 20. The length test has to come first, because substr
    // throws when it starts past the end and the reads below are unchecked.
    if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") {
        error = "not a PNG image";
        return false;
    }
    std::uint32_t w = BigEndian32(bytes, 16);
    std::uint32_t h = BigEndian32(bytes, 20);
    // The sizes end up in int, so anything above 0x7fffffff is refused before the casts. On
    // failure width and height keep what the caller had in them.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) {
        error = "a PNG image with a size of " + std::to_string(w) + " x " + std::to_string(h);
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

std::shared_ptr<Asset> DecodeWav(std::string_view bytes, const std::string& name, std::string& error)
{
    // The header is "RIFF", a 4-byte size, then "WAVE". That size isn't read: the walk below is
    // bounded by the bytes really present.
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        error = "not a WAV file";
        return nullptr;
    }
    int channels = 0;
    int frequency = 0;
    int blockAlign = 0;
    // -1 means no data chunk was seen. An empty chunk sets 0, which passes the test after the loop
    // and gives a clip of zero length.
    long long dataSize = -1;
    std::size_t at = 12;
    // Fewer than 8 bytes left can't hold a chunk header, so such a tail ends the walk without an
    // error.
    while (at + 8 <= bytes.size()) {
        std::string_view id = bytes.substr(at, 4);
        std::uint32_t size = LittleEndian32(bytes, at + 4);
        std::size_t body = at + 8;
        // The loop condition guarantees body <= bytes.size(), so this subtraction can't wrap,
        // whereas body + size could where size_t has 32 bits.
        if (size > bytes.size() - body) {
            if (id == "data") {
                // A data chunk cut short still tells the length that is there.
                dataSize = static_cast<long long>(bytes.size() - body);
                break;
            }
            error = "a WAV file whose chunk \"" + std::string(id) + "\" runs past its end";
            return nullptr;
        }
        if (id == "fmt ") {
            // The fields read below end at body + 13. With 16 bytes required here and the chunk
            // known to lie inside the file, those reads stay in range.
            if (size < 16) {
                error = "a WAV file with a short format chunk";
                return nullptr;
            }
            channels = LittleEndian16(bytes, body + 2);
            // A rate above 0x7fffffff turns negative in the cast and is refused by the test after
            // the loop.
            frequency = static_cast<int>(LittleEndian32(bytes, body + 4));
            blockAlign = LittleEndian16(bytes, body + 12);
        } else if (id == "data") {
            dataSize = size;
        }
        // RIFF pads a chunk to an even length without counting the pad byte: a body at 20 with
        // size 5 puts the next chunk at 26.
        at = body + size + (size & 1u);
    }
    if (channels <= 0 || frequency <= 0 || blockAlign <= 0 || dataSize < 0) {
        error = "a WAV file without a usable format and data chunk";
        return nullptr;
    }
    // A PCM block holds one sample for each channel, so this counts samples per channel: 176400
    // bytes in blocks of 4 make 44100, which is 1 second at 44100 Hz. A partial block at the end
    // is dropped. The test above keeps both divisors from being zero.
    long long samples = dataSize / blockAlign;
    return std::make_shared<AudioClip>(name, static_cast<float>(static_cast<double>(samples) / frequency), channels,
                                       frequency, samples);
}

bool ParseJson(std::string_view bytes, json& document, std::string& error)
{
    // Depth is checked on the raw text, before the parser builds a tree from it.
    if (!JsonNestingWithin(bytes, TemplateReader::MaxJsonDepth)) {
        error = "JSON nests too deep";
        return false;
    }
    // The parser reports bad input by throwing; the catch turns that into the false-with-a-reason
    // result used throughout, so no JSON exception leaves from here.
    try {
        document = json::parse(bytes);
    } catch (const json::exception& e) {
        error = std::string("broken JSON: ") + e.what();
        return false;
    }
    // The decoders look up named members, so an array or a bare value at the top is refused once
    // here and they needn't test for it.
    if (!document.is_object()) {
        error = "the JSON must be an object";
        return false;
    }
    return true;
}

// Reads the named members of a descriptor object; unknown keys are warnings.
class Descriptor {
public:
    // The document is handed over by address, so it must outlive the Descriptor. DecodeAsset keeps
    // it in a local declared ahead of its switch.
    Descriptor(const json& document, const std::string& source)
        : m_Reader(&document, source)
    { }

    template <class T>
    bool Read(std::string_view key, T& out)
    {
        return m_Reader.Read(key, out);
    }
    // For members that need a walk of their own, such as arrays and property maps. Callers take
    // null to mean the member isn't there.
    const json* Raw(std::string_view key) { return m_Reader.Raw(key); }
    // Call this last: a key that hasn't been asked for by then is logged as unknown. Many problems
    // may have been collected, but only the first becomes the reason, and the decoders then drop
    // the asset they built.
    bool Finish(std::string& error)
    {
        for (const std::string& key : m_Reader.UnreadFields())
            Console::LogWarning(m_Reader.Context() + ": unknown key \"" + key + "\"");
        if (m_Reader.Errors().empty())
            return true;
        error = m_Reader.Errors().front();
        return false;
    }
    // Records a problem without stopping the decoder, so later entries are still looked at; the
    // verdict falls in Finish.
    void Fail(std::string message) { m_Reader.Fail(std::move(message)); }

private:
    FieldReader m_Reader;
};

std::shared_ptr<Texture> FindTexture(const AssetDecodeContext& context, const std::string& path,
                                     const std::string& source)
{
    // Calling an empty std::function throws, hence the test. Null is a normal result here: the
    // material or atlas is still made without the texture.
    std::shared_ptr<Texture> texture = context.FindTexture ? context.FindTexture(path) : nullptr;
    if (!texture)
        Console::LogWarning(source + ": texture " + path + " not found");
    return texture;
}

std::shared_ptr<Asset> DecodeAtlas(const json& document, const std::string& name, const std::string& source,
                                   const AssetDecodeContext& context, std::string& error)
{
    Descriptor descriptor(document, source);
    std::string texturePath;
    std::shared_ptr<Texture> texture;
    if (descriptor.Read("texture", texturePath) && !texturePath.empty())
        texture = FindTexture(context, texturePath, source);
    auto atlas = std::make_shared<SpriteAtlas>(name, texture);
    if (const json* sprites = descriptor.Raw("sprites")) {
        if (!sprites->is_array()) {
            descriptor.Fail("\"sprites\" must be an array");
        } else {
            for (std::size_t i = 0; i < sprites->size(); ++i) {
                FieldReader entry(&(*sprites)[i], source + ": sprite " + std::to_string(i));
                std::string spriteName;
                Vector4 rect;
                // is_object comes first so that nothing is read from an entry of another type. A
                // bad entry is skipped and the loop goes on, yet its recorded failure makes the
                // whole atlas null in the end.
                if (!(*sprites)[i].is_object() || !entry.Read("name", spriteName) || !entry.Read("rect", rect)) {
                    descriptor.Fail("sprite " + std::to_string(i) + " needs a \"name\" and a \"rect\" of 4 numbers");
                    continue;
                }
                // The rect arrives as a Vector4, so z carries the width and w the height. All
                // sprites share the atlas's one texture, which may be null.
                auto sprite = std::make_shared<Sprite>(spriteName, texture, SpriteRect{rect.x, rect.y, rect.z, rect.w});
                Vector2 pivot{0.5f, 0.5f};
                Vector4 border;
                if (entry.Read("pivot", pivot))
                    sprite->SetPivot(pivot);
                if (entry.Read("border", border))
                    sprite->SetBorder(border);
                // The entry has its own reader, so its errors must be passed on or Finish would
                // never see them.
                for (const std::string& problem : entry.Errors())
                    descriptor.Fail(problem);
                // DecodeAsset sets the source on the atlas alone, so each sprite gets it here,
                // before the move leaves the pointer empty.
                sprite->SetSource(source);
                atlas->AddSprite(std::move(sprite));
            }
        }
    }
    return descriptor.Finish(error) ? atlas : nullptr;
}

// The caller names Value and the compiler deduces Map, so one walk serves all four maps of a
// material. An absent object leaves the map as it was; a member of the wrong type is recorded and
// left out while the rest still go in.
template <class Value, class Map>
void ReadPropertyMap(const json* object, Map& into, const std::string& what, Descriptor& descriptor)
{
    if (!object)
        return;
    if (!object->is_object()) {
        descriptor.Fail("\"" + what + "\" must be an object");
        return;
    }
    for (auto it = object->begin(); it != object->end(); ++it) {
        Value value{};
        std::string expected;
        if (DecodeField(*it, value, expected))
            into[it.key()] = value;
        else
            descriptor.Fail(what + " \"" + it.key() + "\" must be " + expected);
    }
}

std::shared_ptr<Asset> DecodeMaterial(const json& document, const std::string& name, const std::string& source,
                                      const AssetDecodeContext& context, std::string& error)
{
    Descriptor descriptor(document, source);
    auto material = std::make_shared<Material>(name);
    std::string shader;
    if (descriptor.Read("shader", shader))
        material->SetShaderName(shader);
    int queue = -1;
    if (descriptor.Read("renderQueue", queue))
        material->SetRenderQueue(queue);
    ReadPropertyMap<Color>(descriptor.Raw("colors"), material->Colors, "colors", descriptor);
    ReadPropertyMap<float>(descriptor.Raw("floats"), material->Floats, "floats", descriptor);
    ReadPropertyMap<Vector4>(descriptor.Raw("vectors"), material->Vectors, "vectors", descriptor);
    ReadPropertyMap<std::string>(descriptor.Raw("textures"), material->TexturePaths, "textures", descriptor);
    // Runs after TexturePaths is filled. A texture that isn't found keeps its path there but gets
    // no entry in Textures.
    for (const auto& [property, path] : material->TexturePaths)
        if (auto texture = FindTexture(context, path, source))
            material->Textures[property] = std::move(texture);
    return descriptor.Finish(error) ? material : nullptr;
}

std::shared_ptr<Asset> DecodeAnimation(const json& document, const std::string& name, const std::string& source,
                                       std::string& error)
{
    Descriptor descriptor(document, source);
    auto clip = std::make_shared<AnimationClip>(name);
    float length = 0.0f;
    float frameRate = 30.0f;
    std::string wrap;
    // A negative length is raised to zero: -2 becomes 0. Without the key the clip keeps its own
    // default.
    if (descriptor.Read("length", length))
        clip->SetLength(length < 0.0f ? 0.0f : length);
    if (descriptor.Read("frameRate", frameRate))
        clip->SetFrameRate(frameRate);
    if (descriptor.Read("wrapMode", wrap)) {
        static const std::pair<const char*, WrapMode> kModes[] = {{"Default", WrapMode::Default},
                                                                  {"Once", WrapMode::Once},
                                                                  {"Loop", WrapMode::Loop},
                                                                  {"PingPong", WrapMode::PingPong},
                                                                  {"ClampForever", WrapMode::ClampForever}};
        bool known = false;
        // The comparison is exact, so "loop" is refused where "Loop" is known.
        for (const auto& [text, mode] : kModes) {
            if (wrap == text) {
                clip->SetWrap(mode);
                known = true;
            }
        }
        if (!known)
            descriptor.Fail("unknown wrap mode \"" + wrap + "\"");
    }
    if (const json* events = descriptor.Raw("events")) {
        if (!events->is_array()) {
            descriptor.Fail("\"events\" must be an array");
        } else {
            for (std::size_t i = 0; i < events->size(); ++i) {
                const json& entry = (*events)[i];
                AnimationEvent event;
                FieldReader reader(&entry, source + ": event " + std::to_string(i));
                if (!entry.is_object() || !reader.Read("time", event.Time) ||
                    !reader.Read("function", event.Function)) {
                    descriptor.Fail("event " + std::to_string(i) + " needs a \"time\" and a \"function\"");
                    continue;
                }
                if (auto parameter = entry.find("parameter"); parameter != entry.end()) {
                    // is_number is true for integers as well, so the integer test must come first:
                    // 3 goes in as an int, 3.5 as a float.
                    if (parameter->is_number_integer())
                        event.Parameter = parameter->get<int>();
                    else if (parameter->is_number())
                        event.Parameter = parameter->get<float>();
                    else if (parameter->is_string())
                        event.Parameter = parameter->get<std::string>();
                    else
                        descriptor.Fail("event " + std::to_string(i) + ": \"parameter\" must be a number or a string");
                }
                clip->AddEvent(std::move(event));
            }
        }
    }
    return descriptor.Finish(error) ? clip : nullptr;
}

// IsAudio reads this list, and ExtensionServes, NaturalKind and IsSpecial rely on IsAudio, so a
// further audio extension is added here alone.
constexpr std::string_view kAudioExtensions[] = {".wav", ".ogg", ".mp3"};

bool IsAudio(std::string_view extension)
{
    for (std::string_view audio : kAudioExtensions)
        if (extension == audio)
            return true;
    return false;
}

// Must name each extension that another kind or a scene claims. ExtensionServes offers everything
// else as text, so one left out here would load as a text asset too.
bool IsSpecial(std::string_view extension)
{
    return extension == ".prefab" || extension == ".png" || extension == ".texture" || extension == ".atlas" ||
           extension == ".mat" || extension == ".anim" || extension == ".scene" || IsAudio(extension);
}

}

std::string ExtensionOf(std::string_view fileName)
{
    std::size_t slash = fileName.find_last_of('/');
    std::size_t dot = fileName.find_last_of('.');
    // A dot before the last slash belongs to a folder: in "v1.2/readme" the dot is at 2 and the
    // slash at 4, so the result is empty. "Icon.PNG" gives ".png", and "a.tar.gz" gives ".gz".
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    return AsciiCase::ToLower(fileName.substr(dot));
}

// NaturalKind answers TextAsset for ".scene", so code that picks files by natural kind has to ask
// this as well.
bool IsSceneExtension(std::string_view extension) { return extension == ".scene"; }

// Expects the lower-case form ExtensionOf returns; ".PNG" would count as text. A ".png" serves two
// kinds, Texture and Sprite.
bool ExtensionServes(std::string_view extension, AssetKind kind)
{
    switch (kind) {
    case AssetKind::Template:
        return extension == ".prefab";
    case AssetKind::Texture:
        return extension == ".png" || extension == ".texture";
    case AssetKind::Sprite:
        return extension == ".png";
    case AssetKind::SpriteAtlas:
        return extension == ".atlas";
    case AssetKind::Material:
        return extension == ".mat";
    case AssetKind::AudioClip:
        return IsAudio(extension);
    case AssetKind::AnimationClip:
        return extension == ".anim";
    case AssetKind::TextAsset:
        return !IsSpecial(extension);
    }
    return false;
}

// Gives one kind for each extension, so a ".png" comes out as a Texture and a sprite has to be
// asked for by kind.
AssetKind NaturalKind(std::string_view extension)
{
    if (extension == ".prefab")
        return AssetKind::Template;
    if (extension == ".png" || extension == ".texture")
        return AssetKind::Texture;
    if (extension == ".atlas")
        return AssetKind::SpriteAtlas;
    if (extension == ".mat")
        return AssetKind::Material;
    if (extension == ".anim")
        return AssetKind::AnimationClip;
    if (IsAudio(extension))
        return AssetKind::AudioClip;
    return AssetKind::TextAsset;
}

std::shared_ptr<Asset> DecodeAsset(std::string bytes, const std::string& name, const std::string& source,
                                   std::string_view extension, AssetKind kind, const AssetDecodeContext& context,
                                   std::string& error)
{
    // Refusing a wrong pair here lets the cases below rely on the extension: a Texture that isn't
    // ".png" must be ".texture".
    if (!ExtensionServes(extension, kind)) {
        error = "a " + std::string(extension.empty() ? "file without extension" : std::string(extension) + " file") +
                " is not that kind of asset";
        return nullptr;
    }
    std::shared_ptr<Asset> asset;
    // Declared ahead of the switch because a case label can't jump past an initialised variable;
    // the braces around some cases are there for the same reason.
    json document;
    switch (kind) {
    case AssetKind::TextAsset:
        if (bytes.size() > MaxTextAssetSize) {
            error = "a text asset of " + std::to_string(bytes.size()) + " bytes, over the limit of " +
                    std::to_string(MaxTextAssetSize) + " bytes";
            return nullptr;
        }
        // The bytes are given away here, so the size test must come before this and nothing after
        // it may read them.
        asset = std::make_shared<TextAsset>(name, std::move(bytes));
        break;
    case AssetKind::Template: {
        ReadErrors errors;
        asset = TemplateReader::ReadTemplate(bytes, name, source, errors);
        if (!asset)
            error = errors.Summary();
        for (std::size_t i = 1; i < errors.Errors.size(); ++i)
            Console::LogError(errors.Errors[i]);
        break;
    }
    case AssetKind::Texture:
    case AssetKind::Sprite: {
        int width = 0;
        int height = 0;
        // Only ".png" serves a Sprite, so the JSON branch is reached for textures alone.
        if (extension == ".png") {
            if (!PngSize(bytes, width, height, error))
                return nullptr;
        } else {
            if (!ParseJson(bytes, document, error))
                return nullptr;
            Descriptor descriptor(document, source);
            // A size of 0 or below reads without trouble as a number, so it needs the last two
            // tests.
            if (!descriptor.Read("width", width) || !descriptor.Read("height", height) || width <= 0 || height <= 0)
                descriptor.Fail("a texture needs a positive \"width\" and \"height\"");
            if (!descriptor.Finish(error))
                return nullptr;
        }
        auto texture = std::make_shared<Texture>(name, width, height);
        // The last step of this function marks only the asset it returns. For a sprite that isn't
        // the texture, which therefore gets its source here.
        texture->SetSource(source);
        if (kind == AssetKind::Texture)
            asset = texture;
        else
            asset = std::make_shared<Sprite>(
                name, texture, SpriteRect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
        break;
    }
    case AssetKind::SpriteAtlas:
        if (ParseJson(bytes, document, error))
            asset = DecodeAtlas(document, name, source, context, error);
        break;
    case AssetKind::Material:
        if (ParseJson(bytes, document, error))
            asset = DecodeMaterial(document, name, source, context, error);
        break;
    case AssetKind::AudioClip:
        // Only a WAV is measured. An ".ogg" or ".mp3" gets a clip with zero length, channels,
        // frequency and samples, so zeros there mean unmeasured.
        if (extension == ".wav")
            asset = DecodeWav(bytes, name, error);
        else
            asset = std::make_shared<AudioClip>(name, 0.0f, 0, 0, 0);
        break;
    case AssetKind::AnimationClip:
        if (ParseJson(bytes, document, error))
            asset = DecodeAnimation(document, name, source, error);
        break;
    }
    // Cases that failed without returning early arrive here with a null asset and the reason
    // already in error.
    if (asset)
        asset->SetSource(source);
    return asset;
}

}
