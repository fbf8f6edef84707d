/*
 * Presents the slot's states by switching its child widgets on and off. InitMe is the base state:
 * UpdateMe begins with it, and unlock counts on it, since unlock neither shows the cover nor hides
 * marks lit earlier. CurrKind and CurrRuneId carry the state between calls, so PutOutRune can
 * light the kind's mark again without being told the kind.
 */
#include "frontend/bag/RuneSlot.h"

#include <exception>

#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Common/Foundation/LogSystem.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/maincity/UISystemTip.h"

namespace {

// A child the template lacks resolves to null and is skipped, so callers need no check of their
// own.
template <class W>
void Show(Ui::WidgetRef<W>& ref, const Engine::Component& owner, bool shown)
{
    if (W* widget = ref.Resolve(owner))
        widget->GetGameObject().SetActive(shown);
}

}

RuneSlot::RuneSlot()
{
    unlockGo.SetPath("Lock");
    texture.SetPath("Rune");
}

void RuneSlot::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("index", index);
    std::vector<std::string> marks;
    // The marks are replaced as a whole, and only when the template names them.
    if (fields.Read("runes", marks)) {
        runes.clear();
        for (std::string& path : marks) {
            runes.emplace_back();
            runes.back().SetPath(std::move(path));
        }
    }
    line.Read(fields, "line");
    unlockGo.Read(fields, "unlockGo");
    tip.Read(fields, "tip");
    texture.Read(fields, "texture");
}

const char* RuneSlot::LockCoverSprite(int kind)
{
    switch (kind) {
    case 1:
        return "shenqiUI01_sanjiaodi_02";
    case 2:
        return "shenqiUI01_fangdi_02";
    case 3:
        return "shenqiUI01_yuandi_02";
    case 4:
        return "shenqiUI01_lingxingdi_02";
    default:
        return "";
    }
}

void RuneSlot::ShowMark(int kind)
{
    // Kinds count from 1 and entries from 0: kind 3 lights runes[2]. With three marks, kind 4
    // lights nothing.
    if (kind >= 1 && kind <= static_cast<int>(runes.size()))
        Show(runes[static_cast<std::size_t>(kind - 1)], *this, true);
}

bool RuneSlot::IsLocked()
{
    // Asks the cover, not IsUnlock: an open slot without a rune also has IsUnlock false.
    const Ui::UISprite* cover = unlockGo.Resolve(*this);
    return cover && cover->GetGameObject().ActiveSelf();
}

void RuneSlot::InitMe()
{
    IsUnlock = false;
    Show(tip, *this, false);
    CurrKind = 0;
    CurrRuneId = 0;
    for (auto& mark : runes)
        Show(mark, *this, false);
    Show(line, *this, false);
    GetGameObject().SetActive(false);
    Show(unlockGo, *this, true);
}

void RuneSlot::UpdateMe(int kind, int runeID, bool)
{
    InitMe();
    if (kind == 0)
        return;
    GetGameObject().SetActive(true);
    Show(unlockGo, *this, false);
    CurrKind = kind;
    ShowMark(kind);
    if (runeID > 0) {
        InsetRune(runeID);
        return;
    }
    if (Ui::UITexture* picture = texture.Resolve(*this))
        picture->SetMainTexture(nullptr);
    Show(line, *this, false);
    // Only an open, empty slot gets this far, so a filled one never raises the red dot here.
    UISystemTip* tips = UISystemTip::Instance();
    if (tips && tips->CheckRunneSlotByType(kind)) {
        Show(tip, *this, true);
        tips->SetTipsState(TipType::GodEquip, true);
    }
}

void RuneSlot::unlock(int unlocklevel, int type)
{
    GetGameObject().SetActive(true);
    Ui::UISprite* cover = unlockGo.Resolve(*this);
    if (cover)
        if (auto* level = cover->GetGameObject().GetComponentInChildren<Ui::UILabel>(true))
            level->SetText(std::to_string(unlocklevel));
    ShowMark(type);
    if (cover)
        cover->SetSpriteName(LockCoverSprite(type));
}

void RuneSlot::InsetRune(int runeID)
{
    // The state is set before the picture is looked up, so a rune without a row or texture still
    // counts as inset.
    Show(tip, *this, false);
    CurrRuneId = runeID;
    IsUnlock = true;
    Show(line, *this, true);
    try {
        const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(runeID);
        Ui::UITexture* picture = texture.Resolve(*this);
        if (!row || !picture) {
            LogSystem::Debug("RuneSlot: no picture for rune {0}", runeID);
            return;
        }
        picture->SetMainTexture(GamePokeyManager::GetTextureByPicName(row->m_ItemTrueName));
    } catch (const std::exception&) {
        LogSystem::Debug("RuneSlot: no picture for rune {0}", runeID);
    }
}

void RuneSlot::PutOutRune()
{
    CurrRuneId = 0;
    IsUnlock = false;
    Show(line, *this, false);
    ShowMark(CurrKind);
}
