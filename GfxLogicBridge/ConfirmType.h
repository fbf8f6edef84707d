#pragma once
// The kinds of the hall's confirm window, carried by the hall layout of
// "ge_show_dialog" (GfxTopics::GeShowDialogHall).

enum class ConfirmType : int { SureCancel = 1, Sure = 2, SureClose = 3, SureCancelClose = 4 };
