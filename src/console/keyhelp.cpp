/*
 * Supplies the scrolling list of keys, buffer variables and typed commands, most of it from a
 * fixed table. KeyHelpLine is the one way to a line: it takes numbers from 1, fills in the two
 * lines that vary with the contest, and answers a dash outside the table. KeyHelp first walks the
 * lines up to the end marker to learn how many there are, then hands the picker a function that
 * fetches each by its index. The position of a line in the table therefore matters as much as its
 * text.
 */
#include "console/keyhelp.h"

#include <array>

#include "tui/picklist.h"

namespace zebu {
namespace {

// Counted from 1, so this is kLines[67], the empty entry after "Alt-H". Adding or removing a line
// above it means changing this number, and the next one too; otherwise the contest's text would
// replace an ordinary line and the empty entry would be shown as it stands.
constexpr int kMultipliersLine = 68;
// The empty entry after "Alt-S", kLines[70]. It depends on the lines above it in the same way,
// including those between the two empty entries.
constexpr int kUsVeLine = 71;

// Lines 68 and 71 depend on the contest and stand empty here.
constexpr std::array<std::string_view, 113> kLines = {"B U F F E R S",
                                                      "F1      Send CQ Message",
                                                      "F2      Send Exchange",
                                                      "F3      Send Confirm Message",
                                                      "F4      Send My Call",
                                                      "F5      Send His Call",
                                                      "F6      Send User Defined",
                                                      "F7      Send User Defined",
                                                      "F8      Send User Defined",
                                                      "F9      Send User Defined",
                                                      "F10     Send User Defined(CallQue)",
                                                      "Alt-B   Send Worked Before Message",
                                                      "Alt-K   Chat mode",
                                                      "Alt-T   Talk to Tnc (no transmit)",
                                                      " ",
                                                      "B U F F E R   V A R I A B L E S",
                                                      "<1>     RX Callsign",
                                                      "<2>     RX State/Province",
                                                      "<3>     RX Exchange Time",
                                                      "<4>     RX Serial Number",
                                                      "<5>     RX CQ Zone",
                                                      "<6>     RX RST",
                                                      "<7A>    RX Date yy/mm/dd",
                                                      "<7B>            mm/dd/yy",
                                                      "<7C>            dd.XII.yy",
                                                      "<7D>            yy.DEC.dd",
                                                      "<7E>            day of week",
                                                      "<8A>    RX Time hh:mmZ",
                                                      "<8B>            hh:mm",
                                                      "<9>     RX Age",
                                                      "<11>    TX Callsign",
                                                      "<12>    TX State/Province",
                                                      "<13>    TX Exchange Time",
                                                      "<14>    TX Serial Number",
                                                      "<15>    TX CQ Zone",
                                                      "<16>    TX RST",
                                                      "<19>    TX Age",
                                                      "<20A>   Date    yy/mm/dd",
                                                      "<20B>           mm/dd/yy",
                                                      "<20C>           dd.XII.yy",
                                                      "<20D>           yy.DEC.dd",
                                                      "<20E>           day of week",
                                                      "<21A>   Time    hh:mmZ",
                                                      "<21B>           hh:mm",
                                                      "<22A>   Band Meters 20",
                                                      "<22B>        MHz    14",
                                                      "<31>    Prev Callsign",
                                                      "<32>    Prev State/Province",
                                                      "<33>    Prev Exchange Time",
                                                      "<34>    Prev Serial Number",
                                                      "<35>    Prev CQ Zone",
                                                      "<36>    Prev RST",
                                                      "<39>    Prev Age",
                                                      "<CR>    Carriage Return",
                                                      "<SP>    Required Space",
                                                      "<HI>    Hello Message",
                                                      "<TU>    Thanks Message",
                                                      " ",
                                                      "S E T U P",
                                                      "Ctl-F1  Enter My Information",
                                                      "Ctl-F7  Enter Message Buffers",
                                                      "Alt-I   Work Sheet Edit",
                                                      " ",
                                                      " ",
                                                      "I N F O R M A T I O N",
                                                      "Alt-D   Display Districts",
                                                      "Alt-H   Display this list",
                                                      "",
                                                      "Alt-N   Add Note to .NOT File",
                                                      "Alt-S   Score Information",
                                                      "",
                                                      "Alt-Z   CQ Zone Map",
                                                      "Ctl-F4  Super Check Partial",
                                                      "Ctl-F5  DXCC Status",
                                                      "Ctl-F6  Display All Countries",
                                                      "Ctl-F9  Check Callsign",
                                                      "Ctl-F10 Check Country",
                                                      " ",
                                                      "O P E R A T I O N",
                                                      "Home    Put Call in Log",
                                                      "Ins \"+\" Home & F5 & F2",
                                                      "PgDn    Log Contact & F3",
                                                      "End     Log Contact",
                                                      "Alt-F1  Band Down",
                                                      "Alt-F2  Band Up",
                                                      "\x18/\x19     Scroll Call Queue",
                                                      "Alt-C   Call Queue",
                                                      "Alt-F   Force Figures",
                                                      "Alt-L   Force Letters",
                                                      "Alt-W   Wipe out this QSO",
                                                      "Alt-=   Toggle Normal/Reverse",
                                                      " ",
                                                      "M I S C E L L A N E O U S",
                                                      "Alt-Q   Quit",
                                                      "Alt-E   Edit Log",
                                                      "Esc     Stop xmit buffer",
                                                      " ",
                                                      "C O M M A N D S",
                                                      "AUTOSAVE OFF Disable Autosave Log",
                                                      "AUTOSAVE ON  Enable Autosave Log",
                                                      "BEEP ON      Turn on sound",
                                                      "BEEP OFF     Turn off sound",
                                                      "CBAUD nnn    Set Baud Rate in BAUD",
                                                      "CWPM nnn     Set Baud Rate in WPM",
                                                      "ECHO ON      Set echo (baudot-drv only)",
                                                      "ECHO OFF     Set echo off",
                                                      "PRINT ON     Print each contact",
                                                      "PRINT OFF    Do not print each contact",
                                                      "SAVELOG x    Save log to drive x:",
                                                      "SENDFILE     Send text file",
                                                      "WRITELOG     Write all files",
                                                      "#####        QSY to this frequency",
                                                      "*END*"};

// Line 71 names the contest's own sheet.
std::string SheetLine(TContest::SheetList sheet) {
  using enum TContest::SheetList;
  // Each kind of sheet has a case and there is no default, so a compiler that warns about
  // unhandled enumerators can point here when a kind is added to SheetList. Until it gets a case,
  // a new kind would fall through to the empty line.
  switch (sheet) {
    case UsStates: return "Alt-U   Display US/VE Multipliers";
    case EaProvinces: return "Alt-U   Display EA Provinces";
    case SpProvinces: return "Alt-U   Display SP Provinces";
    case IProvinces: return "Alt-U   Display I Provinces";
    case Oblasts: return "Alt-U   Display Oblasts";
    case Districts: return "Alt-U   Display Districts";
    case Prefixes: return "Alt-U   Display Prefixes";
    // These three kinds have no text for this key, and they leave the switch for the empty string
    // at the end.
    case None:
    case Sections:
    case Years: break;
  }
  // An empty line still takes its place in the list, so the lines after it keep their numbers
  // whatever the contest is.
  return "";
}

}  // namespace

std::string KeyHelpLine(int number, const TContest& contest) {
  // The table has 113 entries, so 0, negative numbers and anything from 114 up give the dash. The
  // signed size lets a negative number be compared as it is. This test also guards the index at
  // the end of the function, where number - 1 is cast to an unsigned type and 0 would become a
  // huge value.
  if (number < 1 || number > std::ssize(kLines)) return "-";
  // The two variable lines must be caught before the table is read, since their entries there are
  // empty.
  if (number == kMultipliersLine) {
    // Only a contest whose multiplier sheet lists prefixes gets its own wording; all other kinds,
    // None among them, get the general one. This line asks MultSheetList while the Alt-U line asks
    // KeyHelpSheet, so the two answers are independent and one contest may show different kinds of
    // sheet in them.
    return contest.MultSheetList() == TContest::SheetList::Prefixes ? "Alt-M   Display Prefixes"
                                                                    : "Alt-M   Display Multipliers";
  }
  if (number == kUsVeLine) return SheetLine(contest.KeyHelpSheet());
  return std::string(kLines[static_cast<size_t>(number - 1)]);
}

void KeyHelp(Ui& ui, const KeyHook& keys, const TContest& contest) {
  int count = 0;
  while (KeyHelpLine(count + 1, contest) != "*END*") ++count;
  // The line picked is not used, so Enter on an entry does not carry out the command it describes.
  PickFromList(ui, keys,
               {.place =
                    [](Size screen) {
                      // Placed from the right edge and always 40 columns from side to side: a
                      // screen of 80 by 25 gives columns 28 to 68 and rows 2 to 17. The left edge
                      // is at column 1 or beyond only on screens of at least 53 columns, and the
                      // bottom stays below the top only with more than 10 rows.
                      return Rect{screen.columns - 52, 2, screen.columns - 12, screen.rows - 8};
                    },
                .title = "HELP!",
                .count = count,
                .item = [&contest](int index) { return KeyHelpLine(index + 1, contest); }});
}

}  // namespace zebu
