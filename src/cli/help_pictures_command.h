#pragma once
// epure-tasks help-pictures: the construction tools' pictures of the help
// pages (HELP/img), drawn from the tool table's rows by the same painter as
// the program's own pictures. The PNG files carry no time stamp: a second run
// writes the same bytes.
#include <ostream>
#include <string>
#include <vector>

namespace epure::cli {

// `args` are the words after "help-pictures": FOLDER. Writes FOLDER/<name>.png
// for every help picture of the tool table and returns 0; 1 when a file
// cannot be written (named on `err`); 2 for other words.
int HelpPicturesCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace epure::cli
