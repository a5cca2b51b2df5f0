/*
 * Builds a program's services from ZEBU.INI and turns the ways its work can end into a message and
 * an exit code. RunProgram constructs one Runtime, passes it to the work and returns the work's
 * own result unless an exception arrives. EndRequest counts as success, ProgramExit brings its own
 * code, and the other handlers end in Fail.
 */
#include "core/runtime.h"

#include <fmt/core.h>

#include "core/colours.h"
#include "core/failures.h"
#include "core/product.h"
#include "core/recfile/recfileerror.h"
#include "host/text.h"

namespace zebu {
namespace {

// A key word may be written with a sign, as the mouse buttons' words are in decimal.
KeyWord RemappedKey(const TSettingsFile& settings, KeyWord default_key) {
  // GetInt takes -32768 to 32767 and GetWord 0 to 65535, so the two reads together cover both
  // spellings. For "-100" the first gives -100 and the second refuses it and falls back to that;
  // for "40000" the first gives the default and the second 40000.
  const std::string name = KeyMapName(default_key);
  const int signed_word = settings.GetInt(name, "KEYMAP", static_cast<int>(default_key));
  return static_cast<KeyWord>(settings.GetWord(name, "KEYMAP", signed_word));
}

int Fail(Terminal& terminal, const std::string& text) {
  terminal.PrintError(text + "\n");
  return kExitFailure;
}

// Runs inside a catch clause of RunProgram, so an EndRequest from the box has to be stopped here;
// the EndRequest clause there would not see it.
int StopForLowMemory(Runtime& runtime) {
  try {
    runtime.notices.MessageBox4("Severe Error!", "Your system has run out of memory, ZEBU is",
                                "unable to continue operating in its present",
                                "condition.  Please free up more low memory.");
  } catch (const EndRequest&) {
    // Ending anyway.
  }
  return Fail(runtime.host.terminal, BannerText());
}

}  // namespace

// Members are initialised in the order of their declaration, and later ones use earlier ones:
// settings needs files, and clock and trace need settings. Keep that order in the struct.
Runtime::Runtime(Host& its_host, TSettingsFile::Access access)
    : host(its_host),
      files(host.files),
      settings(files, "ZEBU.INI", access),
      clock(host.timer, settings),
      trace(files, clock, settings),
      ui(host.terminal, host.timer),
      notices(ui, host.terminal) {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string folder = settings.GetString({&letter, 1}, "DRIVES");
    if (!folder.empty()) files.MapDrive(letter, folder);
  }
  ui.SetColours(ReadPalette(settings));
  // The callback holds this object's address, so the Runtime must outlive any use of it by ui. The
  // key map is looked up at each call.
  ui.SetRemapping([this](KeyWord key) { return RemappedKey(settings, key); });
}

void Runtime::BeginSession() {
  trace.TraceLine("---------- Session Begins ----------");
  if (const std::optional<IoError>& failure = settings.ReadFailure()) {
    host.terminal.PrintError(fmt::format("Error! Unable to initialize ZEBU.INI\n{}\n", failure->what()));
  }
}

std::string KeyMapName(KeyWord default_key) { return fmt::format("${:04X}", static_cast<int>(default_key)); }

int RunProgram(Host& host, const std::function<int(Runtime&)>& work, TSettingsFile::Access access) {
  // Declared outside the try block so that files, trace and notices still exist in the handlers,
  // after the work's own objects have been unwound.
  Runtime runtime(host, access);
  // RecFileError and bad_alloc are std::exceptions too, so the general clause must stay last.
  try {
    return work(runtime);
  } catch (const EndRequest&) {
    return kExitOk;
  } catch (const ProgramExit& exit) {
    const std::string text = exit.what();
    if (!text.empty() && exit.ExitCode() == kExitOk) host.terminal.Print(text + "\n");
    if (!text.empty() && exit.ExitCode() != kExitOk) host.terminal.PrintError(text + "\n");
    return exit.ExitCode();
  } catch (const FatalError& error) {
    runtime.trace.TraceLine(error.what());
    return Fail(host.terminal,
                Trim(fmt::format("{}\nZEBU: {}\n{}", kProductLine, error.what(), error.Detail())));
  } catch (RecFileError& error) {
    // A failure inside the log has been told by the log; one outside it, such as a data file of another
    // record size met before the log is opened, is told here in the same way.
    ReportRecFileError(error, runtime.files, runtime.clock.Local(), runtime.trace, runtime.notices);
    // The error's own text begins with "Error" and its code.
    const std::string message = fmt::format("ZEBU I/O {}", error.what());
    runtime.trace.TraceLine(message);
    return Fail(host.terminal, fmt::format("\n{}\n", message));
  } catch (const IoError& error) {
    const std::string message = fmt::format("ZEBU I/O ERROR: {}", error.Code());
    runtime.trace.TraceLine(message);
    return Fail(host.terminal, fmt::format("\n{}\n{}\n", message, error.what()));
  } catch (const std::bad_alloc&) {
    return StopForLowMemory(runtime);
  } catch (const std::exception& error) {
    const std::string message = fmt::format("ZEBU Runtime ERROR: {}", error.what());
    runtime.trace.TraceLine(message);
    return Fail(host.terminal, fmt::format("\n{}\n", message));
  }
}

}  // namespace zebu
