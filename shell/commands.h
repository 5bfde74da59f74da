// Command numbers of the shell's own commands.
#pragma once

namespace shell {

// Gives the shell's commands the numbers under which the command table files their handlers. They
// need not be consecutive, but no two may be equal, since the table is searched by number.
inline constexpr int CMD_NEW_DOCUMENT = 10;
inline constexpr int CMD_NEW_WINDOW = 104;
inline constexpr int CMD_OPEN = 11;
inline constexpr int CMD_SAVE = 12;
inline constexpr int CMD_SAVE_AS = 13;
inline constexpr int CMD_PRINT = 14;
inline constexpr int CMD_EXIT = 15;
inline constexpr int CMD_INSERT_FILE = 16;
inline constexpr int CMD_UNDO = 20;
inline constexpr int CMD_CUT = 21;
inline constexpr int CMD_COPY = 22;
inline constexpr int CMD_PASTE = 23;
inline constexpr int CMD_DELETE = 24;
inline constexpr int CMD_SELECT_ALL = 25;
inline constexpr int CMD_TIME_DATE = 26;
inline constexpr int CMD_WORD_WRAP = 27;
inline constexpr int CMD_FIND = 30;
inline constexpr int CMD_FIND_NEXT = 31;
inline constexpr int CMD_REPLACE = 32;
inline constexpr int CMD_FONT = 40;
inline constexpr int CMD_OPTIONS = 271;
inline constexpr int CMD_HELP = 90;
inline constexpr int CMD_ABOUT = 91;
inline constexpr int CMD_OPEN_RECENT = 160;
// The range 161 to 165 stands for entries 1 to 5, and the table reaches the middle ones by adding
// to this number, so the five must stay consecutive.
inline constexpr int CMD_RECENT_FIRST = 161;
inline constexpr int CMD_RECENT_LAST = 165;
inline constexpr int CMD_BROWSER_RELOAD = 803;

}  // namespace shell
