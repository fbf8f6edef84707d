#include "Platform/Ui/Text.h"

#include "Platform/Engine/FieldReader.h"

namespace Ui {

void Text::ReadFields(Engine::FieldReader& fields) { fields.Read("text", m_Text); }

}
