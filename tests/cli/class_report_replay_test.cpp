// A wrong attempt's page replays its archived drawing step by step in the order the student built it
// (the order kept beside the archived drawing, else the one its dependencies allow, said in a note), with
// the teacher's solution as a layer to switch on; the slider and the layer work in a browser.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/class_report_fixture.h"
#include "fixtures/road/store_builder.h"
#include "model/construction_order.h"
#include "session/store/teacher_solution.h"
#include "support/case_names.h"
#include "support/solution_fixture.h"

namespace epure {
namespace {

// Runs the class report on one workstation holding a single wrong attempt and reads the written
// student page back as text. ReplayReport prepares the store, the workstation and the archived
// drawing but no order file, so a test that wants one puts it beside the drawing before it calls
// Report. ReplayOrder feeds in different order files and compares the step captions and the note;
// the other tests cover a report without the store and a page driven by a script in Chromium. The
// drawing's own element order differs from the kept one, which lets a test tell which of the two
// the page used.
EPURE_PRINT_CASES_BY_NAME();

namespace fs = std::filesystem;
using testing::HtmlText;
using testing::Station;

ElementName ReplayName(const char* text) { return ElementName::FromText(text); }

// The sample task answered wrongly after building 1', the line A'1', then 1".
class ReplayReport : public testing::ClassReportTest {
 public:
  ReplayReport() : store(dir.path() / "задачи"), station(dir.path() / "ws", "4", "ИС-21", "Лебедев") {
    store.AddTask(1, "A1.vlk", "Найти точку 2");
    // Written after AddTask, so the sample drawing is what stands under this name: the solution
    // and the attempt below both belong to it.
    WriteDrawingFile(store.Root() / "DRAW_files" / "Razdel_1" / "A1.vlk", testing::SampleTaskSolution().task);
    WriteTaskSolution(
        store.Root(), 1, 1,
        {testing::SampleTaskSolution().solution, testing::SampleTaskSolution().steps, std::nullopt});
    store.SetAnswers({{1, 1, ToFixed(137), ToFixed(62), ToFixed(40)}});
    // The record lists 1" before 1', the reverse of KeepBuiltOrder. A page that falls back on the
    // drawing therefore shows 1", 1', A'1' instead of 1', A'1', 1".
    station.WrongAttempt(
        1, 1, "10_10_00",
        testing::AttemptOnSampleTask({testing::MakePoint("1\"", 300, 75), testing::MakePoint("1'", 300, 350)},
                                     {testing::MakeLine("A'", 400, 300, "1'", 300, 350)}));
  }
  fs::path Archived() const { return station.Home().ArchiveDir() / "1_1.vlk"; }
  // Has to run before Report, which takes the order from this file while it writes the page.
  void KeepBuiltOrder() {
    WriteConstructionOrder(Archived(),
                           {PointKey(ReplayName("1'")), LineKey(ReplayName("A'"), ReplayName("1'")),
                            PointKey(ReplayName("1\""))});
  }
  // The captions of the student's steps on the page, in order.
  std::vector<std::string> BuiltSteps(const std::string& page) const {
    // Steps are looked up by number from 1 until one is not found, so a gap in the numbering would
    // end the list early and fail the comparison. Step 0 is left out, as it is in the browser
    // script below.
    std::vector<std::string> steps;
    for (int step = 1;; ++step) {
      const std::string start = "data-step=\"" + std::to_string(step) + "\" data-what=\"";
      const std::size_t at = page.find(start);
      if (at == std::string::npos) return steps;
      // The caption ends at the next plain quote; the quote in a name such as 1" stands in the
      // page as &quot; and does not cut it short.
      steps.push_back(page.substr(at + start.size(), page.find('"', at + start.size()) - at - start.size()));
    }
  }

  testing::StoreBuilder store;
  Station station;
};

struct ReplayOrderCase {
  const char* name;
  std::optional<std::string> orderText;  // the order file beside the archived drawing; none: no file
  std::vector<const char*> steps;        // the captions of the steps, as the page escapes them
  const char* note;                      // a part of the note on the order; empty: no note
};

class ReplayOrder : public ReplayReport, public ::testing::WithParamInterface<ReplayOrderCase> {};

TEST_P(ReplayOrder, ShowsTheStepsInTheOrderKeptOrSaysWhyNot) {
  if (GetParam().orderText) {
    // Binary mode keeps each \n a single byte on every platform, so the file holds exactly the
    // text of the case.
    std::ofstream(ConstructionOrderFile(Archived()), std::ios::binary) << *GetParam().orderText;
  }
  const auto run = Report({station.Path()}, {"--store", store.DataPath()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string page = StudentPage(1);
  EXPECT_NE(page.find("<section class=\"replay\" id=\"replay-1\">"), std::string::npos) << page;
  EXPECT_EQ(BuiltSteps(page), std::vector<std::string>(GetParam().steps.begin(), GetParam().steps.end()));
  // The slider opens on its last position: three steps built, with 0 as the position before the
  // first of them.
  EXPECT_NE(page.find("class=\"replay-slider\" min=\"0\" max=\"3\" value=\"3\""), std::string::npos);
  const std::size_t section = page.find("<section class=\"replay\"");
  const std::size_t note = page.find("<p class=\"note\">", section);
  // A note counts as the replay's own only when it stands between the start of the section and its
  // first drawing; a later note on the page must not satisfy or fail the case.
  const bool noteInSection = note != std::string::npos && note < page.find("<svg", section);
  if (*GetParam().note) {
    ASSERT_TRUE(noteInSection) << page;
    EXPECT_NE(page.find(HtmlText(GetParam().note), note), std::string::npos) << page.substr(note, 400);
  } else {
    // The message is evaluated only when the check fails, that is when a note was found, so substr
    // is not given npos here.
    EXPECT_FALSE(noteInSection) << page.substr(note, 400);
  }
}

// KeptOrder also names A", which the student did not build: it gives neither a step nor a note. An
// element the file lacks goes after the listed ones, so 1', 1" is followed by A'1'. One unreadable
// line discards the whole file: DamagedOrder names 1' first, yet the page starts with 1" as it
// does with no file.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayOrder,
    ::testing::Values(
        ReplayOrderCase{"KeptOrder",
                        "epure construction order 1\npoint\tA\"\npoint\t1'\nline\tA'\t1'\npoint\t1\"\n",
                        {"точка 1&#39;", "прямая A&#39;1&#39;", "точка 1&quot;"},
                        ""},
        ReplayOrderCase{"KeptOrderMissingAnElement",
                        "epure construction order 1\npoint\t1'\npoint\t1\"\n",
                        {"точка 1&#39;", "точка 1&quot;", "прямая A&#39;1&#39;"},
                        "Элементы, которых нет в файле порядка построения"},
        ReplayOrderCase{"AnOlderArchiveWithoutOrder",
                        std::nullopt,
                        {"точка 1&quot;", "точка 1&#39;", "прямая A&#39;1&#39;"},
                        "Порядок построения этого чертежа не сохранён"},
        ReplayOrderCase{"DamagedOrder",
                        "epure construction order 1\npoint\t1'\nwhat\n",
                        {"точка 1&quot;", "точка 1&#39;", "прямая A&#39;1&#39;"},
                        "1_1.order» повреждён: строка 3 не называет элемент чертежа."}),
    [](const auto& info) { return testing::CaseName(info.param.name); });

// The replay needs just the archive of the workstation, while the solution comes from the store.
// Without --store the section stays, and both the layer and its switch have to go.
TEST_F(ReplayReport, WithoutTheStoreTheReplayHasNoSolutionLayer) {
  KeepBuiltOrder();
  ASSERT_EQ(Report({station.Path()}).status, 0);
  const std::string page = StudentPage(1);
  EXPECT_NE(page.find("<section class=\"replay\""), std::string::npos);
  EXPECT_EQ(page.find("class=\"solution\" display=\"none\""), std::string::npos);
  EXPECT_EQ(page.find("class=\"replay-solution\""), std::string::npos)
      << "no switch for a layer that is not there";
}

TEST_F(ReplayReport, TheSliderShowsStepKAndTheSolutionLayerSwitchesInChromium) {
  if (!testing::HaveChromium()) GTEST_SKIP() << "no Chromium to run the page";
  KeepBuiltOrder();
  ASSERT_EQ(Report({station.Path()}, {"--store", store.DataPath()}).status, 0);
  // What a teacher does: the slider to step 1, the solution on, one step forward.
  const std::string drive = R"(
    var r = document.querySelector('.replay'), s = r.querySelector('.replay-slider');
    function state() {
      var shown = 0;
      r.querySelectorAll('g.step').forEach(function (g) {
        if (+g.getAttribute('data-step') > 0 && getComputedStyle(g).display !== 'none') shown++;
      });
      return shown + '|' + r.querySelector('.replay-step').textContent + '|' +
             getComputedStyle(r.querySelector('g.solution')).display;
    }
    var seen = [state()];
    s.value = 1; s.dispatchEvent(new Event('input'));
    seen.push(state());
    r.querySelector('.replay-solution').click();
    seen.push(state());
    r.querySelector('.replay-next').click();
    seen.push(state());
    document.body.setAttribute('data-replay', seen.join(';'));)";
  // The script leaves its four states in an attribute of the body, joined by semicolons, because
  // the page comes back here as text. Each state reads steps shown, caption, display of the
  // solution layer.
  const std::string dom =
      testing::ChromiumDomAfter(out() / "student-1.html", drive, 1200, dir.path() / "chromium");
  const std::size_t at = dom.find("data-replay=\"");
  ASSERT_NE(at, std::string::npos) << "Chromium did not run the page";
  // 13 is the length of data-replay=" including the quote, so the text starts right after it.
  const std::string seen = dom.substr(at + 13, dom.find('"', at + 13) - at - 13);
  // The page opens with 3 steps, the slider leaves 1, the switch changes just the layer, and the
  // step forward gives 2 with the layer still on. In the attribute the double quote is escaped and
  // the apostrophe is not, hence the two spellings.
  EXPECT_EQ(seen,
            "3|Шаг 3 из 3: точка 1&quot;|none;"
            "1|Шаг 1 из 3: точка 1'|none;"
            "1|Шаг 1 из 3: точка 1'|inline;"
            "2|Шаг 2 из 3: прямая A'1'|inline");
}

}  // namespace
}  // namespace epure
