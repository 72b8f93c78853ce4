#pragma once
// The numbered refusals shown to the student, and the sinks through which
// they and the help topics reach the screen.
#include <string>

namespace epure {

// The numbered messages, each code named once (texts in errors.cpp).
namespace refusal {
constexpr int kTooManyPoints = 1;
constexpr int kPointOutsideField = 2;
constexpr int kPointNameTaken = 3;
constexpr int kProjectionXDiffers = 4;
constexpr int kTooManyLines = 5;
constexpr int kLineExists = 6;
constexpr int kTooManyCircles = 7;
constexpr int kCircleNameTaken = 8;
constexpr int kRadiusTooLarge = 9;
constexpr int kPlanesDiffer = 10;          // two picked elements on different planes (tools)
constexpr int kSectionExhausted = 11;      // every task of the section solved (task selection)
constexpr int kTaskAlreadySolved = 12;     // the chosen task solved already (task selection)
constexpr int kSegmentNeedsTwoPoints = 13; // a segment between one point and itself (tools)
}  // namespace refusal

constexpr int kLastErrorCode = refusal::kSegmentNeedsTwoPoints;

// The message of a code; codes outside 1..13 give the "unknown error" text.
const std::string& ErrorMessage(int code);

class ErrorSink {
 public:
  virtual ~ErrorSink() = default;
  // Returns only after the student has closed the message.
  virtual void ShowError(int code) = 0;
};

class HelpSink {
 public:
  virtual ~HelpSink() = default;
  // Opens the help browser on HELP/<topic>.html, topic cut to 20 characters.
  virtual void ShowHelpTopic(const std::string& topic) = 0;
};

}  // namespace epure
