#include "Platform/Ui/Text.h"

#include "Platform/Engine/Assets/FieldReader.h"

namespace Ui {

void Text::ReadFields(Engine::FieldReader& fields) { fields.Read("text", m_Text); }

}
