// The entry points of the companion programs; each gives its exit code.
#pragma once

#include "host/host.h"

namespace zebu {

int RunEntryGen(Host& host, const Arguments& arguments);
int RunLogXport(Host& host, const Arguments& arguments);
int RunTreeFix(Host& host, const Arguments& arguments);
int RunPackLog(Host& host, const Arguments& arguments);
int RunCallZap(Host& host, const Arguments& arguments);
int RunMstrGen(Host& host, const Arguments& arguments);
int RunNatDump(Host& host, const Arguments& arguments);
int RunHuePick(Host& host, const Arguments& arguments);
int RunKbBind(Host& host, const Arguments& arguments);
int RunTncProbe(Host& host, const Arguments& arguments);

}  // namespace zebu
