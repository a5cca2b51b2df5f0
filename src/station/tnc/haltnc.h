// The HAL DSP family: DSP-4100 and DXP38 on a serial port, P38 and PCI-4000 on ISA cards. All four speak
// one protocol of 16-bit command words and share their settings, tuning display, count report and set-up
// menu; a transport (halserial.h, halcard.h) says only how words go to the unit and come back.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "station/tnc/halbars.h"
#include "station/tnc/tnc.h"

namespace zebu {

namespace hal {
constexpr uint16_t kLodDownload = 0x8000;
constexpr uint16_t kParameter = 0x8000;  // plus a value byte
constexpr uint16_t kS28Download = 0x8001;
constexpr uint16_t kHandshake = 0x8002;  // also the end of a download
constexpr uint16_t kCardAbort = 0x8006;
constexpr uint16_t kAnnounce = 0x8009;
constexpr uint16_t kDownloadOk = 0x800A;
constexpr uint16_t kChecksumFailed = 0x800B;
constexpr uint16_t kTransmitOn = 0x800D;
constexpr uint16_t kTransmitOff = 0x800E;
constexpr uint16_t kPrepareReload = 0x800F;
constexpr uint16_t kReversed = 0x804B;
constexpr uint16_t kNormal = 0x805B;
constexpr uint16_t kStartA = 0x8059;
constexpr uint16_t kLodVersion = 0x8076;
constexpr uint16_t kS28Version = 0x8077;
constexpr uint16_t kRomVersion = 0x8078;
constexpr uint16_t kBusyCount = 0x807C;
constexpr uint16_t kStartB = 0x8084;
constexpr uint16_t kRttyMode = 0x8085;
constexpr uint16_t kLetters = 0x8089;
constexpr uint16_t kFigures = 0x808A;
constexpr uint16_t kDiddlesOff = 0x80C1, kDiddlesOn = 0x80D1;
constexpr uint16_t kUsosOff = 0x80C3, kUsosOn = 0x80D3;
constexpr uint16_t kFskReversed = 0x80CB, kFskNormal = 0x80DB;
constexpr uint16_t kStartC = 0x80E3;
constexpr uint16_t kSpeed = 0x80E4;
constexpr uint16_t kSquelch = 0x80E8;
constexpr uint16_t kFilterWidth = 0x80EB;
constexpr uint16_t kTones = 0x80EC;
constexpr uint16_t kStartD = 0x80ED;
// The receive codes that follow 0x80 or 0x81 on a serial unit, or come as 0x80nn words from a card.
constexpr int kRestarted = 0x09;
constexpr int kTransmitting = 0x31, kReceiving = 0x30;
constexpr int kTransmittingOld = 0x0D, kReceivingOld = 0x0E;
constexpr int kLevelReport = 0x70;
constexpr int kStateReport = 0x7A;
constexpr int kOffsetReport = 0x7E;
}  // namespace hal

// What differs between the four kinds, apart from their transport.
struct HalModel {
  TncKind kind;
  std::string_view name;  // in the receive window: "DXP38"
  std::string_view default_path;
  std::string_view report_file;
  std::string_view menu_title;
  int outer_level_divisor = 3;     // display 5 divides the outer levels by this
  bool display_setting = true;     // SetDisplay switches the level reports on and off
  bool beeps_three_times = false;  // a saturated count sounds three beeps rather than four tones
};

class THalTnc : public TTnc {
 public:
  THalTnc(const TncEnvironment& environment, const HalModel& model);

  void ForceLetters() override { SendWord(hal::kLetters); }
  void ForceFigures() override { SendWord(hal::kFigures); }
  void SetUsos(bool on) override;
  void SetDiddles(bool on) override;
  void SetSquelchLevel(int n) override;
  void SetFskPolarity(bool on) override;
  void SetFilterWidth(int n) override;
  void SetDisplay(int n) override;
  void SetDisplayScale(int n) override;
  void SetNormal(bool on) override;
  void SetMarkFreq(int hz) override;
  void SetSpaceFreq(int hz) override;
  void SetBaudRate(int baud) override;
  void Configure() override;

  std::optional<std::pair<int, Attr>> GetTuneOffset() override { return std::pair{tune_offset_, tune_attr_}; }
  std::pair<TuneBar, TuneBar> GetTuneBars() override { return {bar1_, bar2_}; }
  // Unless [DXP38] NoDisplay (or that of the kind's own name) is on.
  bool HasTuningDisplay() const override;
  void DrawDisplayLabels(Window& area) override;
  // The offset right-aligned in 4 columns above the two bars, in the area's last three rows: the offset at
  // column width-5, the bars at column width-21.
  void DrawTuningDisplay(Window& area) override;

  const HalLevels& Levels() const { return levels_; }
  // How often the raw value (1..255) was reported, for mark low, mark, space and space high.
  int Count(int table, int value) const;

 protected:
  // The transport.
  virtual void SendWord(uint16_t word) = 0;
  // The next reply, masked with 0x80FF; 0 when none came in time.
  virtual uint16_t ReadReply() = 0;

  void Key(bool on) override { SendWord(on ? hal::kTransmitOn : hal::kTransmitOff); }

  const HalModel& Model() const { return model_; }
  const std::string& FirmwarePath() const { return firmware_path_; }
  // The path for the message about missing files, with its final separator.
  std::string PathForText() const;
  void SendTones();
  void ReportsOn(bool on);
  // Each stored setting, sent by its Set operation, in the order the unit expects them at start-up.
  void SendStoredSettings();
  // Receive codes that both transports deliver.
  void ReadLevels();
  void ReadOffset();
  void ShowState(int code);
  // The start of every kind's destructor: unkey, reports off, and the count report when it is kept.
  void ShutDown();
  void ClearCounts() { counts_ = {}; }
  // What a kind does after the set-up menu has put its values in force.
  virtual void AfterMenu(int /*display*/) {}
  std::string VersionLine(std::string_view label, const std::string& version) const;

 private:
  void Count(std::array<int16_t, 256>& table, int value);
  void DrawBars();
  void WriteCountReport();

  const HalModel& model_;
  std::string firmware_path_;
  bool collect_numbers_;
  bool zero_tune_rev_;
  int scale_offset_;
  HalLevels levels_;
  Attr tune_attr_ = 0x02;
  TuneBar bar1_, bar2_;
  std::array<std::array<int16_t, 256>, 4> counts_{};
};

}  // namespace zebu
