/*
 * Joins quoted arguments into one shell command, reads its stdout through a pipe, and picks up
 * stderr from a file afterwards.
 */
#pragma once
// Runs the built epure-tasks with arguments and gathers what it prints.
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace epure::testing {

struct CliRun {
  int status = -1;
  std::string out;  // stdout
  std::string err;  // stderr
};

inline std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  // A single quote cannot be escaped inside single quotes, so it closes the string, adds \' and
  // reopens it: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// `errFile` receives stderr on its way to CliRun::err.
inline CliRun RunTasksTool(const std::vector<std::string>& args, const std::string& errFile) {
  std::string command = ShellQuoted(EPURE_CLI);
  for (const std::string& arg : args) command += " " + ShellQuoted(arg);
  command += " 2>" + ShellQuoted(errFile);
  CliRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  std::size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, got);
  // pclose waits for the command to finish, so the stderr file is complete before it is read
  // below.
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (FILE* err = fopen(errFile.c_str(), "rb")) {
    while ((got = fread(buffer, 1, sizeof buffer, err)) > 0) run.err.append(buffer, got);
    fclose(err);
  }
  return run;
}

}  // namespace epure::testing
