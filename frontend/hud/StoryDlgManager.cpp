/*
 * Loads the story dialogs and relays their start and end to listeners. Init takes the player's
 * portrait and nickname, clears the dialogs, then reads one configuration row per dialog and calls
 * BuildStoryItems for its steps, which puts these texts in place of "player". The texts are
 * therefore fixed at load time, and a new nickname or hero needs another Init. Look-ups read the
 * resulting map by id, while the listener lists are separate and survive Init.
 */
#include "frontend/hud/StoryDlgManager.h"

#include <algorithm>
#include <cctype>

#include "Client/Lobby/LobbyClient.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/DBC.h"
#include "Common/DataTable/DBCUtil.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Foundation/LogSystem.h"
#include "Platform/Ui/UIMarkup.h"

namespace {

// The search resumes after the inserted text, so a replacement that itself holds the word is not
// scanned again: with "player1" put in at 0, the next search starts at 7. Resuming at 0 would
// never end. what must not be empty, since an empty string is found at every position.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with)
{
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

// Matches are case-sensitive and need no word boundary: "players" becomes the new text plus "s",
// and "Player" stays.
std::string Replaced(std::string text, std::string_view with)
{
    ReplaceAll(text, "player", with);
    return text;
}

}  // namespace

StoryDlgManager& StoryDlgManager::Instance()
{
    static StoryDlgManager s_Instance;
    return s_Instance;
}

std::string_view StoryDlgManager::Trim(std::string_view name)
{
    // isspace is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the cast.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!name.empty() && space(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && space(name.back()))
        name.remove_suffix(1);
    return name;
}

// The first match decides the reason, so "/a" is a rooted path rather than a separator, and "C:\a"
// is a drive. ".." is refused anywhere in the name, even in "a..b". Leading blanks would hide a
// rooted path from the first test, so the name is expected trimmed.
std::string_view StoryDlgManager::RefusedNameReason(std::string_view name)
{
    if (!name.empty() && (name.front() == '/' || name.front() == '\\'))
        return "a rooted path";
    if (name.find(':') != std::string_view::npos)
        return "a drive";
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return "a path separator";
    if (name.find("..") != std::string_view::npos)
        return "\"..\"";
    return {};
}

void StoryDlgManager::Init()
{
    std::optional<StoryDlgPlayer> player;
    // The callback has to run before ReadRole returns, as player is read right after; if it does
    // not run, player stays empty and the old texts are kept.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        player = StoryDlgPlayer{role.m_Nickname, role.m_HeroId};
    });
    Init(player);
}

void StoryDlgManager::Init(const std::optional<StoryDlgPlayer>& player)
{
    // Must come before the rows are read, because BuildStoryItems copies both texts into the
    // items. An unknown hero id leaves herostr as it was.
    if (player) {
        if (const Data_PlayerConfig* config = PlayerConfigProvider::Instance().GetPlayerConfigById(player->HeroId))
            herostr = config->m_Portrait;
        heroname = player->Nickname;
    }
    // Cleared before the table is opened, so a failed load leaves no dialogs, and pointers from
    // GetStoryInfoByID end here.
    m_StoryInfos.clear();

    const std::string path = HomePath::GetAbsolutePath(c_ConfigTable);
    DBC table;
    if (!table.Load(path)) {
        LogSystem::Warn("StoryDlgManager: the dialog table {0} cannot be loaded; no story dialogs", path);
        return;
    }
    for (int i = 0; i < table.RowNum(); ++i) {
        const DBC_Row* row = table.GetRowByIndex(i);
        StoryDlgInfo info;
        info.StoryId = DBCUtil::ExtractNumeric<std::int32_t>(row, "Id", 0);
        info.StoryName = DBCUtil::ExtractString(row, "StoryName", "");
        info.DlgType = static_cast<StoryDlgType>(DBCUtil::ExtractNumeric<std::int32_t>(row, "DlgType", 0));
        info.IntervalTime = DBCUtil::ExtractNumeric<float>(row, "IntervalTime", 1.0f);
        const std::string rowName = std::string(c_ConfigTable) + " line " + std::to_string(row->LineNumber()) +
                                    " (id " + std::to_string(info.StoryId) + ")";
        // A later row of a known id still reads its items, then is dropped.
        info.StoryItems = BuildStoryItems(info.StoryName, rowName);
        if (m_StoryInfos.contains(info.StoryId)) {
            LogSystem::Warn("StoryDlgManager: {0} repeats an earlier dialog id; the first row is kept", rowName);
            continue;
        }
        // Stored even when StoryItems holds no value, so ExistStory can be true for a dialog whose
        // file was refused or not loaded.
        m_StoryInfos.emplace(info.StoryId, std::move(info));
    }
}

std::optional<std::vector<StoryDlgItem>> StoryDlgManager::BuildStoryItems(std::string_view name,
                                                                          std::string_view rowForLog) const
{
    const std::string_view trimmed = Trim(name);
    const std::string_view row = rowForLog.empty() ? std::string_view("a dialog") : rowForLog;
    if (std::string_view reason = RefusedNameReason(trimmed); !reason.empty()) {
        LogSystem::Error("StoryDlgManager: {0} names the dialog file \"{1}\", which holds {2}; it is refused", row,
                         trimmed, reason);
        return std::nullopt;
    }
    const std::string path = HomePath::GetAbsolutePath(std::string(c_DialogFolder) + std::string(trimmed) + ".txt");
    DBC table;
    if (!table.Load(path)) {
        LogSystem::Warn("StoryDlgManager: {0} names the dialog file {1}, which cannot be loaded", row, path);
        return std::nullopt;
    }
    // The nickname is outside text: escaped so that it cannot style or
    // break the line it is put into.
    const std::string nickname = Ui::Markup::Escape(heroname);
    // A table that loads but has no rows gives an empty vector, which differs from the nullopt of
    // a failed load.
    std::vector<StoryDlgItem> items;
    items.reserve(static_cast<std::size_t>(table.RowNum()));
    for (int i = 0; i < table.RowNum(); ++i) {
        const DBC_Row* r = table.GetRowByIndex(i);
        StoryDlgItem& item = items.emplace_back();
        item.Number = DBCUtil::ExtractNumeric<std::int32_t>(r, "Number", 0);
        item.UnitId = DBCUtil::ExtractNumeric<std::int32_t>(r, "UnitId", -1);
        item.IntervalTime = DBCUtil::ExtractNumeric<float>(r, "IntervalTime", 0.0f);
        item.SpeakerName = Replaced(DBCUtil::ExtractString(r, "SpeakerName", ""), nickname);
        item.ImageLeftAtlas = DBCUtil::ExtractString(r, "ImageLeftAtlas", "");
        item.ImageLeft = Replaced(DBCUtil::ExtractString(r, "ImageLeft", ""), herostr);
        // Derived after the replacement: with portrait "hero", "player" becomes "hero" and this
        // "hero_big". An empty cell gives just "_big".
        item.ImageLeftBig = item.ImageLeft + "_big";
        item.ImageLeftSmall = item.ImageLeft + "_small";
        item.ImageRightAtlas = DBCUtil::ExtractString(r, "ImageRightAtlas", "");
        item.ImageRight = Replaced(DBCUtil::ExtractString(r, "ImageRight", ""), herostr);
        item.ImageRightBig = item.ImageRight + "_big";
        item.ImageRightSmall = item.ImageRight + "_small";
        item.Words = Replaced(DBCUtil::ExtractString(r, "Words", ""), nickname);
        item.TextureAnimationPath = DBCUtil::ExtractString(r, "TexturePath", "");
        item.FromOffsetBottom = DBCUtil::ExtractNumeric<float>(r, "FromOffsetBottom", 0.0f);
        item.FromOffsetLeft = DBCUtil::ExtractNumeric<float>(r, "FromOffsetLeft", 0.0f);
        item.ToOffsetBottom = DBCUtil::ExtractNumeric<float>(r, "ToOffsetBottom", 0.0f);
        item.ToOffsetLeft = DBCUtil::ExtractNumeric<float>(r, "ToOffsetLeft", 0.0f);
        item.TweenPosDelay = DBCUtil::ExtractNumeric<float>(r, "TweenPosDelay", 0.0f);
        item.TweenPosDuration = DBCUtil::ExtractNumeric<float>(r, "TweenPosDuration", 0.0f);
        // The fallback for scale and alpha is 1, not 0, as 0 would mean an invisible picture.
        item.FromScale = DBCUtil::ExtractNumeric<float>(r, "FromScale", 1.0f);
        item.ToScale = DBCUtil::ExtractNumeric<float>(r, "ToScale", 1.0f);
        item.TweenScaleDelay = DBCUtil::ExtractNumeric<float>(r, "TweenScaleDelay", 0.0f);
        item.TweenScaleDuration = DBCUtil::ExtractNumeric<float>(r, "TweenScaleDuration", 0.0f);
        item.FromAlpha = DBCUtil::ExtractNumeric<float>(r, "FromAlpha", 1.0f);
        item.ToAlpha = DBCUtil::ExtractNumeric<float>(r, "ToAlpha", 1.0f);
        item.TweenAlphaDelay = DBCUtil::ExtractNumeric<float>(r, "TweenAlphaDelay", 0.0f);
        item.TweenAlphaDuration = DBCUtil::ExtractNumeric<float>(r, "TweenAlphaDuration", 0.0f);
        item.WordDuration = DBCUtil::ExtractNumeric<float>(r, "WordDuration", 0.0f);
    }
    return items;
}

const StoryDlgInfo* StoryDlgManager::GetStoryInfoByID(std::int32_t id) const
{
    // The pointer goes into the map and holds until the next Init or Reset.
    auto found = m_StoryInfos.find(id);
    return found == m_StoryInfos.end() ? nullptr : &found->second;
}

// Equality covers target and method, so the same method on two objects counts as two listeners.
// The target is kept as a bare pointer: it must outlive its registration, which ends with
// ClearListener, and that drops everyone's.
void StoryDlgManager::AddStoryEndListener(StoryEndDelegate listener)
{
    if (listener &&
        std::find(m_StoryEndListeners.begin(), m_StoryEndListeners.end(), listener) == m_StoryEndListeners.end())
        m_StoryEndListeners.push_back(listener);
}

void StoryDlgManager::AddStoryStartListener(StoryStartDelegate listener)
{
    if (listener &&
        std::find(m_StoryStartListeners.begin(), m_StoryStartListeners.end(), listener) == m_StoryStartListeners.end())
        m_StoryStartListeners.push_back(listener);
}

void StoryDlgManager::ClearListener()
{
    m_StoryEndListeners.clear();
    m_StoryStartListeners.clear();
}

void StoryDlgManager::FireStoryStartMsg() const
{
    // A copy: a listener may register or clear listeners while it runs.
    const std::vector<StoryStartDelegate> listeners = m_StoryStartListeners;
    for (const StoryStartDelegate& listener : listeners)
        listener();
}

void StoryDlgManager::FireStoryEndMsg(std::int32_t id) const
{
    // Copied as in FireStoryStartMsg: a listener added during the call waits for the next one, and
    // one cleared meanwhile is still called.
    const std::vector<StoryEndDelegate> listeners = m_StoryEndListeners;
    for (const StoryEndDelegate& listener : listeners)
        listener(id);
}

void StoryDlgManager::Reset()
{
    herostr.clear();
    heroname.clear();
    m_StoryInfos.clear();
    ClearListener();
}
