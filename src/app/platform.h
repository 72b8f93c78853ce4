#pragma once
// What the program asks of the operating system: hiding the task bar while it
// covers the screen, and starting the system calculator.

namespace epure {

// Hide and show the Windows task bar; nothing elsewhere.
void HideTaskBar();
void ShowTaskBar();

// Starts the calculator and returns at once: "calc" on Windows, elsewhere the
// first calculator found in PATH. Nothing happens when there is none.
// Whether a calculator program was found and started.
bool StartCalculator();

}  // namespace epure
