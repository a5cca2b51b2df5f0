// KBBIND: replaces one of the logger's keys by another, as an entry of [KEYMAP] in ZEBU.INI: the replaced
// key's word and the new one's, each as "$" and four hexadecimal digits.
#include <fmt/core.h>

#include "core/failures.h"
#include "core/runtime.h"
#include "host/text.h"
#include "tools/programs.h"

namespace zebu {

// Each round reads two keys, writes one entry and asks whether to go on; the entry is written
// before the question, so the answer does not affect it.
int RunKbBind(Host& host, const Arguments& /*arguments*/) {
  return RunProgram(host, [](Runtime& runtime) {
    runtime.BeginSession();
    Terminal& terminal = runtime.host.terminal;
    if (runtime.settings.ReadFailure())
      throw ProgramExit(kExitFailure, "KBBIND: ZEBU.INI cannot be read; no key is remapped.");
    if (!terminal.IsInteractive())
      throw ProgramExit(kExitFailure, "KBBIND: keys can only be read on a terminal.");
    // A single key press needs Keys mode. Lines mode is restored at once, because the question at
    // the end of the round is answered with a whole line.
    auto read_key = [&] {
      terminal.SetMode(TerminalMode::Keys);
      const KeyWord key = runtime.ui.WaitKey();
      terminal.SetMode(TerminalMode::Lines);
      return key;
    };
    for (;;) {
      terminal.ClearLines();
      terminal.Print(
          "Remaps the program keys.\n\nNot all keystrokes will provide valid mapping (eg. SHIFT is "
          "invalid\n\n" +
          std::string(80, '-') + "\n\n");
      terminal.Print("Press the ORIGINAL key definition as stated in the manual or\nother documentation.\n");
      const KeyWord original = read_key();
      terminal.Print("OK, now press the NEW key which you wish to use instead.\n");
      const KeyWord replacement = read_key();
      // The original key names the entry and the new key is its value; swapping them would remap
      // the wrong way round.
      if (!runtime.settings.SetString(KeyMapName(original), "KEYMAP", KeyMapName(replacement))) {
        throw ProgramExit(kExitFailure,
                          fmt::format("KBBIND: the entry {}={} could not be written to ZEBU.INI.",
                                      KeyMapName(original), KeyMapName(replacement)));
      }
      terminal.Print("Entry made to ZEBU.INI file\n\n");
      terminal.Print("Enter Y then <enter> to remap another key\n");
      const std::string answer = terminal.ReadLine().value_or("");
      // Only the first character counts, in either case. An empty line or the end of input ends
      // the program, so the loop cannot spin on a closed terminal.
      if (answer.empty() || Upper(answer[0]) != 'Y') return kExitOk;
    }
  });
}

}  // namespace zebu
