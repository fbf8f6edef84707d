#pragma once
// The bag windows' dialogs: "ge_show_dialog" in its toolkit layout (message,
// the first button's caption, the second's and third's or none, the callback
// with the pressed index, on the main thread), and the names of the result
// codes a failure dialog shows.

#include <any>
#include <cstdint>
#include <string>

#include "Common/Foundation/Delegate.h"

enum class GeneralOperationResult : int;

namespace BagDialogs {

void Show(const std::string& message, const std::string& first, std::any second = {}, std::any third = {},
          MyAction<std::int32_t> callback = {});
// "LC_Failure_Unknown" for 8; the number for a code without a name.
std::string ResultName(GeneralOperationResult result);

}
