#pragma once
// Failures of files and conversions. They are thrown, never shown here: the
// program's top-level guard turns them into an error box.
#include <stdexcept>
#include <string>

namespace epure {

// A file that is missing, unreadable or cannot be written. The message names the file.
class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A write that failed because the disk (or the user's share of it) is full.
class DiskFullError : public FileError {
 public:
  using FileError::FileError;
};

// A file that exists but whose content breaks its format.
class FileFormatError : public FileError {
 public:
  using FileError::FileError;
};

// Text that cannot be read as the number, time or colour it should be.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace epure
