// Every tool row brings a picture for each place that shows it: its palette button, its control line and
// its help page, which names the picture's file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "tools/tool_table.h"

namespace epure::testing {
namespace {
EPURE_PRINT_CASES_BY_NAME();

std::vector<ToolEntry> EveryToolRow() {
  std::vector<ToolEntry> rows;
  for (const auto* table : {&ToolTable(), &LinkToolTable()})
    for (const ToolEntry& row : *table) rows.push_back(row);
  return rows;
}

std::string HelpPageText(std::string_view topic) {
  std::ifstream page(std::string(EPURE_SOURCE_DIR "/data/home/HELP/") + std::string(topic) + ".html");
  return {std::istreambuf_iterator<char>(page), std::istreambuf_iterator<char>()};
}

class ToolRowPictures : public ::testing::TestWithParam<ToolEntry> {};

TEST_P(ToolRowPictures, EveryPlaceThatShowsTheToolHasItsPicture) {
  const ToolEntry& row = GetParam();
  ASSERT_NE(row.pictures, nullptr);
  if (row.palette.button != 0) {
    EXPECT_FALSE(row.pictures->palette.empty());
  }
  if (row.make) {
    EXPECT_FALSE(row.pictures->controlLine.empty());
  }
  if (!row.helpTopic.empty()) {
    EXPECT_FALSE(row.pictures->help.empty());
    ASSERT_FALSE(row.pictures->helpName.empty());
    const std::string file = "img/" + std::string(row.pictures->helpName) + ".png";
    EXPECT_NE(HelpPageText(row.helpTopic).find("\"" + file + "\""), std::string::npos)
        << "HELP/" << row.helpTopic << ".html shows no " << file;
  }
}

INSTANTIATE_TEST_SUITE_P(BothTables, ToolRowPictures, ::testing::ValuesIn(EveryToolRow()),
                         [](const auto& info) { return CaseName(std::string(info.param.title)); });

// One file per name: rows that name the same help picture share their pictures, so no name stands for two
// drawings and the folder holds one file for each.
TEST(ToolHelpPictures, OneFilePerNameForEveryRowWithAHelpTopic) {
  const std::vector<const ToolPictures*> pictures = ToolHelpPictures();
  std::set<std::string_view> names;
  for (const ToolPictures* picture : pictures) EXPECT_TRUE(names.insert(picture->helpName).second);
  for (const ToolEntry& row : EveryToolRow()) {
    if (row.helpTopic.empty()) continue;
    int sameName = 0;
    for (const ToolPictures* picture : pictures) {
      if (picture->helpName != row.pictures->helpName) continue;
      ++sameName;
      EXPECT_EQ(picture, row.pictures) << row.title;
    }
    EXPECT_EQ(sameName, 1) << row.title;
  }
}

}  // namespace
}  // namespace epure::testing
