// What TREEFIX and PACKLOG share: the log's name, its data file opened and locked, and an index built anew
// from the data file.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/log/qsorecord.h"
#include "core/recfile/recfile.h"
#include "core/runtime.h"

namespace zebu {

// The one argument, or the answer to "Bin File Name: ", with the extension BIN. Nothing when none is given.
std::optional<std::string> DataFileName(Runtime& runtime, const Arguments& arguments);

// Opens the data file to change it, and takes its lock; a program that holds it already ends this one.
// `failure` begins the message when the file cannot be opened.
void OpenLockedDataFile(Runtime& runtime, TRecFile& data, const std::string& name,
                        const std::string& failure);

struct RebuildSteps {
  TimeOfDay key_step;  // how much later a key is tried when one is taken
  // Changes a live contact before it is indexed, and tells whether it was changed.
  std::function<bool(TQsoRecord&)> rewrite;
};

// Makes the index anew with a key for every live record, however many share a time: the record keeps its
// time, and only its key moves on. A live record whose call is DELETE is freed instead. Progress goes to the
// terminal when it is interactive.
void RebuildIndex(Runtime& runtime, TRecFile& data, const std::string& index_name, const RebuildSteps& steps);

}  // namespace zebu
