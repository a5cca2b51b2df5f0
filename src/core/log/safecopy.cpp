/*
 * Copies a file in blocks to a draft, renames the draft to the target and traces the outcome. A
 * missing source, an unwanted overwrite and too little disk space are refused before the draft is
 * created; an IoError after that leads to an attempt to delete it.
 */
#include "core/log/safecopy.h"

#include <fmt/core.h>

namespace zebu {
namespace {

constexpr size_t kBlockSize = 16383;

std::string_view TextOfCode(int code) {
  switch (code) {
    case 0: return "no error";
    case 1: return "invalid function";
    case 2: return "file not found";
    case 3: return "path not found";
    case 4: return "too many files open";
    case 5: return "access denied";
    case 6: return "invalid file handle";
    case 12: return "invalid file access code";
    case 15: return "invalid drive";
    default: return {};
  }
}

}  // namespace

// A code that TextOfCode does not know is shown as a number: 7 gives the prefix and "unknown
// error=7".
std::string DosErrorText(std::string_view prefix, int code) {
  std::string text(prefix);
  if (!text.ends_with(' ')) text += ' ';
  const std::string_view known = TextOfCode(code);
  return text + (known.empty() && code != 0 ? fmt::format("unknown error={}", code) : std::string(known));
}

bool SafeCopy(Files& files, const Trace& trace, const std::string& source, const std::string& target,
              CopyOver over) {
  const std::optional<int64_t> size = files.FileSizeOf(source);
  if (!size) {
    trace.TraceLine(DosErrorText("SafeCopy, Reset f1", 2));
    return false;
  }
  if (over == CopyOver::No && files.Exists(target)) {
    trace.TraceLine(DosErrorText("SafeCopy, Reset f2, file exists", 0));
    return false;
  }
  const std::string draft = target + ".$$$";
  try {
    if (files.FreeSpace(FolderPart(target)) < *size) {
      trace.TraceLine("SafeCopy, not enough disk space");
      return false;
    }
    {
      // The inner block ends the life of both File objects before the rename, as some systems
      // refuse to rename an open file.
      const std::unique_ptr<File> in = files.Open(source, OpenMode::Read);
      const std::unique_ptr<File> out = files.Open(draft, OpenMode::Create);
      int64_t done = 0;
      // An empty block ends the copy: 20000 bytes go as 16383 at offset 0 and 3617 at offset
      // 16383, and the read at 20000 gives nothing.
      for (std::string block; !(block = in->ReadAt(done, kBlockSize)).empty(); done += std::ssize(block)) {
        out->WriteAt(done, block);
      }
      // Synced before the rename, or a power cut could leave the target's name on a file that is
      // not fully written.
      out->Sync();
    }
    files.Rename(draft, target);
  } catch (const IoError& error) {
    trace.TraceLine(DosErrorText("SafeCopy, Blockwrite failed", error.Code()) + " " + error.what());
    try {
      files.DeleteFileIfPresent(draft);
    } catch (const IoError&) {
      // The copy has failed either way; the draft is not the target.
    }
    return false;
  }
  trace.TraceLine(fmt::format("Safecopy copied {} to {} {} bytes", source, target, *size));
  return true;
}

}  // namespace zebu
