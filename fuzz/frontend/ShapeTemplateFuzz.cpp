// The drawn-shape recognizer's template file: parsed, every template that
// loads registered (with its mirrored copies and the registration checks),
// and its own points matched as a drawn path.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Platform/Engine/Core/Console.h"
#include "frontend/input/gestures/CustomGestureTemplate.h"
#include "frontend/input/gestures/CustomRegognizer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto templates = CustomGestureTemplates::Parse(text, "fuzz.json");
    if (templates) {
        CustomRegognizer recognizer;
        CustomGesture gesture;
        for (const auto& shape : *templates) {
            recognizer.AddTemplate(shape);
            gesture.RawPoints().clear();
            for (int i = 0; i < shape->PointCount(); ++i)
                gesture.RawPoints().push_back({shape->GetStrokeId(i), shape->GetPosition(i)});
            recognizer.RecognizeCustom(gesture);
            (void)recognizer.CaclSkillTag(gesture);
        }
    }
    Engine::Console::Clear();
    return 0;
}
