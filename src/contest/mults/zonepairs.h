// The points of a contact between two CQ zones in the ANARTS and VOLTA contests.
#pragma once

namespace zebu {

// Own (sent) zone against the other station's zone, 1 .. 40 each; 0 when either is outside.
int ZonePairPoints(int sent_zone, int received_zone);

}  // namespace zebu
