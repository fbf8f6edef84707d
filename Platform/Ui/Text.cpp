#include "Platform/Ui/Text.h"

#include "Platform/Engine/Core/FieldReader.h"

namespace Ui {

void Text::ReadFields(Engine::FieldReader& fields) { fields.Read("text", m_Text); }

}
