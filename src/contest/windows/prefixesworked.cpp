/*
 * Shows the prefixes in a pick list whose item callback reads the caller's vector by index, and
 * drops whatever was picked.
 */
#include "contest/windows/prefixesworked.h"

#include "tui/picklist.h"

namespace zebu {

void ShowPrefixesWorked(Ui& ui, const KeyHook& keys, const std::vector<std::string>& prefixes) {
  PickFromList(ui, keys,
               {.place = WholeScreen,
                .title = "Prefixes Worked",
                .count = static_cast<int>(prefixes.size()),
                .item = [&prefixes](int i) { return prefixes[static_cast<size_t>(i)]; }});
}

}  // namespace zebu
