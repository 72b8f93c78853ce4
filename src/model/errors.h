#pragma once
// The numbered refusals shown to the student, and the sinks through which
// they and the help topics reach the screen.
#include <string>

namespace epure {

constexpr int kLastErrorCode = 13;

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
