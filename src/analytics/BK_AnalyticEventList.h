/*
 * Holds fixed event-name texts as compile-time constants, with no state and no code of its own.
 * The text is what a report would show, and it does not always follow the constant's name, so
 * search by text when matching recorded data.
 */
#pragma once

/// The framework's own event names, none of which this game sends.
struct BK_AnalyticEventList {
    static constexpr const char* GAMEID_MAIN = "MainGame";
    static constexpr const char* SNAPSHOT_TAKEN = "SnapshotTaken";
    static constexpr const char* PAUSE_SCREEN = "PauseScreen";
    static constexpr const char* MORE_GAMES_BTN = "MoreGamesBtn";
    static constexpr const char* TERMS_BTN = "TermsBtn";
    static constexpr const char* PRIVACY_BTN = "PrivacyBtn";
    static constexpr const char* CONTACT_BTN = "ContactBtn";
    // The text is singular although the constant is plural; PARENTS_BTN differs from its text in
    // the same way.
    static constexpr const char* PERMISSIONS_BTN = "PermissionBtn";
    static constexpr const char* RESET_BTN = "ResetBtn";
    static constexpr const char* RATE_BTN = "RateBtn";
    static constexpr const char* INFO_BTN = "InfoBtn";
    static constexpr const char* HELP_BTN = "HelpBtn";
    static constexpr const char* PARENTS_BTN = "ParentBtn";
    static constexpr const char* EXIT_BTN = "ExitBtn";
    static constexpr const char* GAME_START = "GameStart";
    static constexpr const char* GAME_END = "GameEnd";
    static constexpr const char* SCENE_PARENTSAREA = "ParentsArea";
    static constexpr const char* GAME_HELPREQUESTED = "HelpRequested";
};
