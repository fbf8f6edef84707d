/*
 * Ties each corps component type to the text key by which a template asks for it. The includes
 * bring in the types, and the one function then makes the calls in a row, with no condition and
 * nothing kept here. Each key is spelled exactly like its C++ type, but it is a plain string:
 * renaming a class leaves the key as it was, and a changed key no longer matches templates that
 * use the old one.
 */
#include "frontend/corps/CorpsComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/corps/Claimer.h"
#include "frontend/corps/CorpItem.h"
#include "frontend/corps/CorpsClaimerUI.h"
#include "frontend/corps/CorpsFightUI.h"
#include "frontend/corps/CorpsIdentifier.h"
#include "frontend/corps/CorpsMallManager.h"
#include "frontend/corps/CorpsManager.h"
#include "frontend/corps/CorpsMember.h"
#include "frontend/corps/NewCorpsAltarManager.h"
#include "frontend/corps/NewCorpsAltarPropertyManager.h"
#include "frontend/corps/NewCorpsApplyManager.h"
#include "frontend/corps/NewCorpsBaseManager.h"
#include "frontend/corps/NewCorpsChangeDialogManager.h"
#include "frontend/corps/NewCorpsDialogManager.h"
#include "frontend/corps/NewCorpsEventListner.h"
#include "frontend/corps/NewCorpsFightVictory.h"
#include "frontend/corps/NewCorpsMagicManager.h"
#include "frontend/corps/NewCorpsMapManager.h"
#include "frontend/corps/NewCorpsMemberOptionManager.h"
#include "frontend/corps/NewCorpsMembersManager.h"
#include "frontend/corps/NewCorpsMultiPveStatistics.h"
#include "frontend/corps/NewCorpsMultiTrainingManager.h"
#include "frontend/corps/NewCorpsRoomItem.h"
#include "frontend/corps/NewCorpsSingleTrainingManager.h"
#include "frontend/corps/NewCorpsStatistics.h"
#include "frontend/corps/NewCorpsTavernManager.h"
#include "frontend/corps/NewCorpsTrainingDetailManager.h"
#include "frontend/corps/NewCorpsTrainingManager.h"
#include "frontend/corps/NewCorpsTrainingRankItem.h"
#include "frontend/corps/NewCorpsTrainingStatistics.h"
#include "frontend/corps/NewCorpsWarAwardRankItem.h"
#include "frontend/corps/NewCorpsWarRankItem.h"
#include "frontend/corps/NewJoinCorpsManager.h"
#include "frontend/corps/TavernExpShopItem.h"
#include "frontend/corps/TavernExpShopUI.h"
#include "frontend/corps/TavernExpShowUI.h"
#include "frontend/corps/UIVerification.h"
#include "frontend/corps/Wine.h"

void RegisterCorpsComponents()
{
    // A new component needs both a line here and its header above, since the type argument must be
    // declared at this point.
    Engine::ComponentRegistry::Register<UIVerification>("UIVerification");
    Engine::ComponentRegistry::Register<NewCorpsDialogManager>("NewCorpsDialogManager");
    Engine::ComponentRegistry::Register<NewCorpsChangeDialogManager>("NewCorpsChangeDialogManager");
    // This key and the next differ only by one extra letter, and they stand for two separate
    // types. Merging them as a typing slip would leave one type unregistered.
    Engine::ComponentRegistry::Register<NewCorpsMemberOptionManager>("NewCorpsMemberOptionManager");
    Engine::ComponentRegistry::Register<NewCorpsMemeberOptionManager>("NewCorpsMemeberOptionManager");
    Engine::ComponentRegistry::Register<NewCorpsMembersManager>("NewCorpsMembersManager");
    // The key keeps the spelling of the type, Listner; changing the string alone would part it
    // from templates that use this spelling.
    Engine::ComponentRegistry::Register<NewCorpsEventListner>("NewCorpsEventListner");
    // No header above carries this type's name, so its declaration comes in through one of the
    // others; removing an include that looks unused can break this line.
    Engine::ComponentRegistry::Register<NewCorpsMemberListManager>("NewCorpsMemberListManager");
    // The corps battle, training, tavern, older corps window and badges.
    Engine::ComponentRegistry::Register<CorpsIdentifier>("CorpsIdentifier");
    Engine::ComponentRegistry::Register<Wine>("Wine");
    Engine::ComponentRegistry::Register<NewCorpsFightVictory>("NewCorpsFightVictory");
    Engine::ComponentRegistry::Register<CorpsFightUI>("CorpsFightUI");
    Engine::ComponentRegistry::Register<NewCorpsRoomItem>("NewCorpsRoomItem");
    // CorpsFightUI looks for this component on every ranking row it creates, and a row without it
    // is left unfilled.
    Engine::ComponentRegistry::Register<NewCorpsWarRankItem>("NewCorpsWarRankItem");
    // Sought on the award rows already in the corps battle window, which are filled in place
    // rather than created.
    Engine::ComponentRegistry::Register<NewCorpsWarAwardRankItem>("NewCorpsWarAwardRankItem");
    Engine::ComponentRegistry::Register<NewCorpsTavernManager>("NewCorpsTavernManager");
    // TavernExpShowUI and the TavernExpShopUI after it differ by a single letter, so check key and
    // type together when editing either.
    Engine::ComponentRegistry::Register<TavernExpShowUI>("TavernExpShowUI");
    Engine::ComponentRegistry::Register<TavernExpShopUI>("TavernExpShopUI");
    Engine::ComponentRegistry::Register<TavernExpShopItem>("TavernExpShopItem");
    Engine::ComponentRegistry::Register<NewCorpsTrainingManager>("NewCorpsTrainingManager");
    Engine::ComponentRegistry::Register<NewCorpsSingleTrainingManager>("NewCorpsSingleTrainingManager");
    Engine::ComponentRegistry::Register<NewCorpsMultiTrainingManager>("NewCorpsMultiTrainingManager");
    Engine::ComponentRegistry::Register<NewCorpsTrainingDetailManager>("NewCorpsTrainingDetailManager");
    Engine::ComponentRegistry::Register<NewCorpsTrainingRankItem>("NewCorpsTrainingRankItem");
    Engine::ComponentRegistry::Register<NewCorpsTrainingStatistics>("NewCorpsTrainingStatistics");
    Engine::ComponentRegistry::Register<NewCorpsMultiPveStatistics>("NewCorpsMultiPveStatistics");
    Engine::ComponentRegistry::Register<CorpsManager>("CorpsManager");
    Engine::ComponentRegistry::Register<CorpsMember>("CorpsMember");
    Engine::ComponentRegistry::Register<CorpItem>("CorpItem");
    Engine::ComponentRegistry::Register<CorpsClaimerUI>("CorpsClaimerUI");
    // CorpsClaimerUI::AddRow fetches this component from a new row to hand it the applicant's
    // record; without it the row still gets its labels.
    Engine::ComponentRegistry::Register<Claimer>("Claimer");
    Engine::ComponentRegistry::Register<CorpsMallManager>("CorpsMallManager");
    Engine::ComponentRegistry::Register<NewCorpsMapManager>("NewCorpsMapManager");
    Engine::ComponentRegistry::Register<NewCorpsBaseManager>("NewCorpsBaseManager");
    Engine::ComponentRegistry::Register<NewCorpsApplyManager>("NewCorpsApplyManager");
    // Like NewCorpsInfoListManager and NewCorpsMagicToggle further down, declared in a header
    // named after another type.
    Engine::ComponentRegistry::Register<NewCorpsApplyListManager>("NewCorpsApplyListManager");
    Engine::ComponentRegistry::Register<NewJoinCorpsManager>("NewJoinCorpsManager");
    Engine::ComponentRegistry::Register<NewCorpsInfoListManager>("NewCorpsInfoListManager");
    Engine::ComponentRegistry::Register<NewCorpsMagicManager>("NewCorpsMagicManager");
    Engine::ComponentRegistry::Register<NewCorpsMagicToggle>("NewCorpsMagicToggle");
    Engine::ComponentRegistry::Register<NewCorpsAltarManager>("NewCorpsAltarManager");
    Engine::ComponentRegistry::Register<NewCorpsAltarPropertyManager>("NewCorpsAltarPropertyManager");
}
