/*
 * Looks up layers, reads vectors out of table text, moves objects and plays sounds on them. The
 * helpers that take an object do nothing when handed a null one. ConvertVector3D splits its text
 * with SplitKeepingEmpty, parses the first three items and answers a failed read with log lines
 * and a zero vector.
 */
#include "GfxModule/Impact/AbstarctGfxImpactLogic.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Converter.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Physics/CharacterController.h"

namespace {

// Tried in this order at each position; a blank after a comma is an item of its own.
constexpr std::array<std::string_view, 4> kListSplitString{",", " ", ", ", "|"};

// The items between separators, empty ones included: the first ones into
// `first`; the number of all of them.
std::size_t SplitKeepingEmpty(std::string_view text, std::span<std::string_view> first)
{
    // Counts past the span's size too, so the caller can tell too few items from enough while only
    // the first ones are stored.
    std::size_t count = 0;
    auto add = [&](std::string_view item) {
        if (count < first.size())
            first[count] = item;
        ++count;
    };
    std::size_t start = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t matched = 0;
        // The first match wins, so the order decides: in "1, 2" the comma matches alone and the
        // blank after it matches next, which gives "1", "" and "2".
        for (std::string_view separator : kListSplitString) {
            if (text.substr(pos, separator.size()) == separator) {
                matched = separator.size();
                break;
            }
        }
        if (matched == 0) {
            ++pos;
            continue;
        }
        add(text.substr(start, pos - start));
        pos += matched;
        start = pos;
    }
    // The rest after the last separator is an item as well, so an empty text counts as one and
    // "1,2," as three.
    add(text.substr(start));
    return count;
}

}

int ImpactUtility::PlayerIgnoreBlockLayer() { return Engine::LayerMask::NameToLayer("NoBlockPlayer"); }

int ImpactUtility::MonsterIgnoreBlockLayer() { return Engine::LayerMask::NameToLayer("NoBlockMonster"); }

int ImpactUtility::PlayerLayer() { return Engine::LayerMask::NameToLayer("Player"); }

int ImpactUtility::MonsterLayer() { return Engine::LayerMask::NameToLayer("Monster"); }

void ImpactUtility::SetLayer(Engine::GameObject* obj, int layer)
{
    // A layer name the project does not define leaves the object where it is.
    if (obj && layer >= 0)
        obj->SetLayer(layer);
}

float ImpactUtility::RadianToDegree(float dir) { return dir * 180.0f / 3.1415927f; }

Engine::Vector3 ImpactUtility::ConvertVector3D(std::string_view vec)
{
    try {
        std::array<std::string_view, 3> items;
        // Items past the third are ignored: "1|2|3|4" reads as 1, 2, 3.
        if (SplitKeepingEmpty(vec, items) < 3)
            throw ArgumentException("a vector needs three numbers, got \"" + std::string(vec) + "\"");
        std::array<float, 3> values{};
        for (std::size_t i = 0; i < 3; ++i)
            values[i] = Converter::ParseFloat(items[i]);
        return {values[0], values[1], values[2]};
    } catch (const ClientException& e) {
        Boundary::LogCaughtTo([](const std::string& line) { LogicSystem::LogicErrorLog("{0}", line); }, e,
                              "ImpactUtility.ConvertVector3D failed. ex:{0} st:{1}");
        LogSystem::Error("ImpactUtility.ConvertVector3D failed. ex:{0}", ExceptionMessage(e));
        // The caller gets the same value as for a real "0,0,0"; just the log tells the two apart.
        return Engine::Vector3::Zero();
    }
}

void ImpactUtility::MoveObject(Engine::GameObject* obj, const Engine::Vector3& motion)
{
    if (!obj)
        return;
    auto* controller = obj->GetComponent<Engine::CharacterController>();
    // A disabled controller counts as none: the motion then goes straight into the position,
    // without the controller's collision handling.
    if (controller && controller->Enabled()) {
        controller->Move(motion);
        return;
    }
    Engine::Transform& transform = obj->GetTransform();
    transform.SetPosition(transform.Position() + motion);
}

void ImpactUtility::PlaySound(Engine::GameObject* obj, const std::string& sound)
{
    if (!obj)
        return;
    auto* source = obj->GetComponent<Engine::AudioSource>();
    if (!source)
        return;
    auto clip = std::dynamic_pointer_cast<Engine::AudioClip>(ResourceSystem::GetSharedResource(sound));
    // Null for a resource that is missing or is not an audio clip; the source then keeps the clip
    // it had.
    if (!clip)
        return;
    source->SetClip(std::move(clip));
    source->SetDopplerLevel(0.0f);
    source->Play();
}
