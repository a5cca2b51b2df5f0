// What the disk alone takes to store a contact, as a yardstick for the logger's own time.
#pragma once

#include <string>

namespace zebu::bench {

// Two files that grow as a log's data file and index do: a contact appends a record to each, rewrites each
// header and syncs each, which are the two syncs of a logged contact.
class DiskYardstick {
 public:
  explicit DiskYardstick(const std::string& folder);
  ~DiskYardstick();
  DiskYardstick(const DiskYardstick&) = delete;
  DiskYardstick& operator=(const DiskYardstick&) = delete;

  // The microseconds of one contact's writes and syncs.
  double StoreOnce();

 private:
  struct Grower {
    std::string name;
    int file = -1;
    std::string record;
    long end = 0;
  };
  bool Store(Grower& grower);

  Grower data_, index_;
};

}  // namespace zebu::bench
