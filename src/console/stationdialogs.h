// The operator's screens of the station network and the packet cluster.
#pragma once

#include <string_view>

#include "core/log/qsorecord.h"
#include "host/files.h"
#include "station/cluster/clusterterminal.h"
#include "station/network/network.h"
#include "tui/ui.h"

namespace zebu {

// "Send Note": a message to one station or, with 0, to all.
void SendNoteDialog(Ui& ui, TNetWork& network);
// "Send Announcement to ALL Stations".
void SendAnnouncementDialog(Ui& ui, TNetWork& network);
// "Passing > " and the call: where or when the station can be worked, to all.
void PassStationDialog(Ui& ui, TNetWork& network, std::string_view call);
// The network message log in a list, its last line first in view; nothing when there is none yet.
void ViewMessages(Ui& ui, Files& files, const TNetWork& network);

// The cluster's last lines, and a line for commands to it. The terminal and the network go on working
// while it waits for a key.
void PacketWindow(Ui& ui, TClusterTerminal& terminal, TNetWork* network);
// The pick list "Packet" of the spots: a picked one tunes the radio and puts its call into `row0`.
void PickSpot(Ui& ui, TPacketMonitor& monitor, TQsoRecord& row0);
// "DX Announcement" of the station being worked, or of the last one, sent to the cluster.
void DxAnnouncementDialog(Ui& ui, TClusterTerminal& terminal, const TQsoRecord& row0, const TQsoRecord& row1);

}  // namespace zebu
