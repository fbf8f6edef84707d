#pragma once
// The one subscriber of "ge_show_dialog" (group "ui").  The topic carries
// two six-value layouts, and the router picks one by the types of the
// values:
//
//   a confirm type first   the hall's (GfxTopics::GeShowDialogHall):
//                          CommonEventHandler::ShowConfirm
//   a text first           the toolkit's (GfxTopics::GeShowDialog):
//                          UIDataCache::HandleDialogMsg, the toolkit dialog
//
// with the values (and the button index the toolkit callback receives) as
// they were published.  A publication that fits neither, of any number of
// values, is one error line naming the types it carried.  It subscribes
// the raw values, whatever their count, so that no publication passes it
// unseen.  Main thread only.

#include <string>

#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"

class DialogRouter {
public:
    enum class Layout { Hall, Toolkit, Neither };

    static DialogRouter& Instance();

    // Subscribes the topic on the graphics channel, the receipts into receipts.
    void Subscribe(ScopedReceipts& receipts);

    // The layout the values fit.
    static Layout LayoutOf(const ObjectArray& values);
    // "ConfirmType, std::string, ..." ("null" for an empty value).
    static std::string DescribeTypes(const ObjectArray& values);

    // One publication: shows its dialog, or logs why none.
    void Route(const ObjectArray& values);
};
