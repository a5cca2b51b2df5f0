/*
 * Checks the queue of caught calls: what pushing and removing do to its entries, how stepping
 * picks one into the entry row, and how its window answers keys and clicks. Input for the window
 * is laid up in the fake terminal before Show runs, which reads it until something closes the
 * window. Commands sent and calls entered are recorded, so a test can compare both in order.
 */
#include "console/callqueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "stationfixture.h"

namespace zebu {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct QueueFixture : StationFixture {
  std::vector<Command> sent;
  TCallQueue queue{ui, contest, row0, [this](Command command) { sent.push_back(command); },
                   terminal.Keys(ui.GetScreen())};

  // The list is kSize long whatever the queue holds: places without a call come back as empty
  // strings.
  std::vector<std::string> Entries() const {
    std::vector<std::string> entries;
    for (int number = 1; number <= TCallQueue::kSize; ++number) entries.push_back(queue.Entry(number));
    return entries;
  }
};

TEST(CallQueue, KeepsTenDistinctCallsNewestFirst) {
  QueueFixture station;
  // Eleven calls go into ten places, so K1AA, the oldest, drops out; pushing K11AA again adds no
  // second copy.
  for (int i = 1; i <= 11; ++i) station.queue.Push("K" + std::to_string(i) + "AA");
  station.queue.Push("K11AA");
  EXPECT_THAT(station.Entries(),
              ElementsAre("K11AA", "K10AA", "K9AA", "K8AA", "K7AA", "K6AA", "K5AA", "K4AA", "K3AA", "K2AA"));
  // The calls behind K8AA move up one place; W1AW is not in the queue and changes nothing.
  station.queue.Remove("K8AA");
  station.queue.Remove("W1AW");
  EXPECT_THAT(station.Entries(),
              ElementsAre("K11AA", "K10AA", "K9AA", "K7AA", "K6AA", "K5AA", "K4AA", "K3AA", "K2AA", ""));
}

TEST(CallQueue, CtrlUpTakesTheSelectedCallWhenTheFieldIsEmptyAndElseTheNext) {
  QueueFixture station;
  station.queue.Step(true);  // nothing queued: nothing happens
  EXPECT_THAT(station.contest.entered, IsEmpty());
  for (const char* call : {"W3C", "W2B", "W1A"}) station.queue.Push(call);  // W1A is entry 1

  station.queue.Step(true);
  EXPECT_EQ(station.row0.Call, "W1A");
  station.queue.Step(true);
  EXPECT_EQ(station.row0.Call, "W2B");
  station.queue.Step(true);
  station.queue.Step(true);  // past the empty entries back to the first
  EXPECT_EQ(station.row0.Call, "W1A");
  station.queue.Step(false);  // Ctrl-Down from entry 1 wraps to the last filled one
  EXPECT_EQ(station.row0.Call, "W3C");
  station.row0.Call.clear();
  // With the field empty the selection stays: entry 3 is taken again instead of entry 2.
  station.queue.Step(false);
  EXPECT_EQ(station.row0.Call, "W3C");
  EXPECT_EQ(station.queue.Selected(), 3);
  EXPECT_THAT(station.contest.entered, ElementsAre("W1A", "W2B", "W3C", "W1A", "W3C", "W3C"));
}

TEST(CallQueue, TheWindowListsTheQueueAndTakesTheChosenCall) {
  QueueFixture station;
  for (const char* call : {"W3C", "W2B", "W1A"}) station.queue.Push(call);
  // The 3 selects entry 3, Up moves to entry 2, and Enter takes it and closes the window.
  station.terminal.Press({keys::Char('3'), keys::Up, keys::Enter});
  station.queue.Show();
  EXPECT_EQ(station.row0.Call, "W2B");
  EXPECT_EQ(station.queue.Selected(), 2);
  EXPECT_THAT(station.sent, IsEmpty());
  // The window is gone, but its last frame was shown before Enter.
  const std::string top = station.terminal.Row(2);
  EXPECT_NE(top.find("Call Queue"), std::string::npos);
  // Entry n stands in row n + 3, with the marker in front of the selected one.
  EXPECT_EQ(station.terminal.TextAt({5, 5}, 19), "\xFB  2 : W2B         ");
  EXPECT_EQ(station.terminal.TextAt({17, 5}, 17), "F2  Send Exchange");
}

TEST(CallQueue, F7DeletesTheSelectedEntryAndF2SendsTheExchange) {
  QueueFixture station;
  for (const char* call : {"W3C", "W2B", "W1A"}) station.queue.Push(call);
  // F7 removes W1A, so W2B moves into the selected first place and is what F2 takes.
  station.terminal.Press({keys::F(7), keys::F(2)});
  station.queue.Show();
  EXPECT_EQ(station.row0.Call, "W2B");
  EXPECT_THAT(station.sent, ElementsAre(Command(47)));
  EXPECT_THAT(station.contest.entered, ElementsAre("W2B"));
}

TEST(CallQueue, F10LogsTheContactThenTakesTheNextCall) {
  QueueFixture station;
  station.row0.Call = "K1ABC";
  for (const char* call : {"W2B", "W1A"}) station.queue.Push(call);
  // Down selects entry 2. K1ABC must be logged before W2B goes into the row, or its call would be
  // overwritten.
  station.terminal.Press({keys::Down, keys::F(10)});
  station.queue.Show();
  EXPECT_THAT(station.contest.logged, ElementsAre("K1ABC"));
  EXPECT_EQ(station.row0.Call, "W2B");
  EXPECT_THAT(station.sent, ElementsAre(Command(85)));
}

TEST(CallQueue, ClicksSelectEntriesAndActAsTheirKeys) {
  QueueFixture station;
  for (const char* call : {"W3C", "W2B", "W1A"}) station.queue.Push(call);
  station.terminal.Click({6, 10});  // entry 3
  station.terminal.Click({19, 6});  // the label of F8: empty all
  station.terminal.Click({21, 5});  // Esc
  station.queue.Show();
  EXPECT_EQ(station.queue.Entry(1), "");
  // Emptying the queue also brings the selection back from 3 to 1.
  EXPECT_EQ(station.queue.Selected(), 1);

  station.queue.Push("W4D");
  station.terminal.Click({4, 8}, keys::RightClick);  // entry 1: as F2
  station.queue.Show();
  EXPECT_EQ(station.row0.Call, "W4D");
  EXPECT_THAT(station.sent, ElementsAre(Command(47)));
}

}  // namespace
}  // namespace zebu
