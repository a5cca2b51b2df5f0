// The files that the logger and the companion programs read. A companion writes its output under a name that
// the operator gives, and such a name must never take the place of one of these: a listing named after a
// country file would be read as one by the next start of the logger.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zebu {

class Files;

// What the file of that name is to the programs ("a country file", "a log's index"), or nothing when no
// program reads it. Only the name counts, in any folder and any case: "logs/arrl.cty" is a country file.
std::optional<std::string> ReadFileKind(std::string_view name);

// Ends the program with exit code 1 and a message when `output` is the name of a file that a program reads.
// `program` begins the message, as "NATDUMP".
void RefuseReadFileAsOutput(std::string_view program, std::string_view output);

// The path under which a file of that name is written, each folder and the name spelled as on disk: what a
// program shows as its output, since names match in any case.
std::string WrittenPath(Files& files, std::string_view name);

}  // namespace zebu
