/*
 * Wraps the memo editor in a full-screen window with a message row at the bottom and a small set
 * of commands of its own. EditFile builds a FileEditor for one file, and Run loads the text, then
 * acts on each command the memo returns until the operator leaves. Failures to load or save go
 * through Fatal, which ends the session after one key.
 */
#include "console/fileeditor.h"

#include <algorithm>
#include <array>

#include "host/text.h"
#include "tui/memo.h"
#include "tui/picklist.h"

namespace zebu {
namespace {

// Memo commands of this editor: BindCommands ties them to keys and the memo's Run returns them.
// Their numbers must stay apart from the codes the memo returns itself, such as kEsc.
enum EditorCommand { kSaveAndGoOn = 35, kSaveAndLeave = 36, kAbandon = 37, kShowCommands = 38 };

constexpr size_t kLongestBuffer = 32767;

// Text for display only. The keys that save, leave and abandon are bound in BindCommands, so a
// change there has to be repeated here.
constexpr std::array<std::string_view, 22> kCommandHelp = {
    "<LEFT>      Cursor left 1 character",
    "<RIGHT>     Cursor right 1 character",
    "<CTL-LEFT>  Cursor left 1 word",
    "<CTL-RIGHT> Cursor right 1 word",
    "<HOME>      Cursor to beginning of line",
    "<END>       Cursor to end of the line",
    "<UP>        Cursor up 1 line",
    "<DOWN>      Cursor down 1 line",
    "<PGUP>      Scroll the display up one page",
    "<PGDN>      Scroll the display down one page",
    "<DEL>       Delete the character under the cursor",
    "<BKSP>      Delete the character to the left of the cursor",
    "<CTL-Y>     Delete the current line",
    "<CTL-T>     Delete the word to the right of the cursor",
    "<ENTER>     Start a new line",
    "<INS>       Toggle insert mode on or off",
    "<CTL-O><W>  Toggle word wrap on or off",
    "<CTL-Q><L>  Restore original contents of the current line",
    "<ESC>       Quit editing",
    "<CTL-K><S>  Save the file and continue editing",
    "<CTL-K><X>  Save the file and exit",
    "<CTL-K><Q>  Abandon the file",
};

class FileEditor {
 public:
  FileEditor(Ui& ui, Files& files, TSettingsFile& settings, const Trace& trace, const KeyHook& keys,
             std::string name)
      : ui_(ui),
        files_(files),
        trace_(trace),
        keys_(keys),
        name_(std::move(name)),
        window_(ui, WholeScreen, {.frame = kNoFrame, .text_attr = ui.Colours().window}),
        memo_(ui, window_, 2, window_.Inside().Height() - 1, ReadSettings(settings), ui.Colours().window) {
    make_backup_ = settings.GetBool("MakeBackup", "EDITOR", true);
    BindCommands();
  }

  void Run() {
    if (!Load()) return;
    for (;;) {
      const int command = memo_.Run(keys_);
      if (command == kSaveAndGoOn || command == kSaveAndLeave) {
        Save();
        // A failed save ends the editing even when the command was to save and go on, since Fatal
        // has already reported it.
        if (fatal_) return;
        if (command == kSaveAndLeave) return;
      } else if (command == MemoEditor::kEsc || command == kAbandon) {
        // An unmodified text is left without a question; the answer N returns to the memo with the
        // text intact.
        if (!memo_.Modified() || AskYesNo("File modified. Quit anyway?")) return;
      } else if (command == kShowCommands) {
        CommandHelp();
      }
    }
  }

 private:
  static MemoSettings ReadSettings(TSettingsFile& settings) {
    int max_size = settings.GetWord("MaxFileSize", "EDITOR", 32);
    // A value out of range is corrected in the settings as well, so 100 is written back as 64 and
    // 2 as 4. One within range is not written.
    if (max_size > 64 || max_size < 4) {
      max_size = std::clamp(max_size, 4, 64);
      settings.SetString("MaxFileSize", "EDITOR", std::to_string(max_size));
    }
    return {.insert = settings.GetBool("Insert", "EDITOR", true),
            .indent = settings.GetBool("Indent", "EDITOR", true),
            .word_wrap = settings.GetBool("WordWrap", "EDITOR", true),
            .tab_size = std::max(1, settings.GetByte("TabSize", "EDITOR", 8)),
            .right_margin = std::max(10, settings.GetByte("RightMargin", "EDITOR", 77)),
            .max_size = std::min(static_cast<size_t>(max_size) * 1024, kLongestBuffer)};
  }

  void BindCommands() {
    memo_.BindCommand(kSaveAndGoOn, keys::Ctrl('k'), keys::Char('s'));
    memo_.BindCommand(kSaveAndLeave, keys::Ctrl('k'), keys::Char('x'));
    memo_.BindCommand(kAbandon, keys::Ctrl('k'), keys::Char('q'));
    memo_.BindCommand(kShowCommands, keys::F(1));
  }

  // The window's last inside row is for messages and questions, which is why the constructor
  // passes the memo one row less than the height.
  int StatusRow() const { return window_.Inside().Height(); }

  void Status(std::string_view text) {
    const int width = window_.Inside().Width();
    // The row is blanked first, or a short message would leave the tail of a longer one behind it.
    window_.Write(StatusRow(), 1, std::string(static_cast<size_t>(width), ' '), ui_.Colours().header);
    window_.Write(StatusRow(), 1, text, ui_.Colours().header);
    // The cursor waits just after the text, held to the last column when the text fills the row.
    window_.SetCursor(window_.ToScreen(StatusRow(), std::min(width, static_cast<int>(text.size()) + 1)));
  }

  void Fatal(const std::string& text) {
    Status(text);
    // Waits for a key so that the message can be read before the window closes.
    keys_();
    trace_.TraceLine(text);
    fatal_ = true;
  }

  bool Load() {
    // Only the reading goes through Shipped. Save uses the plain name, so text read from the
    // program's copy is not written back over it.
    switch (memo_.LoadFile(files_, files_.Shipped(name_))) {
      case MemoFileResult::Ok: return true;
      case MemoFileResult::InvalidPath: Fatal(name_ + " is an invalid pathname"); break;
      case MemoFileResult::TooLarge: Fatal(name_ + " is too large to edit"); break;
      default: Fatal("Error reading " + name_); break;
    }
    return false;
  }

  void Save() {
    Status("Saving file...");
    switch (memo_.SaveFile(files_, name_, make_backup_)) {
      case MemoFileResult::Ok: Status(""); break;
      case MemoFileResult::CreateError: Fatal("Error creating " + name_); break;
      default: Fatal("Error writing to " + name_); break;
    }
  }

  bool AskYesNo(std::string_view question) {
    Status(question);
    // Any key other than Y or N, in either case, is ignored, so Esc does not count as a no.
    for (;;) {
      const char answer = Upper(CharOf(keys_().key));
      if (answer == 'Y' || answer == 'N') {
        Status("");
        return answer == 'Y';
      }
    }
  }

  void CommandHelp() {
    // The line picked is not used: the list is there to be read, and closing it returns to the
    // memo.
    PickFromList(ui_, keys_,
                 {.place =
                      [](Size screen) {
                        // On a screen of 80 by 25 the list spans columns 18 to 80 and rows 1 to
                        // 24.
                        return Rect{18, 1, screen.columns, screen.rows - 1};
                      },
                  .title = "EDIT COMMANDS",
                  .count = static_cast<int>(kCommandHelp.size()),
                  .item = [](int index) { return std::string(kCommandHelp[static_cast<size_t>(index)]); }});
  }

  Ui& ui_;
  Files& files_;
  const Trace& trace_;
  const KeyHook& keys_;
  std::string name_;
  Window window_;
  MemoEditor memo_;
  bool make_backup_ = true;
  bool fatal_ = false;
};

}  // namespace

void EditFile(Ui& ui, Files& files, TSettingsFile& settings, const Trace& trace, const KeyHook& keys,
              std::string_view file_name) {
  // Blanks around the name are removed before the cut to 79 characters, so a name of blanks alone
  // ends up empty and opens nothing.
  const std::string name = Cut(Trim(file_name), 79);
  if (name.empty()) return;
  FileEditor editor(ui, files, settings, trace, keys, name);
  editor.Run();
}

}  // namespace zebu
